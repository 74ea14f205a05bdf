/*
 * Builds the message that ends a start-up notification and broadcasts it through the root window
 * as a run of client messages. Without an X11 connection or an id nothing is sent.
 */
#include "platform/StartupNotice.h"

#include "platform/X11Connection.h"

#include <cstring>

namespace StartupNotice {

QByteArray removeMessage(const QByteArray &startupId)
{
    QByteArray quoted = startupId;
    // Backslashes go first, or those added before quotes would be doubled: a"b becomes a\"b.
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return "remove: ID=\"" + quoted + '"';
}

void complete(const QByteArray &startupId)
{
    xcb_connection_t *c = X11Connection::get();
    if (!c || startupId.isEmpty())
        return;
    const xcb_window_t root = X11Connection::root();
    const xcb_atom_t begin = X11Connection::atom("_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = X11Connection::atom("_NET_STARTUP_INFO");
    // The message goes in pieces of 20 bytes, its final NUL included; the first piece has
    // the type BEGIN, the others the plain type.
    const QByteArray message = removeMessage(startupId) + '\0';
    // An id of 30 plain bytes makes 44 with the NUL, sent as 20, 20 and 4.
    for (qsizetype sent = 0; sent < message.size(); sent += 20) {
        xcb_client_message_event_t ev;
        // Zeroing also pads the last, shorter piece.
        std::memset(&ev, 0, sizeof ev);
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 8;
        ev.window = root;
        ev.type = sent == 0 ? begin : more;
        std::memcpy(ev.data.data8, message.constData() + sent,
                    size_t(qMin<qsizetype>(20, message.size() - sent)));
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&ev));
    }
    xcb_flush(c);
}

} // namespace StartupNotice
