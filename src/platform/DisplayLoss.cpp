/*
 * Puts a message handler in front of the previous one, runs the stored action at the first
 * matching warning on the main thread, and still passes each message on, or prints it to stderr.
 */
#include "platform/DisplayLoss.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstring>

namespace {

QtMessageHandler g_previous = nullptr;
std::function<void()> g_onLost;
bool g_fired = false;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray text = message.toLocal8Bit();
    const auto *app = QCoreApplication::instance();
    if (type == QtWarningMsg && !g_fired && g_onLost && app &&
        QThread::currentThread() == app->thread() && DisplayLoss::isLossMessage(text.constData())) {
        // Set before the call, so a warning logged by the action cannot start it again.
        g_fired = true;
        g_onLost();
    }
    if (g_previous)
        g_previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", text.constData());
}

} // namespace

namespace DisplayLoss {

bool isLossMessage(const char *message)
{
    // Only the 24 characters of this prefix count; whatever follows is ignored.
    return std::strncmp(message, "The X11 connection broke", 24) == 0;
}

void install(std::function<void()> onLost)
{
    g_onLost = std::move(onLost);
    g_previous = qInstallMessageHandler(handler);
}

} // namespace DisplayLoss
