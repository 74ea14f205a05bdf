#pragma once

#include <QList>
#include <QString>

// One entry of a help file's table of contents.
struct HelpTopic
{
    QString title;
    QString local; // page inside the help file, may carry an anchor ("keys.html#ctrl")
    QList<HelpTopic> children;
};

// The table of contents of a help file, read from its sitemap page: nested <ul> lists of
// <object type="text/sitemap"> with the parameters Name and Local.
class HelpContents
{
public:
    static HelpContents parse(const QString &sitemap);

    const QList<HelpTopic> &topics() const { return m_topics; }
    bool isEmpty() const { return m_topics.isEmpty(); }
    // The first topic of that title at any depth, or nullptr.
    const HelpTopic *find(const QString &title) const;

private:
    QList<HelpTopic> m_topics;
};
