/*
 * Keeps a line edit and a scroll bar together under one of two number rules. Keys are filtered
 * first; then each text change reaches onTextChanged, which clamps it through FieldRules and, for
 * a size, emits sizeChanged and moves the spinner. A spinner move comes back through setText, so
 * it passes the same clamping.
 */
#include "settings/NumberBox.h"

#include "settings/FieldRules.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

NumberBox::NumberBox(Rule rule, const QString &name, QScrollBar *spinner, QWidget *parent)
    : QLineEdit(parent), m_rule(rule), m_spinner(spinner)
{
    setObjectName(name);
    // Only typed digits and points come in: nothing is dropped or pasted into the box.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, &NumberBox::onTextChanged);
    connect(m_spinner, &QScrollBar::valueChanged, this, &NumberBox::onSpinnerChanged);
}

int NumberBox::value() const
{
    if (m_rule == Opacity)
        return FieldRules::opacityValue(text());
    return int(FieldRules::number(text()).value_or(FieldRules::maxTextSize));
}

QString NumberBox::storedText() const
{
    return m_rule == Opacity ? FieldRules::storedOpacity(text()) : FieldRules::storedSize(text());
}

void NumberBox::settle()
{
    const QString settled = m_rule == Opacity ? storedText() : FieldRules::clampSize(text());
    if (settled != text())
        setText(settled);
}

void NumberBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (m_rule == Size)
        settle();
}

void NumberBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste))
        return;
    const QString t = event->text();
    const bool character = !t.isEmpty() && t[0].isPrint();
    // Backspace and the arrow keys carry no printable text, so they pass. The test against 128
    // keeps out digits of other scripts, which isDigit also accepts.
    if (character && !(t[0].isDigit() && t[0].unicode() < 128) && t[0] != u'.')
        return; // discarded, as the box takes numbers only
    // Set only while the base class handles the key, so that onTextChanged can tell typing from
    // setText and leave an unfinished size alone.
    m_typing = true;
    QLineEdit::keyPressEvent(event);
    m_typing = false;
}

void NumberBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // actions() returns a copy of the list, so removing an action inside the loop does not disturb
    // it.
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QStringLiteral("edit-paste"))
            menu->removeAction(action);
    }
    menu->popup(event->globalPos());
}

void NumberBox::onTextChanged(const QString &text)
{
    if (m_rule == Opacity) {
        const QString clamped = FieldRules::clampOpacity(text);
        if (clamped != text)
            setText(clamped);
        return;
    }
    if (m_typing) {
        // Half-typed ("", "1.") or too large for now: the window keeps its size.
        const auto typed = FieldRules::number(text);
        if (!typed || *typed > FieldRules::maxTextSize)
            return;
    }
    const QString clamped = FieldRules::clampSize(text);
    if (clamped != text) {
        setText(clamped); // runs this handler again with the clamped text
        return;
    }
    const int v = value();
    emit sizeChanged(v);
    // Unblocked, the spinner's valueChanged would make onSpinnerChanged write the text again and
    // move the user's cursor.
    const QSignalBlocker block(m_spinner);
    m_spinner->setValue(qint16(v));
}

void NumberBox::onSpinnerChanged(int value)
{
    const int limit = m_rule == Opacity ? 100 : FieldRules::maxTextSize;
    setText(QString::number(qBound(0, value, limit)));
}
