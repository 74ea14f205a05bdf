// The parser's objects within the text: pictures, fields, shapes, text boxes and notes.
#include "text/RtfParser.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= '0' && u <= '9' ? u - '0'
         : u >= 'a' && u <= 'f' ? u - 'a' + 10
         : u >= 'A' && u <= 'F' ? u - 'A' + 10
                                : -1;
}

// Links are written with the characters beyond ASCII percent-encoded in UTF-8, the form
// every reader takes; read, they are those characters again, as the user typed them. An
// encoded ASCII character (%2F, %22) means something else than the character and stays.
QString decodedAddress(const QString &address)
{
    if (!address.contains(u'%'))
        return address;
    QString out;
    QByteArray bytes;
    qsizetype bytesFrom = 0; // where the encoded bytes started, kept as written if no UTF-8
    const auto flush = [&](qsizetype at) {
        if (bytes.isEmpty())
            return;
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        out += utf8.hasError() ? address.mid(bytesFrom, at - bytesFrom) : text;
        bytes.clear();
    };
    for (qsizetype i = 0; i < address.size(); ++i) {
        if (address.at(i) == u'%' && i + 2 < address.size()) {
            const int high = hexDigit(address.at(i + 1));
            const int low = hexDigit(address.at(i + 2));
            if (high >= 8 && low >= 0) {
                if (bytes.isEmpty())
                    bytesFrom = i;
                bytes.append(char(high * 16 + low));
                i += 2;
                continue;
            }
        }
        flush(i);
        out += address.at(i);
    }
    flush(address.size());
    return out;
}

} // namespace

void RtfParser::pictureWord(RtfWord word, const RtfToken &token)
{
    using W = RtfPicture::Word;
    switch (word) {
    case RtfWord::PicturePng: m_picture.setWord(W::Png, token.param, token.hasParam); break;
    case RtfWord::PictureJpeg: m_picture.setWord(W::Jpeg, token.param, token.hasParam); break;
    case RtfWord::PictureOtherKind:
        m_picture.setWord(W::OtherKind, token.param, token.hasParam);
        break;
    case RtfWord::PictureWidth: m_picture.setWord(W::PicW, token.param, token.hasParam); break;
    case RtfWord::PictureHeight: m_picture.setWord(W::PicH, token.param, token.hasParam); break;
    case RtfWord::PictureGoalWidth:
        m_picture.setWord(W::GoalW, token.param, token.hasParam);
        break;
    case RtfWord::PictureGoalHeight:
        m_picture.setWord(W::GoalH, token.param, token.hasParam);
        break;
    case RtfWord::PictureScaleX: m_picture.setWord(W::ScaleX, token.param, token.hasParam); break;
    case RtfWord::PictureScaleY: m_picture.setWord(W::ScaleY, token.param, token.hasParam); break;
    default: break;
    }
}

// The \pict group has closed; the group around it gives the picture its place.
void RtfParser::finishPicture()
{
    if (!m_picture.kept()) {
        noteDropped(); // a kind the page does not keep, or data that is no picture
        return;
    }
    showMarker();
    if (!sink().appendPicture(m_picture.data(), m_picture.shownTwips(), state().chars,
                              state().para))
        noteDropped();
    m_picture.begin();
}

// A field's result follows its instruction: the result of HYPERLINK "address" is a link
// to that address. An address within the document (\l) stays plain text.
void RtfParser::beginFieldResult()
{
    static const QRegularExpression hyperlink(
        QStringLiteral("^\\s*HYPERLINK\\s+(?:\"([^\"]*)\"|([^\\s\"\\\\]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = hyperlink.match(m_fieldInstruction);
    if (!match.hasMatch()) {
        // The field's result stays as text; what it did is lost. A SHAPE field only frames
        // its result, a picture or a shape, which is read.
        static const QRegularExpression shape(QStringLiteral("^\\s*SHAPE\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
        if (!shape.match(m_fieldInstruction).hasMatch())
            noteDropped();
        m_fieldInstruction.clear();
        return;
    }
    m_fieldInstruction.clear();
    const QString address =
        decodedAddress(match.capturedView(1).isNull() ? match.captured(2) : match.captured(1));
    if (address.trimmed().isEmpty())
        return;
    auto it = m_linkIndex.constFind(address);
    if (it == m_linkIndex.constEnd()) {
        if (m_links.size() >= maxLinks)
            return;
        m_links.append(address);
        it = m_linkIndex.insert(address, int(m_links.size()));
    }
    state().chars.link = it.value();
}

// A shape or a drawing object: its place, size and look are not kept, only the text of its
// text box. Shapes in a group of shapes send their boxes where the group's would go.
void RtfParser::beginShape(QByteArrayView word)
{
    noteSkipped(word);
    RtfGroupState &s = state();
    if (showsText(s.destination)) {
        s.boxText = s.destination;
        s.destination = RtfDestination::Shape;
    } else if (s.destination != RtfDestination::Shape) {
        s.destination = RtfDestination::Skip;
    }
}

// A text box's paragraphs are shown at the box's anchor, as paragraphs of their own.
void RtfParser::beginTextBox(QByteArrayView word)
{
    noteSkipped(word);
    RtfGroupState &s = state();
    if (s.destination == RtfDestination::Shape) {
        s.destination = s.boxText;
    } else if (!showsText(s.destination)) {
        s.destination = RtfDestination::Skip;
        return;
    }
    if (sink().paragraphHasText())
        endParagraph();
    s.opensBox = true;
}

// The text after the box, the rest of its anchor's paragraph, starts a paragraph of its own.
void RtfParser::endTextBox()
{
    if (sink().paragraphHasText())
        endParagraph();
}

// A footnote or endnote: its marker at the anchor, its text in the list that ends the page.
// A note within a note, a header or any other place that is not shown stays out.
void RtfParser::beginNote(QByteArrayView word)
{
    noteSkipped(word);
    RtfGroupState &s = state();
    if (s.destination != RtfDestination::Body) {
        s.destination = RtfDestination::Skip;
        return;
    }
    for (const QChar c : RtfNoteList::marker(m_noteList.begin()))
        m_text.addChar(c.unicode());
    flushText();
    s.destination = RtfDestination::Note;
    // The anchor is often raised; the note's text is not.
    s.chars.vertical = 0;
}
