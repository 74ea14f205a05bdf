#pragma once

#include "text/RtfColorTable.h"
#include "text/RtfControlWord.h"
#include "text/RtfDocumentBuilder.h"
#include "text/RtfDropped.h"
#include "text/RtfFontTable.h"
#include "text/RtfGroupStack.h"
#include "text/RtfListTable.h"
#include "text/RtfNoteList.h"
#include "text/RtfPicture.h"
#include "text/RtfTableRow.h"
#include "text/RtfTextCollector.h"
#include "text/RtfTokenizer.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <optional>

class QTextDocument;

// Runs through the tokens of an RTF file: keeps the group stack and the tables, decodes
// text in the code page of its font and hands the body to the document builder.
class RtfParser
{
public:
    RtfParser(QByteArrayView data, QTextDocument *document, RtfReadNotes *notes = nullptr);
    // Reads into a sink of the caller's instead of a document.
    RtfParser(QByteArrayView data, RtfPageSink *page, RtfReadNotes *notes = nullptr);
    void run();

private:
    // Tokens between two questions to the notes' progress.
    static constexpr int progressStep = 16384;
    // Bounds against hostile files: the text of one field instruction, and the number of
    // different link addresses in one file.
    static constexpr qsizetype maxInstruction = 4096;
    static constexpr qsizetype maxLinks = 10000;
    static constexpr qsizetype maxMarker = 64;

    bool handleToken(const RtfToken &token);
    void handleWord(const RtfToken &token, bool groupStart);
    void handleBodyWord(RtfWord word, const RtfToken &token);
    void handleSymbol(char symbol);
    void handleText(QByteArrayView bytes);
    bool takeTextRun(const RtfToken &token);
    void consumeSkipped(RtfToken &token);
    void noteSkipped(QByteArrayView word);
    void noteDropped();
    void noteTrailing();

    void appendBytes(QByteArrayView bytes);
    void flushText();
    void endParagraph();
    void tableWord(RtfWord word, const RtfToken &token);
    void endCell(int level);
    void endRow(int level);
    RtfTableRow &rowAt(int level);
    void listWord(RtfWord word, const RtfToken &token);
    void pnWord(RtfWord word, const RtfToken &token);
    void endPn();
    void showMarker();
    void pictureWord(RtfWord word, const RtfToken &token);
    void finishPicture();
    void beginFieldResult();
    void beginShape(QByteArrayView word);
    void beginTextBox(QByteArrayView word);
    void endTextBox();
    void beginNote(QByteArrayView word);
    void takeTrailByte();

    RtfGroupState &state() { return m_groups.top(); }
    // Where the text of the current group goes: the page, or its list of notes.
    RtfTextSink &sink();

    RtfTokenizer m_tokenizer;
    RtfGroupStack m_groups;
    RtfFontTable m_fonts;
    RtfColorTable m_colors;
    RtfListTable m_lists;
    RtfPnState m_pn; // the {\*\pn ...} being read
    QString m_marker; // the text of the last {\listtext ...}, until its paragraph shows
    RtfCharState m_markerChars;
    QStringList m_links; // the addresses of the file's links, each once
    QHash<QString, int> m_linkIndex;
    std::optional<RtfDocumentBuilder> m_builder; // when reading into a document
    RtfPageSink *m_page;                          // the builder, or the caller's sink
    RtfNoteList m_noteList;
    RtfReadNotes *m_notes;

    RtfTextCollector m_text;
    RtfPicture m_picture;
    qsizetype m_pictureDepth = 0; // the depth of the open \pict group; 0 when none
    QString m_fieldInstruction;
    QByteArray m_shapeProperty; // the name of the shape property being read
    int m_skip = 0;          // fallback units still to skip after \u
    bool m_groupJustOpened = false;
    bool m_ignorable = false; // \* seen at the start of this group
    // The row definitions in force, by table depth.
    std::array<RtfTableRow, RtfTableBuilder::maxDepth + 1> m_rows;
    bool m_codePageSet = false;
};
