#include "settings/FormattingCommands.h"

#include "pages/RichTextEdit.h"
#include "platform/Messages.h"
#include "settings/PrintModule.h"

#include <QColorDialog>
#include <QDir>
#include <QFontDialog>
#include <QPagedPaintDevice>

#include <memory>

// The control is read here, so it must already exist: the font picker first opens with the
// document's default font, and the background picker with the control's present colour.
FormattingCommands::FormattingCommands(RichTextEdit *text, Messages *messages,
                                       std::function<bool()> savePage, QObject *parent)
    : QObject(parent), m_text(text), m_messages(messages), m_save(std::move(savePage)),
      m_dialogs(standardDialogs()), m_font(text->document()->defaultFont()),
      m_backColor(RichTextEdit::colorFromStored(text->backColor()))
{
}

FormattingCommands::Dialogs FormattingCommands::standardDialogs()
{
    Dialogs d;
    d.font = [](const QFont &last, QWidget *owner) -> std::optional<QFont> {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, last, owner);
        // On a cancel getFont() still returns a font, the initial one, so only the flag tells a
        // choice from a cancel.
        return ok ? std::optional<QFont>(font) : std::nullopt;
    };
    d.color = [](const QColor &last, QWidget *owner) -> std::optional<QColor> {
        const QColor color = QColorDialog::getColor(last, owner);
        // QColorDialog reports a cancel as an invalid colour.
        return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
    };
    return d;
}

void FormattingCommands::run(FormatOperation operation, QWidget *owner)
{
    switch (operation) {
    case FormatOperation::AlignLeft:
        align(TextFormatting::Left);
        break;
    case FormatOperation::AlignCentre:
        align(TextFormatting::Centre);
        break;
    case FormatOperation::AlignRight:
        align(TextFormatting::Right);
        break;
    case FormatOperation::Font:
        chooseTextFont(owner);
        break;
    case FormatOperation::TextColor:
        chooseTextColor(owner);
        break;
    case FormatOperation::BackColor:
        chooseBackColor(owner);
        break;
    case FormatOperation::SavePage:
        savePage();
        break;
    case FormatOperation::Print:
        printPage(owner);
        break;
    }
}

void FormattingCommands::align(TextFormatting::AlignmentCode code)
{
    // The cursor is a copy but edits the same document, so it need not be set back on the control.
    QTextCursor cursor = m_text->textCursor();
    TextFormatting::align(cursor, code);
}

void FormattingCommands::chooseTextFont(QWidget *owner)
{
    const std::optional<QFont> font = m_dialogs.font(m_font, owner);
    if (!font)
        return;
    m_font = *font;
    // Merging changes only the properties set in the given format; the selection keeps its others.
    m_text->mergeCurrentCharFormat(TextFormatting::fontFormat(*font));
}

void FormattingCommands::chooseTextColor(QWidget *owner)
{
    const std::optional<QColor> color = m_dialogs.color(m_textColor, owner);
    if (!color)
        return;
    m_textColor = *color;
    m_text->mergeCurrentCharFormat(TextFormatting::colorFormat(*color));
}

// The background belongs to the whole text area, not to the selection.
void FormattingCommands::chooseBackColor(QWidget *owner)
{
    const std::optional<QColor> color = m_dialogs.color(m_backColor, owner);
    if (!color)
        return;
    m_backColor = *color;
    m_text->setBackColor(TextFormatting::storedColor(*color));
}

void FormattingCommands::savePage()
{
    if (m_save && !m_save()) {
        QString text = tr("Имя файла указано не верно");
        if (const QString reason = m_saveFailure ? m_saveFailure() : QString(); !reason.isEmpty())
            text += QLatin1Char('\n') + reason;
        m_messages->error(text);
    }
}

// Prints the selection when there is one, whatever the dialog's range says; without a
// printer the dialog proposes a PDF file.
void FormattingCommands::printPage(QWidget *owner)
{
    QString error;
    const PrinterChoice::Entry choose = PrintModule::entry(&error);
    if (!choose) {
        qWarning("printing module: %s", qPrintable(error));
        m_messages->error(tr("Печать недоступна: не найден модуль печати"));
        return;
    }
    const QTextCursor cursor = m_text->textCursor();
    const QString pdf =
        m_pdfPath ? m_pdfPath() : QDir::home().filePath(QStringLiteral("plumka.pdf"));
    const std::unique_ptr<QPagedPaintDevice> printer(
        choose(cursor.hasSelection(), owner, pdf, m_dialogs.print));
    if (printer)
        TextFormatting::print(*m_text->document(), cursor, printer.get());
}
