#pragma once

#include <QDialog>

class Desktop;
class DsButton;
class QLabel;
class QTextEdit;

// The link question `frmQuest`: whether to open the selected address. "Да" (or Enter)
// hands the selection, as it is at that moment, to the desktop's opener; "Нет" (or Esc)
// just closes. It stays out of the task bar and does not block the text.
class LinkQuestion : public QDialog
{
    Q_OBJECT
public:
    LinkQuestion(Desktop *desktop, QTextEdit *text, QWidget *parent = nullptr);

    // Shows the question centred on the screen.
    void ask();
    void openLink();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Desktop *m_desktop;
    QTextEdit *m_text;
    QLabel *m_picture;
    DsButton *m_yes;
    DsButton *m_no;
};
