#pragma once

#include <QHashFunctions>

// Character formatting as an RTF group holds it; indexes refer to the file's tables.
struct RtfCharState
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int vertical = 0;      // 1 superscript, -1 subscript
    int font = -1;         // \f number; -1 until set, which means the default font
    int halfPoints = 24;   // \fs
    int foreground = 0;    // \cf colour index; 0 is the automatic colour
    int background = 0;    // \highlight or \cb colour index; 0 is none
    int shading = 0;       // \chcbpat colour index, exact where \highlight is a palette's
    bool caps = false;     // \caps: shown in capitals, kept as typed
    int link = 0;          // 1 + the index of the link's address; 0 outside links

    bool operator==(const RtfCharState &) const = default;
};

inline size_t qHash(const RtfCharState &c, size_t seed = 0)
{
    const int flags = int(c.bold) | int(c.italic) << 1 | int(c.underline) << 2 |
                      int(c.strike) << 3 | int(c.hidden) << 4 | (c.vertical + 1) << 5 |
                      int(c.caps) << 8;
    return qHashMulti(seed, flags, c.font, c.halfPoints, c.foreground, c.background,
                      c.shading, c.link);
}

enum class RtfAlignment { Left, Center, Right, Justify };

// Paragraph formatting; distances in twips.
struct RtfParaState
{
    RtfAlignment alignment = RtfAlignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int tableLevel = 0; // \intbl and \itapN: the depth of the table the paragraph is in
    int listOverride = 0; // \lsN: the list of the list table the paragraph is an item of
    int listLevel = 0;    // \ilvlN, from 0
    int pnStyle = 0;      // {\*\pn ...}: a QTextListFormat::Style; 0 none
    int pnLevel = 0;

    bool operator==(const RtfParaState &) const = default;
};

// Where the text of a group goes.
enum class RtfDestination {
    Body,
    Skip,
    FontTable,
    ColorTable,
    Object, // skipped except its \result
    Upr,    // skipped except its \ud, which holds the same text in Unicode
    Picture,          // the data and sizes of a \pict
    FieldInstruction, // what a field does; a HYPERLINK makes its result a link
    Note,             // a footnote's or endnote's text, listed at the end of the page
    Shape,            // a shape or drawing object: skipped except its text box and picture
    ShapePropertyName, // {\sn name} of a shape's property; the picture is property "pib"
    ListTable,         // \listtable: the numbering of each list
    ListOverrideTable, // \listoverridetable: the \ls numbers of the lists
    Pn,                // {\*\pn ...}: the numbering of the paragraph it stands in
    ListText,          // {\listtext ...}, {\pntext ...}: a list item's marker as text
};

// The destinations whose text is shown in the page.
inline bool showsText(RtfDestination d)
{
    return d == RtfDestination::Body || d == RtfDestination::Note;
}

// The destinations whose text is read as the page's: shown, or a list marker that is
// shown when its paragraph is no list the page draws.
inline bool readsText(RtfDestination d)
{
    return showsText(d) || d == RtfDestination::ListText;
}

struct RtfGroupState
{
    RtfDestination destination = RtfDestination::Body;
    RtfDestination resume = RtfDestination::Body; // what \result or \ud return to
    RtfDestination boxText = RtfDestination::Body; // where a shape's text box goes
    bool opensBox = false; // this group holds a text box, whose paragraphs stand apart
    bool nestProps = false; // within \nesttableprops: a row definition of a nested table
    int unicodeSkip = 1;                          // \uc
    RtfCharState chars;
    RtfParaState para;
};
