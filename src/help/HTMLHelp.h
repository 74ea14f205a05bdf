#pragma once

#include "help/HelpViewer.h"

#include <QObject>
#include <QPointer>
#include <QString>

class Desktop;
class Messages;
class QWidget;

// Opens the compiled help file at its table of contents in the program's own help
// window, after checking that the file is there.
class HTMLHelp : public QObject
{
    Q_OBJECT
public:
    HTMLHelp(Desktop *desktop, Messages *messages, QObject *parent = nullptr);
    ~HTMLHelp() override;

    QString CHMFile() const { return m_chmFile; }
    void setCHMFile(const QString &path) { m_chmFile = path; }

    // Shows the table of contents of CHMFile in a window of its own that no other window
    // owns, so that it stays when the asking window (`callingForm`, or none) goes.
    void HHDisplayContents(QWidget *callingForm);
    // True when the file is there; otherwise tells the user and returns false.
    bool EnsureFileExists(const QString &fileToFind);

    // The help window shown last, while it is open.
    HelpViewer *helpWindow() const { return m_helpWindow; }

signals:
    // A new help window, for the program to keep on its windows' layer.
    void helpWindowCreated(QWidget *window);

private:
    Desktop *m_desktop;
    Messages *m_messages;
    QString m_chmFile;
    QPointer<HelpViewer> m_helpWindow;
};
