#pragma once

#include <QLineEdit>

class QScrollBar;

// A box of the settings dialog paired with its spinner: it lets through digits, the full
// stop and Backspace only, and keeps its text within its rule as it changes.
class NumberBox : public QLineEdit
{
    Q_OBJECT
public:
    enum Rule { Opacity, Size };

    NumberBox(Rule rule, const QString &name, QScrollBar *spinner, QWidget *parent = nullptr);

    // The number the box holds: its leading number for an opacity, its whole text for a
    // size (which the rule keeps a number).
    int value() const;
    QScrollBar *spinner() const { return m_spinner; }

signals:
    // A size box's text became a (possibly new) value.
    void sizeChanged(int twips);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onTextChanged(const QString &text);
    void onSpinnerChanged(int value);

    Rule m_rule;
    QScrollBar *m_spinner;
};
