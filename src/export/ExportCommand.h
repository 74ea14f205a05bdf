#pragma once

#include "export/ExportFormat.h"

#include <QObject>
#include <QPointer>

#include <functional>

class Messages;
class QTextEdit;

// «Экспорт...» of the context menu: asks where to save the page and in which format (by
// the file type chosen in the dialog), then writes the page as the window shows it, saved
// or not. The folder chosen last is offered again, also in the next run (plumka.conf).
class ExportCommand : public QObject
{
    Q_OBJECT
public:
    struct Choice
    {
        QString path; // empty when the user cancelled
        ExportFormat::Format format = ExportFormat::Format::None;
    };
    // Asks for the file, starting at `proposed`; the real one is a file dialog.
    using Chooser = std::function<Choice(QWidget *owner, const QString &proposed)>;

    ExportCommand(QTextEdit *text, std::function<QString()> pagePath, const QString &programFolder,
                  Messages *messages, QObject *parent = nullptr);

    void setChooser(Chooser chooser) { m_choose = std::move(chooser); }
    // Whether the page is still coming into the window: half a page is not exported.
    void setLoadingQuery(std::function<bool()> loading) { m_loading = std::move(loading); }
    void run();

    static Choice chooseWithDialog(QWidget *owner, const QString &proposed);

private:
    QString proposedPath() const;

    QPointer<QTextEdit> m_text;
    std::function<QString()> m_pagePath;
    QString m_programFolder;
    Messages *m_messages;
    Chooser m_choose;
    std::function<bool()> m_loading;
};
