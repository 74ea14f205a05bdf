#include "help/HTMLHelp.h"

#include "help/HelpViewer.h"
#include "platform/Messages.h"
#include "platform/WindowHints.h"

#include <QFileInfo>

HTMLHelp::HTMLHelp(Desktop *desktop, Messages *messages, QObject *parent)
    : QObject(parent), m_desktop(desktop), m_messages(messages)
{
}

// The help window outlives the About box that opened it; it is closed by its user.
HTMLHelp::~HTMLHelp() = default;

void HTMLHelp::HHDisplayContents(QWidget *)
{
    if (!EnsureFileExists(m_chmFile))
        return;
    HelpViewer *window = m_helpWindow;
    if (!window || window->fileName() != m_chmFile) {
        auto *fresh = new HelpViewer(m_desktop);
        // A file that is no help file opens no window, and nothing is reported.
        if (!fresh->openFile(m_chmFile)) {
            delete fresh;
            return;
        }
        if (window)
            window->close();
        window = fresh;
        m_helpWindow = window;
        emit helpWindowCreated(window);
    }
    window->showContents();
    WindowHints::bringForward(window);
}

bool HTMLHelp::EnsureFileExists(const QString &fileToFind)
{
    if (QFileInfo(fileToFind).isFile())
        return true;
    m_messages->show(Messages::NoIcon, QStringLiteral("Plumka"),
                     QStringLiteral("The file ") + fileToFind + QStringLiteral(" does not exist.") +
                         QChar(10) +
                         QStringLiteral("Please make sure the correct path and file name have "
                                        "been specified."));
    return false;
}
