#include "export/ExportCommand.h"

#include "app/OwnSettings.h"
#include "export/PageExport.h"
#include "platform/InputFocus.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTextEdit>

namespace {

const QString folderKey = QStringLiteral("Export/Folder");

} // namespace

ExportCommand::ExportCommand(QTextEdit *text, std::function<QString()> pagePath,
                             const QString &programFolder, Messages *messages, QObject *parent)
    : QObject(parent), m_text(text), m_pagePath(std::move(pagePath)),
      m_programFolder(programFolder), m_messages(messages), m_choose(&ExportCommand::chooseWithDialog)
{
}

QString ExportCommand::proposedPath() const
{
    QString folder = OwnSettings(m_programFolder).value(folderKey).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString page = m_pagePath ? QFileInfo(m_pagePath()).completeBaseName() : QString();
    return QDir(folder).filePath(page.isEmpty() ? QStringLiteral("page") : page);
}

void ExportCommand::run()
{
    if (!m_text)
        return;
    if (m_loading && m_loading()) {
        if (m_messages)
            m_messages->error(tr("Страница ещё загружается. Повторите экспорт, когда она откроется целиком."));
        return;
    }
    const Choice choice = m_choose(m_text->window(), proposedPath());
    InputFocus::giveTo(m_text);
    if (choice.path.isEmpty())
        return;
    const QString path = ExportFormat::withSuffix(choice.path, choice.format);
    QString error;
    // A long page takes a second or two as PDF.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = PageExport::write(*m_text->document(), path, &error);
    QGuiApplication::restoreOverrideCursor();
    if (!written) {
        if (m_messages)
            m_messages->error(tr("Не удалось записать файл «%1»: %2").arg(path, error));
        return;
    }
    OwnSettings(m_programFolder).setValue(folderKey, QFileInfo(path).absolutePath());
}

ExportCommand::Choice ExportCommand::chooseWithDialog(QWidget *owner, const QString &proposed)
{
    QStringList filters;
    const QList<ExportFormat::Format> formats = ExportFormat::all();
    for (ExportFormat::Format f : formats)
        filters << ExportFormat::filter(f);
    QFileDialog dialog(owner, tr("Экспорт страницы"));
    dialog.setObjectName(QStringLiteral("fExport"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(filters);
    dialog.selectFile(ExportFormat::withSuffix(proposed, formats.first()));
    // The name's ending follows the file type chosen.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters, formats](const QString &f) {
        const qsizetype i = filters.indexOf(f);
        if (i < 0)
            return;
        dialog.setDefaultSuffix(ExportFormat::suffixes(formats.at(i)).first());
    });
    dialog.setDefaultSuffix(ExportFormat::suffixes(formats.first()).first());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const qsizetype i = filters.indexOf(dialog.selectedNameFilter());
    return {dialog.selectedFiles().first(), formats.value(i < 0 ? 0 : i)};
}
