#pragma once

#include "text/RtfRunFormat.h"
#include "text/RtfTextEncoder.h"
#include "text/RtfWriterTables.h"
#include "text/TextPictures.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

// The character formatting in force in the written body.
struct RtfWrittenChars
{
    int font = -1;
    int halfPoints = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool caps = false;
    int foreground = 0;
};

class RtfBodyWriter
{
public:
    RtfBodyWriter(QByteArray &out, RtfWriterTables &tables) : m_out(out), m_tables(tables) {}

    void paragraph(const RtfParagraphFormat &para)
    {
        if (m_hasPara && para == m_para)
            return;
        m_hasPara = true;
        m_para = para;
        word("\\pard");
        if (para.tableLevel > 0)
            word("\\intbl");
        if (para.tableLevel > 1)
            word("\\itap" + QByteArray::number(para.tableLevel));
        if (para.alignment != 'l')
            word(QByteArray("\\q") + para.alignment);
        if (para.listId > 0) {
            // The marker hangs in the item's indent, as word processors place it.
            word("\\ls" + QByteArray::number(para.listId) + "\\ilvl" +
                 QByteArray::number(para.listLevel) + "\\fi-360\\li" +
                 QByteArray::number(720 * (para.listLevel + 1)));
        } else {
            number("\\li", para.leftIndent);
            number("\\fi", para.firstIndent);
        }
        number("\\ri", para.rightIndent);
        number("\\sb", para.spaceBefore);
        number("\\sa", para.spaceAfter);
    }

    void run(const RtfRunFormat &run)
    {
        const int font = m_tables.font(run.family);
        if (font != m_state.font)
            word("\\f" + QByteArray::number(m_state.font = font));
        if (run.halfPoints != m_state.halfPoints)
            word("\\fs" + QByteArray::number(m_state.halfPoints = run.halfPoints));
        toggle(m_state.bold, run.bold, "\\b", "\\b0");
        toggle(m_state.italic, run.italic, "\\i", "\\i0");
        toggle(m_state.underline, run.underline, "\\ul", "\\ulnone");
        toggle(m_state.strike, run.strike, "\\strike", "\\strike0");
        toggle(m_state.caps, run.caps, "\\caps", "\\caps0");
        const int foreground = m_tables.color(run.foreground);
        if (foreground != m_state.foreground)
            word("\\cf" + QByteArray::number(m_state.foreground = foreground));
    }

    // A background and a raised or lowered run stand in a group of their own, so that
    // they end with it: readers take "\\highlight0" for black and pass over \\nosupersub.
    // The background goes as \\chcbpat, the exact colour, and \\highlight for readers
    // that know only that one.
    void text(QStringView text, const RtfRunFormat &run)
    {
        if (text.isEmpty())
            return;
        const int background = m_tables.color(run.background);
        // Runs that differ only in what the file does not say go on in the same group,
        // as the reader, which makes them one run, writes them again.
        const int group = background * 4 + run.vertical + 1;
        if (group != m_group)
            closeGroup();
        if ((background || run.vertical) && group != m_group) {
            m_out.append('{');
            if (background)
                m_out.append("\\chcbpat" + QByteArray::number(background) + "\\highlight" +
                             QByteArray::number(background));
            if (run.vertical)
                m_out.append(run.vertical > 0 ? "\\super" : "\\sub");
            m_group = group;
            m_needSpace = true;
        }
        if (m_needSpace)
            m_out.append(' ');
        m_needSpace = false;
        RtfTextEncoder::append(m_out, text);
    }

    // A link is a HYPERLINK field whose result is the link's text; the formatting inside
    // the field's groups ends with them.
    void link(const QString &href)
    {
        if (href != m_href)
            closeGroup();
        if (href == m_href)
            return;
        if (!m_href.isEmpty()) {
            m_out.append("}}}");
            m_state = m_outside;
            m_needSpace = false;
        }
        m_href = href;
        if (href.isEmpty())
            return;
        m_outside = m_state;
        // The address stands in quotes in the field's instruction, where the reader takes
        // no quote, tab or line break, and other readers take only ASCII: those go
        // percent-encoded in UTF-8, as in any address.
        QString target;
        target.reserve(href.size());
        const auto encoded = [](QChar c) {
            return c == u'"' || c.unicode() < 0x20 || c.unicode() >= 0x7f;
        };
        for (qsizetype i = 0; i < href.size();) {
            qsizetype end = i;
            while (end < href.size() && encoded(href.at(end)))
                ++end;
            if (end == i) {
                target += href.at(i++);
                continue;
            }
            // A stretch at once, so a surrogate pair is encoded as its one character.
            target += QString::fromLatin1(QUrl::toPercentEncoding(href.mid(i, end - i)));
            i = end;
        }
        m_out.append("{\\field{\\*\\fldinst{HYPERLINK \"");
        RtfTextEncoder::append(m_out, target);
        m_out.append("\"}}{\\fldrslt{");
        m_needSpace = false;
    }

    void picture(const TextPictures::Stored &picture)
    {
        closeGroup();
        m_out.append(picture.kind == TextPictures::Kind::Png ? "{\\pict\\pngblip"
                                                             : "{\\pict\\jpegblip");
        m_out.append("\\picw" + QByteArray::number(picture.pixels.width()) + "\\pich" +
                     QByteArray::number(picture.pixels.height()) + "\\picwgoal" +
                     QByteArray::number(picture.twips.width()) + "\\pichgoal" +
                     QByteArray::number(picture.twips.height()) + "\r\n");
        const QByteArray hex = picture.data.toHex();
        for (qsizetype at = 0; at < hex.size(); at += 128) {
            m_out.append(hex.mid(at, 128));
            m_out.append("\r\n");
        }
        m_out.append('}');
        m_needSpace = false;
    }

    void endParagraph() { endBlock("\\par\r\n"); }
    // A list item's marker as text, for readers that draw no lists.
    void listText(QStringView marker)
    {
        closeGroup();
        m_out.append("{\\listtext ");
        RtfTextEncoder::append(m_out, marker);
        m_out.append("\\tab}");
        m_needSpace = false;
    }
    // A paragraph that ends a table's cell (\\cell, \\nestcell); the next paragraph
    // states its format again, as readers expect in every cell.
    void endBlock(const char *end)
    {
        closeGroup();
        link(QString());
        m_out.append(end);
        m_needSpace = false;
    }
    // Words of their own between paragraphs: a table row's definition and end.
    void words(const QByteArray &words)
    {
        closeGroup();
        m_out.append(words);
        m_hasPara = false;
        m_needSpace = false;
    }

private:
    void closeGroup()
    {
        if (m_group == noGroup)
            return;
        m_out.append('}');
        m_group = noGroup;
        m_needSpace = false;
    }
    void word(const QByteArray &w)
    {
        closeGroup();
        m_out.append(w);
        m_needSpace = true;
    }
    void number(const char *w, int value)
    {
        if (value)
            word(w + QByteArray::number(value));
    }
    void toggle(bool &state, bool wanted, const char *on, const char *off)
    {
        if (state != wanted)
            word((state = wanted) ? on : off);
    }

    QByteArray &m_out;
    RtfWriterTables &m_tables;
    RtfWrittenChars m_state;
    RtfWrittenChars m_outside; // the formatting outside the open link
    QString m_href;
    RtfParagraphFormat m_para;
    bool m_hasPara = false;
    bool m_needSpace = false;
    // The background and raise of the open text group; none is open at noGroup.
    static constexpr int noGroup = 1;
    int m_group = noGroup;
};
