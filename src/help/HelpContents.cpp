/*
 * Turns the sitemap page of a help file into a tree of topics and searches it by title. parse()
 * walks the tags in one pass: list tags change the depth, an object tag starts or ends an entry,
 * and the parameters in between fill it. A finished entry is appended at the current depth, under
 * the last entry of the level above. Text outside tags is ignored.
 */
#include "help/HelpContents.h"

#include <QRegularExpression>

namespace {

// Replaces character references in an attribute value: "&#65;" and "&#x41;" both give "A". What is
// not understood stays as written, for example an unknown name, "&#7;" (not printable) or "&#1F;"
// (no decimal number).
QString decodeEntities(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const QRegularExpression entity(QStringLiteral("&(#x?[0-9A-Fa-f]+|[a-z]+);"));
    QString out;
    qsizetype last = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        bool ok = false;
        uint code = 0;
        if (name.startsWith(QLatin1String("#x")))
            code = name.mid(2).toUInt(&ok, 16);
        else if (name.startsWith(QLatin1Char('#')))
            code = name.mid(1).toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0x10FFFF && QChar::isPrint(char32_t(code)))
            out += QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        else if (name == QLatin1String("amp"))
            out += QLatin1Char('&');
        else if (name == QLatin1String("lt"))
            out += QLatin1Char('<');
        else if (name == QLatin1String("gt"))
            out += QLatin1Char('>');
        else if (name == QLatin1String("quot"))
            out += QLatin1Char('"');
        else if (name == QLatin1String("nbsp"))
            out += QChar(0xA0);
        else
            out += m.captured(0);
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

// Finds the value of an attribute in double quotes, single quotes or none. Exactly one of the
// three groups takes part in a match, and the others have a start of -1. Entities are decoded
// after the match, so a "&quot;" inside the value does not end it. `name` goes into the pattern as
// it is and must hold no pattern characters.
QString attribute(const QString &tag, const QString &name)
{
    const QRegularExpression re(
        QStringLiteral("\\b%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(name),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(tag);
    if (!m.hasMatch())
        return {};
    for (int i = 1; i <= 3; ++i)
        if (m.capturedStart(i) >= 0)
            return decodeEntities(m.captured(i));
    return {};
}

// Deeper lists are flattened onto this level, which keeps every walk of the tree shallow.
constexpr int maxDepth = 16;

// Where the next entry goes: the children of the last entry of each open list.
struct Builder
{
    QList<HelpTopic> root;
    int depth = 0;

    // Level 1 is the root, and level 3 the children of the last entry of level 2. The walk stops
    // at an empty list, so an entry whose list skipped a level lands on the deepest level that
    // exists.
    QList<HelpTopic> *listAt(int level)
    {
        QList<HelpTopic> *list = &root;
        for (int i = 1; i < level && !list->isEmpty(); ++i)
            list = &list->last().children;
        return list;
    }
};

} // namespace

HelpContents HelpContents::parse(const QString &sitemap)
{
    static const QRegularExpression tags(QStringLiteral("<(/?)([A-Za-z]+)([^>]*)>"));
    Builder b;
    bool inObject = false;
    HelpTopic pending;
    for (auto it = tags.globalMatch(sitemap); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool closing = !m.captured(1).isEmpty();
        const QString name = m.captured(2).toLower();
        const QString rest = m.captured(3);
        if (name == QLatin1String("ul")) {
            // Surplus closing tags leave the depth at 0 and do not upset the lists that follow.
            b.depth = closing ? qMax(0, b.depth - 1) : b.depth + 1;
        } else if (name == QLatin1String("object")) {
            if (!closing) {
                // Objects of another type are passed over, and their parameters with them.
                inObject = attribute(rest, QStringLiteral("type"))
                               .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0;
                pending = {};
            } else if (inObject) {
                inObject = false;
                // An entry with neither title nor page is dropped. The depth is bounded to 1 to
                // 16: an entry outside any list goes to the root, and one at depth 20 joins level
                // 16. With A, a nested list holding B, then C, the depths are 1, 2 and 1, so B
                // becomes a child of A and C its sibling.
                if (!pending.title.isEmpty() || !pending.local.isEmpty())
                    b.listAt(qBound(1, b.depth, maxDepth))->append(pending);
            }
        } else if (name == QLatin1String("param") && inObject) {
            const QString key = attribute(rest, QStringLiteral("name")).toLower();
            if (key == QLatin1String("name"))
                pending.title = attribute(rest, QStringLiteral("value"));
            else if (key == QLatin1String("local"))
                pending.local = attribute(rest, QStringLiteral("value"));
        }
    }
    HelpContents contents;
    contents.m_topics = std::move(b.root);
    return contents;
}

namespace {
// Searches depth first, so a topic's descendants are tried before its next sibling. Titles must
// match exactly, case included. The pointer leads into the list itself and is good only while that
// list is unchanged.
const HelpTopic *findIn(const QList<HelpTopic> &topics, const QString &title)
{
    for (const HelpTopic &t : topics) {
        if (t.title == title)
            return &t;
        if (const HelpTopic *found = findIn(t.children, title))
            return found;
    }
    return nullptr;
}
} // namespace

const HelpTopic *HelpContents::find(const QString &title) const
{
    return findIn(m_topics, title);
}
