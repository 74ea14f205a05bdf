#pragma once

#include <QLineEdit>

class QScrollBar;

// A box of the settings dialog paired with its spinner: it lets through digits, the full
// stop and Backspace only, and keeps its text within its rule as it changes. A size box
// leaves what the user types alone (an emptied box stays empty) and is clamped when the
// user leaves it or the dialog is confirmed; meanwhile each whole number in range takes
// effect.
class NumberBox : public QLineEdit
{
    Q_OBJECT
public:
    enum Rule { Opacity, Size };

    NumberBox(Rule rule, const QString &name, QScrollBar *spinner, QWidget *parent = nullptr);

    // The number the box stands for: an opacity's leading number (fully opaque when it
    // holds none), a size's whole text (which the rule keeps a number).
    int value() const;
    // The text for the settings file: as typed when it is a number, else the value.
    QString storedText() const;
    // "Да" leaves an opacity box holding the value it stands for: "100" when emptied or
    // holding a lone point; a size box holding its clamped number.
    void settle();
    QScrollBar *spinner() const { return m_spinner; }

signals:
    // A size box's text became a (possibly new) value.
    void sizeChanged(int twips);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void onTextChanged(const QString &text);
    void onSpinnerChanged(int value);

    Rule m_rule;
    QScrollBar *m_spinner;
    // A key of the user's is being handled.
    bool m_typing = false;
};
