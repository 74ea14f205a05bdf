#pragma once

#include <QHash>
#include <QList>

// The lists of an RTF file: \listtable gives each list (\listid) the numbering of its
// levels (\levelnfc), \listoverridetable the number (\lsN) its paragraphs use. Old files
// give each paragraph its numbering itself in {\*\pn ...}, read into RtfPnState.
class RtfListTable
{
public:
    // Lists and overrides past this many are not kept; their paragraphs take bullets.
    static constexpr int maxLists = 1024;
    static constexpr int maxLevels = 9;

    void beginList();
    void beginLevel();
    void setLevelNumbering(int nfc);
    void setListId(int id);
    void beginOverride();
    void setOverrideListId(int id);
    void setOverrideNumber(int ls);

    // The QTextListFormat::Style of level `level` of the list that \ls`ls` names: an
    // unknown list or level is a bulleted one.
    int style(int ls, int level) const;
    // The style for the \levelnfc (\pnlvl...) numbering kinds.
    static int styleForNumbering(int nfc, int level);

private:
    struct List
    {
        int id = 0;
        QList<int> numbering; // \levelnfc of each level
    };
    struct Override
    {
        int listId = 0;
        int ls = 0;
    };
    QList<List> m_lists;
    QList<Override> m_overrides;
    // Looked up for every paragraph of a list: the list of each \ls, the entry of each id.
    mutable QHash<int, const List *> m_byNumber;
    mutable bool m_indexed = false;
    void index() const;
    void changed();
};

// What {\*\pn ...} says of its paragraph's numbering.
struct RtfPnState
{
    int style = 0; // a QTextListFormat::Style; 0: none
    int level = 0;
    bool bullet = false;
    bool body = false;
    int nfc = 0;
};
