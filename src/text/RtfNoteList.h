#pragma once

#include "text/RtfTextSink.h"

#include <QList>

class RtfPageSink;

// The footnotes and endnotes of a page, gathered while it is read: each leaves its marker
// "[1]" at its anchor, and the notes end the page as a numbered list, "[1] text", each
// starting a paragraph of its own.
class RtfNoteList : public RtfTextSink
{
public:
    static QString marker(int number) { return u'[' + QString::number(number) + u']'; }

    // Starts the next note; gives its number.
    int begin();

    void appendText(const QString &text, const RtfCharState &chars,
                    const RtfParaState &para) override;
    void endParagraph(const RtfCharState &chars, const RtfParaState &para) override;
    bool appendPicture(const QByteArray &data, QSizeF twips, const RtfCharState &chars,
                       const RtfParaState &para) override;
    bool paragraphHasText() const override { return m_paragraphHasText; }

    // Adds the list after what the page holds.
    void appendTo(RtfPageSink &page) const;

private:
    struct Piece
    {
        enum Kind { Text, Picture, ParagraphEnd };
        Kind kind;
        QString text;
        QByteArray picture;
        QSizeF twips;
        RtfCharState chars;
        RtfParaState para;
    };
    void appendNote(RtfPageSink &page, int number, qsizetype from, qsizetype to) const;

    QList<Piece> m_pieces;
    QList<qsizetype> m_starts; // the first piece of each note
    bool m_noteHasText = false;
    bool m_paragraphHasText = false;
};
