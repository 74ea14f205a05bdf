#include "editing/FindNextRunner.h"

#include "editing/FindDialog.h"
#include "editing/FindNext.h"

#include <QTextEdit>

FindNextRunner::FindNextRunner(QTextEdit *text, QObject *parent) : QObject(parent), m_text(text)
{
}

void FindNextRunner::follow(FindDialog *dialog)
{
    if (!dialog || dialog == m_dialog)
        return;
    m_dialog = dialog;
    connect(dialog, &FindDialog::searched, this, [this](const QString &text) { m_last = text; });
    connect(dialog, &FindDialog::stepRequested, this, &FindNextRunner::step);
}

void FindNextRunner::step(bool backward)
{
    if (!m_text)
        return;
    // What stands in an open dialog's field is the search, pressed or not.
    if (m_dialog && !m_dialog->searchText().isEmpty())
        m_last = m_dialog->searchText();
    if (m_last.isEmpty()) {
        emit dialogWanted();
        return;
    }
    const FindNext::Step found =
        FindNext::step(m_text->document(), m_last, m_text->textCursor(), backward);
    if (!found.match.isNull()) {
        m_text->setTextCursor(found.match);
        m_text->ensureCursorVisible();
    }
    if (m_dialog)
        m_dialog->showStep(found.startIndex, found.wrapped, backward);
}
