#include "app/FrameFallback.h"

#include "app/DisplayMode.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QTimer>

FrameFallback::FrameFallback(DisplayMode *mode, Messages *messages, Hooks hooks, QObject *parent)
    : QObject(parent), m_mode(mode), m_messages(messages), m_hooks(std::move(hooks))
{
}

void FrameFallback::placementRefused()
{
    // A window kept apart in text-only mode splits nothing.
    if (m_told || m_looking || !m_mode->framed() || m_hooks.together())
        return;
    m_looking = true;
    m_hooks.textToSkin();
    QTimer::singleShot(settleMs, this, &FrameFallback::lookAgain);
}

void FrameFallback::lookAgain()
{
    m_looking = false;
    if (!m_mode->framed() || m_hooks.together())
        return;
    m_told = true;
    m_mode->setFramedAvailable(false);
    m_mode->switchMode();
    m_messages->show(Messages::Information, QStringLiteral("Plumka"),
                     QCoreApplication::translate(
                         "FrameFallback",
                         "Этот рабочий стол не даёт программе расставить её окна, поэтому "
                         "шкура не может окружить текст. Plumka работает без шкуры."));
}
