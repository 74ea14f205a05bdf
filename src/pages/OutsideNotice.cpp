#include "pages/OutsideNotice.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTextEdit>

OutsideNotice::OutsideNotice(QTextEdit *text, QObject *parent)
    : QObject(parent), m_text(text), m_label(new QLabel(text->viewport()))
{
    m_label->setObjectName(QStringLiteral("lOutside"));
    m_label->setAutoFillBackground(true);
    m_label->setMargin(4);
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_label->hide();
    m_text->viewport()->installEventFilter(this);
}

void OutsideNotice::show(const QString &target)
{
    const bool on = !target.isEmpty();
    if (on) {
        m_label->setText(QCoreApplication::translate(
                             "OutsideNotice", "Файл этой страницы - ссылка на файл вне папки "
                                              "программы:\n%1\nСтраница открыта только для "
                                              "чтения, программа туда не пишет.")
                             .arg(target));
        place();
        m_label->show();
        m_label->raise();
    } else {
        m_label->hide();
    }
    if (on != m_on)
        m_text->setReadOnly(on);
    m_on = on;
}

void OutsideNotice::place()
{
    const QWidget *view = m_text->viewport();
    const int width = qMax(40, view->width() - 8);
    m_label->setFixedWidth(width);
    m_label->adjustSize();
    m_label->move(4, qMax(0, view->height() - m_label->height() - 4));
}

bool OutsideNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (m_on && watched == m_text->viewport() && event->type() == QEvent::Resize)
        place();
    return QObject::eventFilter(watched, event);
}
