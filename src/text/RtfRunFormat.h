#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QTextBlockFormat;
class QTextCharFormat;

// What the writer says about a run of text: its character format with everything the
// format leaves open taken from the document's default font.
struct RtfRunFormat
{
    QString family;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool caps = false;
    int vertical = 0; // 1 superscript, -1 subscript
    QColor foreground; // invalid: the automatic colour
    QColor background; // invalid: none
    QString href;      // the address of a link; empty outside links

    static RtfRunFormat from(const QTextCharFormat &format, const QFont &defaultFont);
    bool operator==(const RtfRunFormat &) const = default;
};

// A paragraph's format in RTF terms: alignment and distances in twips.
struct RtfParagraphFormat
{
    char alignment = 'l'; // l, c, r or j as in \ql \qc \qr \qj
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int tableLevel = 0; // the depth of the table the paragraph stands in; 0 on the page
    int listId = 0;     // the \ls of the list the paragraph is an item of; 0 for none
    int listLevel = 0;  // \ilvl

    static RtfParagraphFormat from(const QTextBlockFormat &format);
    bool operator==(const RtfParagraphFormat &) const = default;
};
