#pragma once

#include <QFileInfo>
#include <QString>
#include <optional>

class QWidget;

// The file-open dialog of the task wizard (`cdFilesShow`). Its first filter, "Все
// программы", shows folders and the files someone may execute (any execute permission
// bit, links followed); the second, "Все доступные файлы", shows every file.
namespace ProgramChooser {

bool isProgram(const QFileInfo &file);

// The chosen file's full path, or nothing when the dialog was cancelled. A proposed
// file is preselected; otherwise the dialog opens in the folder given.
std::optional<QString> choose(QWidget *parent, const QString &proposed, const QString &folder);

} // namespace ProgramChooser
