#include "app/FrameFallback.h"

#include "app/DisplayMode.h"
#include "platform/Messages.h"

#include <QCoreApplication>

FrameFallback::FrameFallback(DisplayMode *mode, Messages *messages)
    : m_mode(mode), m_messages(messages)
{
}

void FrameFallback::placementRefused()
{
    // A window kept apart in text-only mode splits nothing.
    if (m_told || !m_mode->framed())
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
