#include "pages/LinkQuestion.h"

#include "controls/DsButton.h"
#include "platform/Desktop.h"
#include "platform/WindowHints.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>

LinkQuestion::LinkQuestion(Desktop *desktop, QTextEdit *text, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_desktop(desktop), m_text(text)
{
    setObjectName(QStringLiteral("frmQuest"));
    setWindowTitle(QStringLiteral("Plumka"));
    setModal(false);
    // The question mark comes from the icon theme, whose lookup costs more than the rest
    // of start-up's windows together: it is drawn when the question is first asked.
    m_picture = new QLabel(this);
    m_picture->setFixedSize(32, 32);
    auto *label = new QLabel(tr("Перейти по выделенной гиперссылке?"), this);
    m_yes = new DsButton(tr("Да"), this);
    m_yes->setObjectName(QStringLiteral("bYes"));
    m_no = new DsButton(tr("Нет"), this);
    m_no->setObjectName(QStringLiteral("bClose"));
    for (DsButton *b : {m_yes, m_no})
        b->setFixedSize(75, 25);
    connect(m_yes, &DsButton::clicked, this, &LinkQuestion::openLink);
    connect(m_no, &DsButton::clicked, this, &QDialog::close);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_picture, 0, 0);
    grid->addWidget(label, 0, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 0, 1, 2);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void LinkQuestion::ask()
{
    if (m_picture->pixmap().isNull())
        m_picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    adjustSize();
    if (const QScreen *screen = this->screen()) {
        // The size must be final by now, hence adjustSize() above. A frame of 300 by 120 on a 1920
        // by 1080 screen at the origin gets its top left at 810, 480. move() counts the frame too,
        // so that corner is passed on as it is.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    WindowHints::bringForward(this);
}

void LinkQuestion::openLink()
{
    if (m_desktop && m_text)
        m_desktop->openExternally(m_text->textCursor().selectedText());
    close();
}

// Enter and Esc work wherever the focus is: the buttons pass keys on to the question.
void LinkQuestion::keyPressEvent(QKeyEvent *event)
{
    // Return and the keypad's Enter are separate codes in Qt. Returning early keeps these keys
    // from QDialog, which would click a default button or reject the dialog.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        openLink();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
