#include "app/CommandLine.h"

#include <QDir>

// How a request travels from a second start to the running copy: a first line naming the
// format, then one "key value" line each, values percent-encoded so that no path can end
// the message early, and an empty line at the end.
namespace CommandLine {

namespace {

const QByteArray magic = "plumka-request 1";

QByteArray actionName(Action a)
{
    switch (a) {
    case Action::Show:
        return "show";
    case Action::Hide:
        return "hide";
    case Action::Toggle:
        return "toggle";
    case Action::Quit:
        return "quit";
    default:
        return "start";
    }
}

} // namespace

qsizetype encodedFileBytes(const QString &file)
{
    return file.toUtf8().toPercentEncoding("/").size();
}

QByteArray encode(const Request &request, const QByteArray &startupId)
{
    QByteArray out = magic + '\n';
    out += "action " + actionName(request.action) + '\n';
    if (!request.file.isEmpty())
        out += "file " + request.file.toUtf8().toPercentEncoding("/") + '\n';
    // The notification's id is a courtesy to the launcher: one that would not fit stays out.
    const QByteArray id = startupId.toPercentEncoding();
    if (!id.isEmpty() && out.size() + id.size() + 16 < maxMessage)
        out += "startup-id " + id + '\n';
    return out + '\n';
}

bool decode(const QByteArray &bytes, Request *request, QByteArray *startupId)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.first() != magic)
        return false;
    Request r;
    QByteArray id;
    for (const QByteArray &line : lines.mid(1)) {
        const qsizetype space = line.indexOf(' ');
        const QByteArray key = line.left(space);
        const QByteArray value = space < 0 ? QByteArray() : line.mid(space + 1);
        if (key == "action") {
            bool known = false;
            for (Action a :
                 {Action::Start, Action::Show, Action::Hide, Action::Toggle, Action::Quit}) {
                if (value == actionName(a)) {
                    r.action = a;
                    known = true;
                }
            }
            if (!known)
                return false;
        } else if (key == "file") {
            r.file = QString::fromUtf8(QByteArray::fromPercentEncoding(value));
            if (!QDir::isAbsolutePath(r.file))
                return false;
        } else if (key == "startup-id") {
            id = QByteArray::fromPercentEncoding(value);
        }
    }
    *request = r;
    if (startupId)
        *startupId = id;
    return true;
}

} // namespace CommandLine
