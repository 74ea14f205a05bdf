#pragma once

#include "settings/FormatOperation.h"
#include "settings/PrinterChoice.h"
#include "settings/TextFormatting.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <functional>
#include <optional>

class Messages;
class RichTextEdit;

// The formatting commands on the text window's control. The font and colour dialogs
// remember what was chosen last and open with it, not with the selection's format.
class FormattingCommands : public QObject
{
    Q_OBJECT
public:
    // The common dialogs; tests answer them themselves. An empty answer is a cancel.
    struct Dialogs
    {
        std::function<std::optional<QFont>(const QFont &last, QWidget *owner)> font;
        std::function<std::optional<QColor>(const QColor &last, QWidget *owner)> color;
        // Empty: the printing module's standard print dialog.
        PrinterChoice::Dialog print;
    };

    FormattingCommands(RichTextEdit *text, Messages *messages, std::function<bool()> savePage,
                       QObject *parent = nullptr);

    void setDialogs(Dialogs dialogs) { m_dialogs = std::move(dialogs); }
    // Where printing goes on a machine without printers: a PDF file of this name.
    void setPdfPath(std::function<QString()> path) { m_pdfPath = std::move(path); }
    // The system's reason for a failed save, shown under the message.
    void setSaveFailureReason(std::function<QString()> reason) { m_saveFailure = std::move(reason); }

    // Runs an operation; `owner` is the window that asked, above which dialogs show.
    void run(FormatOperation operation, QWidget *owner);

    void align(TextFormatting::AlignmentCode code);
    void chooseTextFont(QWidget *owner);
    void chooseTextColor(QWidget *owner);
    void chooseBackColor(QWidget *owner);
    void savePage();
    void printPage(QWidget *owner);

    QFont lastFont() const { return m_font; }

private:
    static Dialogs standardDialogs();

    RichTextEdit *m_text;
    Messages *m_messages;
    std::function<bool()> m_save;
    std::function<QString()> m_pdfPath;
    std::function<QString()> m_saveFailure;
    Dialogs m_dialogs;
    QFont m_font;
    QColor m_textColor = Qt::black;
    QColor m_backColor;
};
