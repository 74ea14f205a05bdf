#include "text/RtfWriter.h"

#include "text/RtfRunFormat.h"
#include "text/RtfTextEncoder.h"
#include "text/TextPictures.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

namespace {

// The fonts and colours of a document in the order they first appear, so that the same
// document always gives the same tables.
class Tables
{
public:
    int font(const QString &family)
    {
        auto it = m_fontIndex.constFind(family);
        if (it != m_fontIndex.constEnd())
            return it.value();
        m_fonts.append(family);
        return m_fontIndex.insert(family, int(m_fonts.size()) - 1).value();
    }
    // 0 is the automatic colour; table entries start at 1.
    int color(const QColor &c)
    {
        if (!c.isValid())
            return 0;
        auto it = m_colorIndex.constFind(c.rgb());
        if (it != m_colorIndex.constEnd())
            return it.value();
        m_colors.append(c);
        return m_colorIndex.insert(c.rgb(), int(m_colors.size())).value();
    }
    void add(const RtfRunFormat &run)
    {
        font(run.family);
        color(run.foreground);
        color(run.background);
    }
    void write(QByteArray &out) const
    {
        out.append("{\\fonttbl");
        for (qsizetype i = 0; i < m_fonts.size(); ++i) {
            QByteArray name;
            RtfTextEncoder::appendName(name, m_fonts.at(i));
            // A ';' would end the entry; escaped it stays part of the name.
            name.replace(";", "\\'3b");
            out.append("{\\f" + QByteArray::number(i) + "\\fnil\\fcharset204 " + name + ";}");
        }
        out.append("}\r\n");
        if (m_colors.isEmpty())
            return;
        out.append("{\\colortbl ;");
        for (const QColor &c : m_colors)
            out.append("\\red" + QByteArray::number(c.red()) + "\\green" +
                       QByteArray::number(c.green()) + "\\blue" + QByteArray::number(c.blue()) +
                       ';');
        out.append("}\r\n");
    }

private:
    QStringList m_fonts;
    QHash<QString, int> m_fontIndex;
    QList<QColor> m_colors;
    QHash<QRgb, int> m_colorIndex;
};

// The character formatting in force in the written body.
struct Written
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

class BodyWriter
{
public:
    BodyWriter(QByteArray &out, Tables &tables) : m_out(out), m_tables(tables) {}

    void paragraph(const RtfParagraphFormat &para)
    {
        if (m_hasPara && para == m_para)
            return;
        m_hasPara = true;
        m_para = para;
        word("\\pard");
        if (para.alignment != 'l')
            word(QByteArray("\\q") + para.alignment);
        number("\\li", para.leftIndent);
        number("\\ri", para.rightIndent);
        number("\\fi", para.firstIndent);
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
        const bool grouped = background || run.vertical;
        if (grouped) {
            m_out.append('{');
            if (background)
                m_out.append("\\chcbpat" + QByteArray::number(background) + "\\highlight" +
                             QByteArray::number(background));
            if (run.vertical)
                m_out.append(run.vertical > 0 ? "\\super" : "\\sub");
            m_needSpace = true;
        }
        if (m_needSpace)
            m_out.append(' ');
        m_needSpace = false;
        RtfTextEncoder::append(m_out, text);
        if (grouped)
            m_out.append('}');
    }

    // A link is a HYPERLINK field whose result is the link's text; the formatting inside
    // the field's groups ends with them.
    void link(const QString &href)
    {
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

    void endParagraph()
    {
        link(QString());
        m_out.append("\\par\r\n");
        m_needSpace = false;
    }

private:
    void word(const QByteArray &w)
    {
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
    Tables &m_tables;
    Written m_state;
    Written m_outside; // the formatting outside the open link
    QString m_href;
    RtfParagraphFormat m_para;
    bool m_hasPara = false;
    bool m_needSpace = false;
};

} // namespace

QByteArray RtfWriter::write(const QTextDocument &document)
{
    const QFont defaultFont = document.defaultFont();
    QHash<int, RtfRunFormat> runs; // by the document's format index
    auto runFormat = [&](int index, const QTextCharFormat &format) -> const RtfRunFormat & {
        auto it = runs.constFind(index);
        if (it == runs.constEnd())
            it = runs.insert(index, RtfRunFormat::from(format, defaultFont));
        return it.value();
    };

    // The tables come first in the file, so a first pass collects them.
    Tables tables;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.length() <= 1)
            tables.add(runFormat(block.charFormatIndex(), block.charFormat()));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                tables.add(runFormat(fragment.charFormatIndex(), fragment.charFormat()));
        }
    }
    if (document.isEmpty())
        tables.font(defaultFont.family());

    QByteArray out("{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049");
    out.reserve(document.characterCount() * 2 + 1024);
    tables.write(out);
    out.append("\\viewkind4\\uc1");
    BodyWriter writer(out, tables);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        writer.paragraph(RtfParagraphFormat::from(block.blockFormat()));
        if (block.length() <= 1)
            writer.run(runFormat(block.charFormatIndex(), block.charFormat()));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const RtfRunFormat &run = runFormat(fragment.charFormatIndex(), format);
            writer.link(run.href);
            writer.run(run);
            if (format.isImageFormat()) {
                // One object character per picture; an object that is no picture of
                // ours (a picture without data) is left out.
                const TextPictures::Stored picture = TextPictures::stored(document, format);
                if (!picture.data.isEmpty()) {
                    for (qsizetype i = 0; i < fragment.length(); ++i)
                        writer.picture(picture);
                }
                continue;
            }
            QString text = fragment.text();
            text.remove(QChar::ObjectReplacementCharacter);
            writer.text(text, run);
        }
        writer.endParagraph();
    }
    out.append("}\r\n");
    return out;
}
