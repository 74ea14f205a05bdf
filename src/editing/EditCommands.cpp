#include "editing/EditCommands.h"

#include "editing/EditTexts.h"
#include "editing/Expression.h"
#include "platform/Clock.h"
#include "text/TextPictures.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTextDocumentFragment>
#include <QTextEdit>

EditCommands::EditCommands(QTextEdit *edit, const Clock *clock, const QLocale &locale, QObject *parent)
    : QObject(parent)
    , m_edit(edit)
    , m_clock(clock)
    , m_locale(locale)
{
}

bool EditCommands::run(EditCommand command)
{
    // A text that takes no edits (a page still coming in) takes none from the menu either;
    // copying stays.
    if (m_edit->isReadOnly() &&
        (command == EditCommand::Cut || command == EditCommand::Paste ||
         command == EditCommand::InsertDateTime || command == EditCommand::InsertSeparator ||
         command == EditCommand::ClearAll || command == EditCommand::Calculate))
        return true;
    switch (command) {
    case EditCommand::Copy:
        Copy();
        return true;
    case EditCommand::Cut:
        Cut();
        return true;
    case EditCommand::Paste:
        Paste();
        return true;
    case EditCommand::InsertDateTime:
        InsertDateTime();
        return true;
    case EditCommand::InsertSeparator:
        InsertSeparator();
        return true;
    case EditCommand::ClearAll:
        ClearAll();
        return true;
    case EditCommand::Calculate:
        CalculateExpression();
        return true;
    default:
        return false;
    }
}

void EditCommands::Copy()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    auto *data = new QMimeData;
    data->setText(m_edit->textCursor().selection().toPlainText());
    clipboard->setMimeData(data);
}

void EditCommands::Cut()
{
    Copy();
    QTextCursor cursor = m_edit->textCursor();
    cursor.removeSelectedText();
    m_edit->setTextCursor(cursor);
}

void EditCommands::Paste()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // A clipboard whose owner is gone offers text that never comes: the selection stays.
    const QString text = data && data->hasText() ? data->text() : QString();
    if (!text.isEmpty())
        replaceSelection(text);
    // A picture on the clipboard follows the text into the page.
    if (data && data->hasImage()) {
        QTextCursor cursor = m_edit->textCursor();
        if (TextPictures::insertImage(cursor, data->imageData().value<QImage>()))
            m_edit->setTextCursor(cursor);
    }
}

void EditCommands::InsertDateTime()
{
    replaceSelection(EditTexts::dateTime(m_clock->now()));
}

void EditCommands::InsertSeparator()
{
    replaceSelection(EditTexts::separator());
}

void EditCommands::ClearAll()
{
    // A cursor edit rather than clear(): clear() also wipes the undo history, and one
    // slip on this menu item would lose the whole page for good.
    QTextCursor cursor(m_edit->document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    m_edit->setTextCursor(cursor);
}

bool EditCommands::CalculateExpression()
{
    Expression expression(m_locale);
    const auto value = expression.Value(m_edit->textCursor().selection().toPlainText());
    if (!value) {
        QApplication::beep();
        return false;
    }
    replaceSelection(expression.text(*value));
    return true;
}

void EditCommands::replaceSelection(const QString &text)
{
    QTextCursor cursor = m_edit->textCursor();
    cursor.insertText(text);
    m_edit->setTextCursor(cursor);
    m_edit->ensureCursorVisible();
}
