#include "platform/X11WindowHints.h"

#include "platform/X11Connection.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Qt's own name for the window types it is to write (its xcb plugin reads it on every
// change of the window's flags), and its values for the types the rules use.
constexpr char qtTypeProperty[] = "_q_xcb_wm_window_type";
int qtTypeValue(const QByteArray &type)
{
    if (type == "_NET_WM_WINDOW_TYPE_TOOLBAR")
        return 0x08;
    if (type == "_NET_WM_WINDOW_TYPE_DIALOG")
        return 0x80;
    return 0;
}

// The _NET_ACTIVE_WINDOW source for a request the user made (as a task list sends it):
// window managers do not hold it back as they hold back a program taking the focus.
constexpr quint32 sourceUser = 2;

} // namespace

X11WindowHints::X11WindowHints(QObject *parent) : QObject(parent)
{
    if (!X11Connection::get())
        return;
    QCoreApplication::instance()->installEventFilter(this);
    // Those the program's first windows use as they are made and shown.
    X11Connection::internAtoms({"_MOTIF_WM_HINTS", "_NET_WM_WINDOW_TYPE",
                                WindowRules::normalType, "_NET_WM_STATE",
                                "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
                                "_NET_WM_STATE_DEMANDS_ATTENTION", "_NET_ACTIVE_WINDOW"});
}

bool X11WindowHints::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowActivate && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (w->isWindow())
            clearAttention(w);
    }
    if ((type == QEvent::Show || type == QEvent::WindowStateChange) && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        const auto rule = w->isWindow() ? WindowRules::forWindow(w->objectName()) : std::nullopt;
        if (rule && type == QEvent::Show) {
            apply(w, *rule);
            // Shown again beside the active text window (Ctrl+S back to framed mode), the
            // frame is marked as wanting attention by GNOME: the program is in use.
            if (rule->type == WindowRules::normalType) {
                QPointer<QWidget> shown(w);
                QTimer::singleShot(attentionSettleMs, w, [shown] {
                    if (shown && QApplication::activeWindow())
                        clearAttention(shown);
                });
            }
            // Qt makes the native window anew as it maps a window above all others, with
            // its own hints: the window manager then reads these instead.
            QPointer<QWidget> guarded(w);
            QTimer::singleShot(0, w, [guarded] { WindowHints::reapply(guarded); });
        }
        // Some window managers (openbox) draw a minimise button whatever a window asks
        // for, and minimise its owner with it: a dialog that may not be minimised comes
        // straight back, and brings its owner back too.
        if (rule && rule->type != WindowRules::normalType && type == QEvent::WindowStateChange &&
            w->isMinimized() && w->isVisible()) {
            QPointer<QWidget> guarded(w);
            QTimer::singleShot(0, w, [guarded] {
                if (guarded && guarded->isVisible() && guarded->isMinimized())
                    WindowHints::bringForward(guarded);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void X11WindowHints::apply(QWidget *window, const WindowRules::Rule &rule)
{
    xcb_connection_t *c = X11Connection::get();
    QWindow *handle = window->windowHandle();
    if (!c || !handle)
        return;
    // Still above every window of the program, as a window of its group, but no longer
    // standing over the text window alone.
    if (rule.apartFromOwner)
        handle->setTransientParent(nullptr);
    if (const int qtType = qtTypeValue(rule.type))
        handle->setProperty(qtTypeProperty, qtType);
    // The QWindow's own: the widget's id stays that of a native window Qt replaced.
    const auto id = xcb_window_t(handle->winId());
    // A window without functions leaves them to the window manager (a borderless window
    // has no frame to offer them on).
    const quint32 motifFlags =
        (rule.functions ? WindowRules::HasFunctions : 0u) | WindowRules::HasDecorations;
    const quint32 motif[5] = {motifFlags, rule.functions, rule.decorations, 0, 0};
    const xcb_atom_t motifAtom = X11Connection::atom("_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, motifAtom, motifAtom, 32, 5, motif);
    // Qt writes the normal type itself, with KWin's "no frame" type before it.
    const xcb_atom_t type = X11Connection::atom(rule.type);
    if (type != XCB_ATOM_NONE && rule.type != WindowRules::normalType)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id,
                            X11Connection::atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                            &type);
    if (rule.skipTaskbar)
        X11Connection::addStates(id, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    xcb_flush(c);
}

void X11WindowHints::activate(QWidget *window)
{
    xcb_connection_t *c = X11Connection::get();
    if (!c || !window->isVisible() || !window->windowHandle())
        return;
    const auto id = xcb_window_t(window->windowHandle()->winId());
    // An iconic window comes back when it is mapped again.
    xcb_map_window(c, id);
    X11Connection::askManager(id, "_NET_ACTIVE_WINDOW", {sourceUser, XCB_CURRENT_TIME, 0, 0, 0});
    xcb_flush(c);
    // The manager may have refused Qt's own request to activate just before this one and
    // marked the window as wanting attention (icewm, KWin do); once it is forward, that
    // mark is stale. It may also come a moment after the window was activated.
    QPointer<QWidget> guarded(window);
    QTimer::singleShot(attentionSettleMs, window, [guarded] {
        if (guarded && guarded->isActiveWindow())
            clearAttention(guarded);
    });
}

// A window the user is working in, or just brought forward, wants no attention; nor do
// the text and skin windows beside it (raising the frame with the text marks it so under
// icewm and KWin, showing it again under GNOME).
void X11WindowHints::clearAttention(QWidget *window)
{
    if (!X11Connection::get())
        return;
    constexpr char attention[] = "_NET_WM_STATE_DEMANDS_ATTENTION";
    const auto clear = [&](QWidget *w) {
        QWindow *handle = w->windowHandle();
        if (!handle || !w->isVisible())
            return;
        const auto id = xcb_window_t(handle->winId());
        if (X11Connection::hasState(id, attention))
            X11Connection::removeState(id, attention);
    };
    clear(window);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const auto rule = w != window ? WindowRules::forWindow(w->objectName()) : std::nullopt;
        if (rule && rule->type == WindowRules::normalType)
            clear(w);
    }
    xcb_flush(X11Connection::get());
}
