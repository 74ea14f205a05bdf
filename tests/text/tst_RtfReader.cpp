// What the reader makes of RTF: text, code pages, \u, destinations and formatting.
#include "RtfTestSupport.h"

#include <QTest>

class tst_RtfReader : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void codePages_data();
    void codePages();
    void unicode_data();
    void unicode();
    void textRuns_data();
    void textRuns();
    void destinations_data();
    void destinations();
    void destinationOnlyAtGroupStart_data();
    void destinationOnlyAtGroupStart();
    void textBoxes_data();
    void textBoxes();
    void notes_data();
    void notes();
    void characterFormat_data();
    void characterFormat();
    void runFormats_data();
    void runFormats();
    void paragraphFormat_data();
    void paragraphFormat();
    void plainTextCountsLineBreaks();
    void fontNameInItsCharset();
    void replacesContentAndHistory();
    void fixtures_data();
    void fixtures();
};

void tst_RtfReader::text_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("space ends a control word")
        << QByteArray(R"({\rtf1 a\b b\b0  c})") << QStringLiteral("ab c");
    QTest::newRow("parameters, negative too")
        << QByteArray(R"({\rtf1 x\fi-300 y\li120z})") << QStringLiteral("xyz");
    QTest::newRow("control symbols")
        << QByteArray(R"({\rtf1 a\\b\{c\}d\~e\-f\_g})")
        << QStringLiteral(u"a\\b{c}d\u00a0e\u00adf\u2011g");
    QTest::newRow("line and tab")
        << QByteArray(R"({\rtf1 a\line b\tab c})") << QStringLiteral(u"a\u2028b\tc");
    QTest::newRow("raw tab, CR and LF") << QByteArray("{\\rtf1 a\tb\r\nc}")
                                        << QStringLiteral("a\tbc");
    QTest::newRow("backslash newline is a paragraph") << QByteArray("{\\rtf1 a\\\nb}")
                                                      << QStringLiteral("a\nb");
    QTest::newRow("the final par adds no line")
        << QByteArray(R"({\rtf1 a\par b\par })") << QStringLiteral("a\nb");
    QTest::newRow("empty paragraphs")
        << QByteArray(R"({\rtf1 a\par\par\par b\par})") << QStringLiteral("a\n\n\nb");
    QTest::newRow("trailing empty line") << QByteArray(R"({\rtf1 a\par\par})")
                                         << QStringLiteral("a\n");
    QTest::newRow("leading empty line") << QByteArray(R"({\rtf1 \par a})")
                                        << QStringLiteral("\na");
    QTest::newRow("only a par") << QByteArray(R"({\rtf1 \par})") << QString();
    QTest::newRow("section and page breaks")
        << QByteArray(R"({\rtf1 a\sect b\par\page c})") << QStringLiteral("a\nb\nc");
    QTest::newRow("typographic symbols")
        << QByteArray(R"({\rtf1 \emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet})")
        << QStringLiteral(u"\u2014\u2013\u2018\u2019\u201c\u201d\u2022");
    QTest::newRow("hidden text") << QByteArray(R"({\rtf1 a{\v hidden}b})")
                                 << QStringLiteral("ab");
    QTest::newRow("unknown control words")
        << QByteArray(R"({\rtf1 \foo\bar12\baz-3 x\qux y})") << QStringLiteral("xy");
    QTest::newRow("binary data") << QByteArray("{\\rtf1 a\\bin4 {}\\\\b}")
                                 << QStringLiteral("ab");
    QTest::newRow("text after the last brace") << QByteArray(R"({\rtf1 a}b)")
                                               << QStringLiteral("a");
    QTest::newRow("no version number") << QByteArray(R"({\rtf\ansi a})") << QStringLiteral("a");
    QTest::newRow("list text kept") << QByteArray(R"({\rtf1 {\pntext 1.\tab}item})")
                                    << QStringLiteral("1.\titem");
    QTest::newRow("paragraph break inside a group")
        << QByteArray(R"({\rtf1 {a\par}b})") << QStringLiteral("a\nb");
}

void tst_RtfReader::text()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(readText(rtf), expected);
}

void tst_RtfReader::codePages_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    const auto font = [](int charset, const char *hex) {
        return QByteArray(R"({\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fcharset)") +
               QByteArray::number(charset) + " F;}}\\f0 " + hex + '}';
    };
    QTest::newRow("ansicpg1251") << QByteArray(R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8})")
                                 << QStringLiteral("При");
    QTest::newRow("upper-case hex") << QByteArray(R"({\rtf1\ansi\ansicpg1251 \'CF\'F0})")
                                    << QStringLiteral("Пр");
    QTest::newRow("raw 8-bit bytes") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \xcf\xf0}")
                                     << QStringLiteral("Пр");
    QTest::newRow("ansi without a code page") << QByteArray(R"({\rtf1\ansi \'e9})")
                                              << QStringLiteral("é");
    QTest::newRow("unknown ansicpg reads as Western") << QByteArray(R"({\rtf1\ansi\ansicpg12345 \'e9})")
                                                     << QStringLiteral("é");
    QTest::newRow("mac") << QByteArray(R"({\rtf1\mac \'8e})") << QStringLiteral("é");
    QTest::newRow("pc") << QByteArray(R"({\rtf1\pc \'82})") << QStringLiteral("é");
    QTest::newRow("fcharset 0 under ansicpg1251") << font(0, R"(\'e9)") << QStringLiteral("é");
    QTest::newRow("fcharset 1 is the document's") << font(1, R"(\'e9)") << QStringLiteral("й");
    QTest::newRow("fcharset 204 under ansicpg1252")
        << QByteArray(R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset204 F;}}\f0 \'cf})")
        << QStringLiteral("П");
    QTest::newRow("238 Central European") << font(238, R"(\'b9\'e8)") << QStringLiteral("ąč");
    QTest::newRow("161 Greek") << font(161, R"(\'e1\'e2)") << QStringLiteral("αβ");
    QTest::newRow("162 Turkish") << font(162, R"(\'fe\'f0)") << QStringLiteral("şğ");
    QTest::newRow("177 Hebrew") << font(177, R"(\'e0\'e1)") << QStringLiteral("אב");
    QTest::newRow("178 Arabic") << font(178, R"(\'c7\'e1)") << QStringLiteral("ال");
    QTest::newRow("186 Baltic") << font(186, R"(\'e0\'e8)") << QStringLiteral("ąč");
    QTest::newRow("222 Thai") << font(222, R"(\'a1\'a2)") << QStringLiteral("กข");
    QTest::newRow("128 Shift-JIS") << font(128, R"(\'82\'a0\'82\'a2)") << QStringLiteral("あい");
    QTest::newRow("128 Shift-JIS, trail byte as text") << font(128, R"(\'83e\'83X\'83g)")
                                                       << QStringLiteral("テスト");
    QTest::newRow("134 GBK") << font(134, R"(\'b0\'a1\'d6\'d0)") << QStringLiteral("啊中");
    QTest::newRow("136 Big5") << font(136, R"(\'a4\'40\'a4\'a4)") << QStringLiteral("一中");
    QTest::newRow("129 Korean") << font(129, R"(\'b0\'a1)") << QStringLiteral("가");
    QTest::newRow("cpg in the font table")
        << QByteArray(R"({\rtf1\ansi{\fonttbl{\f0\fcharset0\cpg1251 F;}}\f0 \'cf})")
        << QStringLiteral("П");
    QTest::newRow("fonts switch the code page")
        << QByteArray(R"({\rtf1\ansi\deff0{\fonttbl{\f0\fcharset204 A;}{\f1\fcharset238 B;}})"
                      R"(\'cf{\f1 \'cf}\'cf\f1 \'cf\plain \'cf})")
        << QStringLiteral("ПĎПĎП");
    QTest::newRow("old font table without groups")
        << QByteArray(R"({\rtf1\ansi{\fonttbl\f0\fcharset0 A;\f1\fcharset204 B;}\f1 \'cf})")
        << QStringLiteral("П");
    QTest::newRow("undeclared font falls back to the default")
        << QByteArray(R"({\rtf1\ansi\deff0{\fonttbl{\f0\fcharset204 A;}}\f99999 \'cf})")
        << QStringLiteral("П");
    // Raw double-byte text: the byte after a lead byte is its trail, even when it is one
    // RTF reads as syntax.
    QTest::newRow("128 raw, trail byte {") << font(128, "\x84\x7b!") << QStringLiteral("к!");
    QTest::newRow("128 raw, trail byte }") << font(128, "\x84\x7d!") << QStringLiteral("м!");
    QTest::newRow("128 raw, trail byte \\") << font(128, "\x83\x5c\x95\x5c\x8e\xa6")
                                           << QStringLiteral("ソ表示");
    QTest::newRow("134 raw, trail bytes") << font(134, "\x81\x5c\x81\x7b\x81\x7d")
                                          << QStringLiteral("乗亄亇");
    QTest::newRow("136 raw, trail bytes") << font(136, "\xa5\x5c\xb3\x5c\xa5\x7b")
                                          << QStringLiteral("功許叻");
    QTest::newRow("raw text in a skipped group keeps its braces")
        << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fcharset128 F;}}"
                      "{\\info{\\title \x83\x5c}}\\f0 x}")
        << QStringLiteral("x");
    // The Mac's Japanese page: Shift_JIS pairs, joined across \'hh escapes and raw bytes,
    // with the Mac's own single bytes, the JIS forms and Apple's numbered symbols.
    QTest::newRow("ansicpg10001 Mac Japanese")
        << QByteArray(R"({\rtf1\mac\ansicpg10001 \'93\'fa\'96\'7b\'8c\'ea\'83e\'fd\'fe\'ff\'80\'a0\'b1})")
        << QStringLiteral(u"日本語テ©™…\\\u00a0ｱ");
    QTest::newRow("10001: JIS forms where Windows takes look-alikes")
        << QByteArray(R"({\rtf1\ansicpg10001 \'81\'60\'81\'7c\'81\'91\'81\'ca})")
        << QStringLiteral(u"〜−¢¬");
    QTest::newRow("10001: Apple's row of numbered symbols, others unknown")
        << QByteArray(R"({\rtf1\ansicpg10001 \'85\'40\'85\'9f\'85\'db\'87\'40\'ed\'40})")
        << QStringLiteral(u"①Ⅰ⒜\ufffd\ufffd");
    QTest::newRow("10001 raw, trail byte \\")
        << QByteArray("{\\rtf1\\ansicpg10001 \x83\x5c\x95\x5c}") << QStringLiteral("ソ表");
    QTest::newRow("128 on a Mac file is the Mac's Japanese")
        << QByteArray(R"({\rtf1\mac\deff0{\fonttbl{\f0\fcharset128 Osaka;}}\f0 \'82\'a0\'fd})")
        << QStringLiteral("あ©");
    QTest::newRow("78 Mac Japanese")
        << QByteArray(R"({\rtf1\ansi\deff0{\fonttbl{\f0\fcharset78 Osaka;}}\f0 \'82\'a0\'fe})")
        << QStringLiteral("あ™");
    QTest::newRow("ansicpg10007 Mac Cyrillic") << QByteArray(R"({\rtf1\mac\ansicpg10007 \'8f\'ef})")
                                               << QStringLiteral("Пп");
    QTest::newRow("ansicpg10029 Mac Central European")
        << QByteArray(R"({\rtf1\mac\ansicpg10029 \'88\'8b})") << QStringLiteral("ąč");
    QTest::newRow("ansicpg10006 Mac Greek") << QByteArray(R"({\rtf1\mac\ansicpg10006 \'e1\'e2})")
                                            << QStringLiteral("αβ");
    QTest::newRow("ansicpg10081 Mac Turkish")
        << QByteArray(R"({\rtf1\mac\ansicpg10081 \'da\'db})") << QStringLiteral("Ğğ");
    QTest::newRow("2 Symbol") << font(2, R"(a\'b7 )") << QStringLiteral(u"\uf061\u2022 ");
}

void tst_RtfReader::codePages()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(readText(rtf), expected);
}

void tst_RtfReader::unicode_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("default skip of one") << QByteArray(R"({\rtf1 \u1055?\u1088?})")
                                         << QStringLiteral("Пр");
    QTest::newRow("uc0, no fallback") << QByteArray(R"({\rtf1\uc0 \u1055\u1088 x})")
                                      << QStringLiteral("Прx");
    // The count is in bytes, not in characters: both halves of the one Shift-JIS character are
    // skipped.
    QTest::newRow("uc2 with a two-byte fallback")
        << QByteArray(R"({\rtf1\uc2 \u12354\'82\'a0x})") << QStringLiteral("あx");
    QTest::newRow("hex fallback counts one") << QByteArray(R"({\rtf1 \u1055\'cfx})")
                                             << QStringLiteral("Пx");
    // The escape counts as one and the letter a as the second, so b is the first character that
    // stays.
    QTest::newRow("hex then a text byte under uc2") << QByteArray(R"({\rtf1\uc2 \u1055\'cfab})")
                                                   << QStringLiteral("Пb");
    // The malformed \' is dropped without being counted. The skip then takes the first z, which
    // leaves zx.
    QTest::newRow("a broken hex escape is no fallback")
        << QByteArray(R"({\rtf1 \u1055\'zzx})") << QStringLiteral("Пzx");
    QTest::newRow("the skip eats text bytes") << QByteArray(R"({\rtf1\uc2 \u1055abc})")
                                              << QStringLiteral("Пc");
    QTest::newRow("the skip stops at a brace") << QByteArray(R"({\rtf1\uc3 \u1055{a}b})")
                                               << QStringLiteral("Пab");
    // The \tab is itself the fallback, so no tab appears.
    QTest::newRow("a control word counts one") << QByteArray(R"({\rtf1 \u1055\tab x})")
                                               << QStringLiteral("Пx");
    QTest::newRow("uc is kept per group") << QByteArray(R"({\rtf1{\uc2 \u1055??}\u1088?})")
                                          << QStringLiteral("Пр");
    QTest::newRow("negative uc skips nothing") << QByteArray(R"({\rtf1\uc-5 \u1055x})")
                                               << QStringLiteral("Пx");
    // RTF numbers are signed 16-bit, so units above 32767 come as negatives: -1279 + 65536 is
    // 64257, which is U+FB01.
    QTest::newRow("negative N above 32767") << QByteArray(R"({\rtf1 \u-1279?})")
                                            << QStringLiteral(u"\ufb01");
    // The two units are D83D and DE00, which combine to U+1F600. The fallback skipped between them
    // must not break up the pair.
    QTest::newRow("surrogate pair") << QByteArray(R"({\rtf1 \u-10179?\u-8704?!})")
                                    << QStringLiteral(u"\U0001F600!");
    QTest::newRow("lone high surrogate") << QByteArray(R"({\rtf1 \u-10179?x})")
                                         << QStringLiteral(u"\ufffdx");
    // A high surrogate is held back until its partner comes, so the end of the document has to
    // release it as U+FFFD.
    QTest::newRow("lone high surrogate at the end") << QByteArray(R"({\rtf1 x\u-10179?})")
                                                    << QStringLiteral(u"x\ufffd");
    QTest::newRow("lone low surrogate") << QByteArray(R"({\rtf1 \u-8704?x})")
                                        << QStringLiteral(u"\ufffdx");
    QTest::newRow("u0 is dropped") << QByteArray(R"({\rtf1 a\u0?b})") << QStringLiteral("ab");
    // A number outside the range gives no character, but its fallback is still skipped; otherwise
    // the question marks would show.
    QTest::newRow("out of range") << QByteArray(R"({\rtf1 a\u99999999?b\u-70000?c})")
                                  << QStringLiteral("abc");
    QTest::newRow("Unicode text after a \\u") << QByteArray(R"({\rtf1 \u1055?\'e9})")
                                              << QStringLiteral("Пé");
}

void tst_RtfReader::unicode()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(readText(rtf), expected);
}

// Text and \'hh are taken in runs, and a string of \uN in one loop: where a run ends or a
// fallback reaches past it, the text is what a token at a time would give.
void tst_RtfReader::textRuns_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");
    const QByteArray head = R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset204 Arial;})"
                            R"({\f1\fcharset0 Times;}{\f2\fcharset128 Gothic;}})";

    QTest::newRow("hex at the end of a cut file") << head + R"(ab\'cf\'f0)"
                                                  << QStringLiteral("abПр");
    QTest::newRow("line ends inside a run") << head + "a\r\n\\'cf\r\nb}"
                                            << QStringLiteral("aПb");
    QTest::newRow("the code page changes with the font")
        << head + R"(\'cf{\f1 \'cf}\'cf})" << QStringLiteral(u"П\u00cfП");
    QTest::newRow("a double-byte run after a single-byte one")
        << head + R"(\'cf{\f2 \'82\'a0}\'cf})" << QStringLiteral(u"П\u3042П");
    QTest::newRow("a raw trail byte that is a backslash")
        << head + R"(\'cf{\f2 )" + "\x83" + R"(\}x})" << QStringLiteral(u"П\u30bdx");
    QTest::newRow("more hex than a batch")
        << head + QByteArray(R"(\'cf)").repeated(300) + "}" << QString(300, u'П');
    QTest::newRow("a lone high surrogate before a run")
        << head + R"(\u-10179?\'cf})" << QStringLiteral(u"\ufffdП");
    QTest::newRow("a surrogate pair in a string of \\u")
        << head + R"(\u1055?\u-10179?\u-8704?\u1088?})" << QStringLiteral(u"П\U0001F600р");
    QTest::newRow("a space after the delimiter is the fallback")
        << head + R"(\u1055  x})" << QStringLiteral("Пx");
    QTest::newRow("a \\u inside another's fallback")
        << head + R"(\uc2 \u1055\'cf\u1088??x})" << QStringLiteral("П??x");
    QTest::newRow("a string of \\u ends at a brace")
        << head + R"({\u1055?\u1088?}{\uc0 \u1080\u1074})" << QStringLiteral("Прив");
    QTest::newRow("\\u then \\'hh text in one run")
        << head + R"(\u1055?\'f0\u1080?\'e2)" << QStringLiteral("Прив");
}

void tst_RtfReader::textRuns()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(readText(rtf), expected);
}

void tst_RtfReader::destinations_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("font and colour tables")
        << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}x})")
        << QStringLiteral("x");
    QTest::newRow("style sheet") << QByteArray(R"({\rtf1{\stylesheet{\s0 Normal;}}x})")
                                 << QStringLiteral("x");
    QTest::newRow("info") << QByteArray(R"({\rtf1{\info{\title T}{\author A}}x})")
                          << QStringLiteral("x");
    QTest::newRow("picture") << QByteArray(R"({\rtf1 a{\pict\wmetafile8 0102abcd}b})")
                             << QStringLiteral("ab");
    // The embedded data is dropped and the result group is kept, with the picture inside it
    // skipped on its own account.
    QTest::newRow("object keeps its result")
        << QByteArray(R"({\rtf1 {\object\objemb{\*\objclass P}{\*\objdata 0102}{\result {\pict 00}R}}})")
        << QStringLiteral("R");
    // The \par in the header must not break a paragraph of the page either.
    QTest::newRow("headers and footers")
        << QByteArray(R"({\rtf1{\header H\par}{\footerl F}{\headerf G}x{\footer F}})")
        << QStringLiteral("x");
    QTest::newRow("field result kept")
        << QByteArray(R"({\rtf1 {\field{\*\fldinst {HYPERLINK "http://x"}}{\fldrslt {link}}}})")
        << QStringLiteral("link");
    QTest::newRow("field instruction without star")
        << QByteArray(R"({\rtf1 {\field{\fldinst PAGE}{\fldrslt 1}}})") << QStringLiteral("1");
    // Everything down to the matching brace is skipped, nested groups and their \par included, and
    // text resumes right after it.
    QTest::newRow("ignorable destination with nested groups")
        << QByteArray(R"({\rtf1 {\*\unknown a{b\par{c}}\par d}e})") << QStringLiteral("e");
    // \* marks a group as ignorable at its start alone. Here it comes after text, so \foo is one
    // unknown word and b stays.
    QTest::newRow("star in the middle of a group is ignored")
        << QByteArray(R"({\rtf1 {a\*\foo b}})") << QStringLiteral("ab");
    QTest::newRow("Unicode alternative of upr")
        << QByteArray(R"({\rtf1 {\upr{ansi}{\*\ud{uni}}}})") << QStringLiteral("uni");
    QTest::newRow("generator") << QByteArray(R"({\rtf1{\*\generator Riched20 10.0;}x})")
                               << QStringLiteral("x");
}

void tst_RtfReader::destinations()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(readText(rtf), expected);
}

// A destination's word anywhere but first in its group is an unknown word, skipped alone.
void tst_RtfReader::destinationOnlyAtGroupStart_data()
{
    QTest::addColumn<QByteArray>("word");
    // These are words that open a destination when they come first in a group. The word doubles as
    // the row's name, so a failure tells which one was misread.
    for (const char *word :
         {"shp", "shpgrp", "shpinst", "shptxt", "txbxcontent", "do", "dptxbxtext", "shprslt",
          "shppict", "nonshppict", "footnote", "annotation", "header", "footerr", "info",
          "title", "stylesheet", "fonttbl", "colortbl", "pict", "object", "result", "field",
          "fldinst", "fldrslt", "upr", "ud", "comment", "xe", "tc", "pn", "ftnsep"})
        QTest::newRow(word) << QByteArray(word);
}

void tst_RtfReader::destinationOnlyAtGroupStart()
{
    QFETCH(QByteArray, word);
    const QString expected = QStringLiteral("before after\nnext para");
    // Were the word taken for a destination, the rest of the group would go with it: the text here
    // and, in the second form, the end of the bold group. The later paragraph shows that reading
    // went on normally.
    QCOMPARE(readText("{\\rtf1 before \\" + word + " after\\par next para\\par}"), expected);
    QCOMPARE(readText("{\\rtf1 {\\b before \\" + word + " after}\\par next para\\par}"),
             expected);
}

// A text box's paragraphs show at the box's anchor, each a paragraph of its own; the copy
// a shape keeps for older readers (\shprslt) does not show twice.
void tst_RtfReader::textBoxes_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    // The anchor sits in the middle of a paragraph, which is split around the box: before, the two
    // paragraphs of the box, then after.
    QTest::newRow("shape in a paragraph")
        << QByteArray(R"({\rtf1 before{\shp{\*\shpinst\shpleft0{\sp{\sn shapeType}{\sv 202}})"
                      R"({\shptxt \pard\plain in the box\par second\par}})"
                      R"({\shprslt{\*\do\dobxcolumn{\dptxbxtext\pard\plain copy\par}}}})"
                      R"(after\par next})")
        << QStringLiteral("before\nin the box\nsecond\nafter\nnext");
    // With the anchor at the start of a paragraph there is nothing to split off, so no empty line
    // may come before the box.
    QTest::newRow("shape first in its paragraph")
        << QByteArray(R"({\rtf1 a\par{\shp{\*\shpinst{\shptxt box\par}}}b})")
        << QStringLiteral("a\nbox\nb");
    QTest::newRow("box text without a final par")
        << QByteArray(R"({\rtf1 a{\shp{\*\shpinst{\shptxt box}}}b})")
        << QStringLiteral("a\nbox\nb");
    // The box's text is hidden, and the b after it shows that \v ended with the box. The box still
    // separates a from b.
    QTest::newRow("box formatting stays in the box")
        << QByteArray(R"({\rtf1 a{\shp{\*\shpinst{\shptxt \v box}}}b})")
        << QStringLiteral("a\nb");
    // With no \shptxt there is no box to show, so the paragraph is not split. The fallback is not
    // used in its place, and the picture in the shape's property stays out too.
    QTest::newRow("shape without text")
        << QByteArray(R"({\rtf1 a{\shp{\*\shpinst{\sp{\sn pib}{\sv {\pict\pngblip 00}}}})"
                      R"({\shprslt fallback}}b})")
        << QStringLiteral("ab");
    // In the raw string the doubled backslash is a literal one, so the star after it belongs to
    // the field's instruction and does not mark an ignorable group.
    QTest::newRow("shape in a SHAPE field's result")
        << QByteArray(R"({\rtf1 a{\field{\*\fldinst SHAPE \\* MERGEFORMAT})"
                      R"({\fldrslt {\shp{\*\shpinst{\shptxt in field\par}}}}}b})")
        << QStringLiteral("a\nin field\nb");
    // Shapes nest inside the group's own instructions, and each box becomes a paragraph in file
    // order. The fallback of the whole group is dropped like that of a single shape.
    QTest::newRow("group of shapes")
        << QByteArray(R"({\rtf1 {\shpgrp{\*\shpinst{\shp{\*\shpinst{\shptxt one\par}}})"
                      R"({\shp{\*\shpinst{\shptxt two\par}}}}{\shprslt x}}z})")
        << QStringLiteral("one\ntwo\nz");
    QTest::newRow("txbxcontent")
        << QByteArray(R"({\rtf1 a{\*\txbxcontent boxed\par}b})") << QStringLiteral("a\nboxed\nb");
    // The same kind of drawing object that is dropped inside \shprslt in the first row is shown
    // when it stands by itself.
    QTest::newRow("old drawing object")
        << QByteArray(R"({\rtf1 a{\*\do\dobxcolumn\dptxbx{\dptxbxtext\pard old box\par})"
                      R"(\dpx0\dpy0\dpxsize300}b})")
        << QStringLiteral("a\nold box\nb");
    QTest::newRow("box in a header stays out")
        << QByteArray(R"({\rtf1 {\header {\shp{\*\shpinst{\shptxt H}}}}x})") << QStringLiteral("x");
    // Box text counts inside \shpinst. Here it is under an unknown ignorable group, so it is
    // skipped and the line is not split.
    QTest::newRow("box text outside a shape's instructions")
        << QByteArray(R"({\rtf1 a{\shp{\*\shpinst x}{\*\unknown{\shptxt y}}}b})")
        << QStringLiteral("ab");
}

void tst_RtfReader::textBoxes()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(readText(rtf), expected);
}

// Footnotes and endnotes: "[n]" at the anchor, "[n] text" in a list that ends the page.
// Headers, footers and comments stay out of the page.
void tst_RtfReader::notes_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    // \chftn stands for the automatic number at the anchor and again in the note. It gives no text
    // of its own, since the reader writes the number, and the note's leading space does not double
    // the one after the bracket.
    QTest::newRow("footnote as office suites write it")
        << QByteArray(R"({\rtf1 a{\super\chftn{\footnote\pard\plain{\super\chftn} note.}}b\par})")
        << QStringLiteral("a[1]b\n[1] note.");
    // Endnotes, marked by \ftnalt, share one sequence with footnotes, numbered in the order of
    // their anchors across paragraphs.
    QTest::newRow("footnotes and endnotes numbered in turn")
        << QByteArray(R"({\rtf1 a{\footnote one}b{\*\footnote\ftnalt two}c\par d{\footnote 3}})")
        << QStringLiteral("a[1]b[2]c\nd[3]\n[1] one\n[2] two\n[3] 3");
    // Empty paragraphs at both ends of the note are dropped, while the break between p1 and p2
    // stays.
    QTest::newRow("note of several paragraphs")
        << QByteArray(R"({\rtf1 a{\footnote\pard\par p1\par p2\par\par}\par b\par})")
        << QStringLiteral("a[1]\nb\n[1] p1\np2");
    // The anchor keeps its number, so the list needs a line for it even with no text, and then
    // without a trailing space.
    QTest::newRow("empty note") << QByteArray(R"({\rtf1 a{\footnote}b})")
                                << QStringLiteral("a[1]b\n[1]");
    // Notes inside a header or a comment must not take a number or reach the list, as their
    // anchors are not on the page.
    QTest::newRow("header, footer and comment stay out")
        << QByteArray(R"({\rtf1 {\header H{\footnote h}}x{\footerr F}{\*\atnid A}\chatn)"
                      R"({\*\annotation\pard comment{\footnote c}}y})")
        << QStringLiteral("xy");
    // The number shows inside the box, but the note goes to the list at the end of the page and
    // not to the end of the box.
    QTest::newRow("note in a text box")
        << QByteArray(R"({\rtf1 a{\shp{\*\shpinst{\shptxt b{\footnote n}\par}}}c})")
        << QStringLiteral("a\nb[1]\nc\n[1] n");
    QTest::newRow("text box in a note")
        << QByteArray(R"({\rtf1 a{\footnote n{\shp{\*\shpinst{\shptxt box}}}}b})")
        << QStringLiteral("a[1]b\n[1] n\nbox");
    QTest::newRow("note within a note stays out")
        << QByteArray(R"({\rtf1 a{\footnote n{\footnote m}}})") << QStringLiteral("a[1]\n[1] n");
    // The input ends with groups still open; the text gathered so far must still reach the list.
    QTest::newRow("note never closed") << QByteArray(R"({\rtf1 a{\footnote tail)")
                                       << QStringLiteral("a[1]\n[1] tail");
}

void tst_RtfReader::notes()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(readText(rtf), expected);
}

void tst_RtfReader::characterFormat_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");

    // With no size given, text is 12 points, RTF's default of 24 half-points. In the expected
    // strings, letters after the size are the styles, and fg and bg are the text and background
    // colours.
    QTest::newRow("defaults") << QByteArray("x") << QStringLiteral("Arial 12");
    QTest::newRow("bold") << QByteArray(R"(\b x)") << QStringLiteral("Arial 12 b");
    QTest::newRow("bold off") << QByteArray(R"(\b\b0 x)") << QStringLiteral("Arial 12");
    QTest::newRow("italic") << QByteArray(R"(\i x)") << QStringLiteral("Arial 12 i");
    QTest::newRow("underline") << QByteArray(R"(\ul x)") << QStringLiteral("Arial 12 u");
    QTest::newRow("ulnone") << QByteArray(R"(\ul\ulnone x)") << QStringLiteral("Arial 12");
    QTest::newRow("ul0") << QByteArray(R"(\ul\ul0 x)") << QStringLiteral("Arial 12");
    QTest::newRow("double underline") << QByteArray(R"(\uldb x)") << QStringLiteral("Arial 12 u");
    QTest::newRow("strike") << QByteArray(R"(\strike x)") << QStringLiteral("Arial 12 s");
    QTest::newRow("double strike") << QByteArray(R"(\striked1 x)")
                                   << QStringLiteral("Arial 12 s");
    QTest::newRow("group restores") << QByteArray(R"({\b\i a}x)") << QStringLiteral("Arial 12");
    // \fs counts half-points, so 17 is 8.5 points.
    QTest::newRow("font and half-point size") << QByteArray(R"(\f1\fs17 x)")
                                              << QStringLiteral("Courier New 8.5");
    // The colour table opens with an empty entry, number 0, which is the automatic colour. Red is
    // therefore 1 and blue 2.
    QTest::newRow("text colour") << QByteArray(R"(\cf1 x)")
                                 << QStringLiteral("Arial 12 fg#ff0000");
    QTest::newRow("highlight") << QByteArray(R"(\highlight2 x)")
                               << QStringLiteral("Arial 12 bg#0000ff");
    QTest::newRow("cb") << QByteArray(R"(\cb2 x)") << QStringLiteral("Arial 12 bg#0000ff");
    QTest::newRow("chcbpat") << QByteArray(R"(\chcbpat1 x)")
                             << QStringLiteral("Arial 12 bg#ff0000");
    // Going back to colour 0 removes the text colour rather than setting it to black.
    QTest::newRow("automatic colour") << QByteArray(R"(\cf1\cf0 x)") << QStringLiteral("Arial 12");
    // The format of the last character is what gets compared, so the x shows that a negative index
    // gives no colour; the y before it must merely not upset the reading.
    QTest::newRow("colour index out of range") << QByteArray(R"(\cf9 y\cf-1 x)")
                                               << QStringLiteral("Arial 12");
    QTest::newRow("undeclared font") << QByteArray(R"(\f99999 x)") << QStringLiteral("Arial 12");
    QTest::newRow("plain") << QByteArray(R"(\b\i\ul\f1\fs40\cf1\highlight2\plain x)")
                           << QStringLiteral("Arial 12");
    QTest::newRow("superscript") << QByteArray(R"(\super x)") << QStringLiteral("Arial 12 sup");
    QTest::newRow("subscript") << QByteArray(R"(\sub x)") << QStringLiteral("Arial 12 sub");
    QTest::newRow("nosupersub") << QByteArray(R"(\sub\nosupersub x)")
                                << QStringLiteral("Arial 12");
    // A size of zero cannot be shown, so the text keeps 12 points.
    QTest::newRow("size zero") << QByteArray(R"(\fs0 x)") << QStringLiteral("Arial 12");
    // The number does not fit in 32 bits, so it has to be limited while it is read, not after a
    // conversion that would wrap.
    QTest::newRow("size held at Word's largest") << QByteArray(R"(\fs99999999999 x)")
                                                 << QStringLiteral("Arial 1638");
}

void tst_RtfReader::characterFormat()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    QTextDocument document;
    RtfReader::read(R"({\rtf1\ansi\deff0{\fonttbl{\f0\fnil Arial;}{\f1\fmodern Courier New;}})"
                    R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})" +
                        body + '}',
                    &document);
    const QString text = contents(document);
    // The format is looked up at the last character, so this confirms that it is the x the row is
    // about.
    QVERIFY(text.endsWith(u'x'));
    QCOMPARE(describe(formatAt(document, int(text.size()) - 1)), expected);
}

// Formats are built once per distinct state and shared between runs: each run still gets
// its own, equal neighbours become one fragment, and a table read after some text changes
// the formats of the text after it.
void tst_RtfReader::runFormats_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("fragments"); // "text: format" per fragment

    QTest::newRow("alternating per character")
        << QByteArray(R"(\b a\b0\i b\i0\b c\b0 d)")
        << QStringList{"a: Arial 12 b", "b: Arial 12 i", "c: Arial 12 b", "d: Arial 12"};
    // The three letters come from two groups and a plain \b. Their formats are equal, so they have
    // to end up as one fragment.
    QTest::newRow("equal neighbours merge")
        << QByteArray(R"({\b a}{\b b}\b c\b0 d)")
        << QStringList{"abc: Arial 12 b", "d: Arial 12"};
    QTest::newRow("a format back after others")
        << QByteArray(R"(\cf1 a\cf2 b\cf0\fs40 c\fs24\cf1 d)")
        << QStringList{"a: Arial 12 fg#ff0000", "b: Arial 12 fg#0000ff", "c: Arial 20",
                       "d: Arial 12 fg#ff0000"};
    // The second table redefines font 0. Text already read keeps Arial, while later text in the
    // same font number gets Times, so a format cached by font number has to be rebuilt.
    QTest::newRow("font table after text")
        << QByteArray(R"(a\par{\fonttbl{\f0\fnil Times;}}b)")
        << QStringList{"a: Arial 12", "b: Times 12"};
    // Colour 3 does not exist when a is read, so a has no colour. The later table adds to the
    // first, whose entries are 0 to 2, so its green becomes number 3 and the \cf3 still in force
    // now finds it.
    QTest::newRow("colour table after text")
        << QByteArray(R"(\cf3 a\par{\colortbl\red0\green128\blue0;}b)")
        << QStringList{"a: Arial 12", "b: Arial 12 fg#008000"};
}

void tst_RtfReader::runFormats()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, fragments);
    QTextDocument document;
    RtfReader::read(R"({\rtf1\ansi\deff0{\fonttbl{\f0\fnil Arial;}})"
                    R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})" +
                        body + '}',
                    &document);
    QStringList seen;
    // Goes through the document fragment by fragment, so the list shows where runs were split or
    // joined as well as their formats.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            seen << it.fragment().text() + QStringLiteral(": ") +
                        describe(it.fragment().charFormat());
    }
    QCOMPARE(seen, fragments);
}

void tst_RtfReader::paragraphFormat_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("expected");

    QTest::newRow("left") << QByteArray(R"({\rtf1 \ql a})") << 0 << QStringLiteral("l");
    QTest::newRow("centre") << QByteArray(R"({\rtf1 \qc a\par})") << 0 << QStringLiteral("c");
    QTest::newRow("right") << QByteArray(R"({\rtf1 \qr a})") << 0 << QStringLiteral("r");
    QTest::newRow("justified") << QByteArray(R"({\rtf1 \qj a})") << 0 << QStringLiteral("j");
    // Distributed text has no alignment of its own here and is treated as justified.
    QTest::newRow("distributed") << QByteArray(R"({\rtf1 \qd a})") << 0 << QStringLiteral("j");
    // Distances are compared in twips, as they stand in the RTF.
    QTest::newRow("indents and spacing")
        << QByteArray(R"({\rtf1 \li720\ri360\fi-360\sb120\sa240 a})") << 0
        << QStringLiteral("l li720 ri360 fi-360 sb120 sa240");
    // A paragraph's format is settled when its \par is reached, so \qc applies although it comes
    // after the text.
    QTest::newRow("set before par applies to its paragraph")
        << QByteArray(R"({\rtf1 a\qc\par b})") << 0 << QStringLiteral("c");
    QTest::newRow("pard resets") << QByteArray(R"({\rtf1 \qc\li100 a\par\pard b})") << 1
                                 << QStringLiteral("l");
    QTest::newRow("carried to the next paragraph") << QByteArray(R"({\rtf1 \qr a\par b})") << 1
                                                   << QStringLiteral("r");
    // The paragraph ended inside the group and keeps its centring; b belongs to a new paragraph,
    // with the format from before the group.
    QTest::newRow("group restores") << QByteArray(R"({\rtf1 {\qc a\par}b})") << 1
                                    << QStringLiteral("l");
    QTest::newRow("empty paragraph") << QByteArray(R"({\rtf1 \qc\par a})") << 0
                                     << QStringLiteral("c");
    // 22 inches at 1440 twips each is 31680. The limit holds in both directions, so a negative
    // first-line indent keeps its sign.
    QTest::newRow("huge indent held at 22 inches")
        << QByteArray(R"({\rtf1 \li99999999999\fi-99999999999 a})") << 0
        << QStringLiteral("l li31680 fi-31680");
}

void tst_RtfReader::paragraphFormat()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, block);
    QFETCH(QString, expected);
    QTextDocument document;
    RtfReader::read(rtf, &document);
    // An out-of-range number gives an invalid block whose default format could match by chance, so
    // the block is checked first.
    QVERIFY(document.findBlockByNumber(block).isValid());
    QCOMPARE(describe(document.findBlockByNumber(block).blockFormat()), expected);
}

// The page properties dialog and find and replace take the plain text: every line
// break counts as one character.
void tst_RtfReader::plainTextCountsLineBreaks()
{
    QTextDocument document;
    RtfReader::read(R"({\rtf1 ab\line c\par\par d\tab e\par})", &document);
    // toPlainText() turns both U+2028 and paragraph ends into newlines. That makes nine
    // characters: five letters, a tab and three newlines, with none for the final \par.
    QCOMPARE(document.toPlainText(), QStringLiteral("ab\nc\n\nd\te"));
    QCOMPARE(document.toPlainText().size(), 9);
}

void tst_RtfReader::fontNameInItsCharset()
{
    QTextDocument document;
    // Font names are decoded with the charset of their own entry: \'82\'6c is a full-width M in
    // Shift-JIS. In the third name \'3b is a semicolon that belongs to the name, while the bare
    // one after it ends the entry. The Symbol font's name stays in plain letters, although text
    // set in it maps to the private use area.
    RtfReader::read(R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset128 \'82\'6c\'82\'72 Gothic;})"
                    R"({\f1\fcharset204 \'d8\'f0\'e8\'f4\'f2;}{\f2 Semi\'3bcolon;})"
                    R"({\f3\fcharset2 Symbol;}})"
                    R"(\f0 a\f1 b\f2 c\f3 d})",
                    &document);
    QCOMPARE(describe(formatAt(document, 0)), QStringLiteral(u"ＭＳ Gothic 12"));
    QCOMPARE(describe(formatAt(document, 1)), QStringLiteral(u"Шрифт 12"));
    QCOMPARE(describe(formatAt(document, 2)), QStringLiteral(u"Semi;colon 12"));
    QCOMPARE(describe(formatAt(document, 3)), QStringLiteral(u"Symbol 12"));
}

void tst_RtfReader::replacesContentAndHistory()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("old\ntext"));
    // setPlainText() clears the undo history, so a separate edit is needed to give the reader
    // something to discard.
    QTextCursor(&document).insertText(QStringLiteral("more "));
    QVERIFY(document.isUndoAvailable());
    RtfReader::read(R"({\rtf1 new})", &document);
    QCOMPARE(contents(document), QStringLiteral("new"));
    QVERIFY(!document.isUndoAvailable());
    // The old steps are gone but recording is still on, so edits made after loading can be undone.
    QVERIFY(document.isUndoRedoEnabled());
    QVERIFY(!document.isModified());
}

void tst_RtfReader::fixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("probe");
    QTest::addColumn<QString>("probeFormat");

    QTest::newRow("Windows rich edit control")
        << "richedit-simple.rtf"
        << QStringLiteral("Привет, мир!\nВторая строка\n\nСписок покупок:\n\t- хлеб\n\t- молоко 2,5%")
        << 0 << QStringLiteral("MS Sans Serif 8.5");
    QTest::newRow("Windows rich edit control, formatted")
        << "richedit-rich.rtf"
        << QStringLiteral("Заметки\nВажно: позвонить (495) 123-45-67\n"
                          "Курсив, подчёркнуто, зачёркнуто\nααα €☃")
        << 0 << QStringLiteral("Tahoma 14 b fg#ff0000");
    QTest::newRow("WordPad")
        << "wordpad.rtf"
        << QStringLiteral(u"Дела на неделю\n\u2022 купить билеты\n\u2022 отправить письмо\n"
                          "Важно: не забыть")
        << 51 << QStringLiteral("Calibri 11 b");
    QTest::newRow("LibreOffice")
        << "libreoffice.rtf"
        << QStringLiteral("Первая строка: курсив и красный\nЖирный по центру\n中文 Ελληνικά 😀")
        << 24 << QStringLiteral("Liberation Serif 12 fg#ff0000");
    QTest::newRow("Word")
        << "word.rtf"
        << QStringLiteral("Отчёт за март\nДокумент № 5, см. сайт.\n[Статья|Сумма/"
                          "Аренда|12 000]\nКонец.")
        << 0 << QStringLiteral("Calibri 16 b");
}

void tst_RtfReader::fixtures()
{
    QFETCH(QString, file);
    QFETCH(QString, expected);
    QFETCH(int, probe);
    QFETCH(QString, probeFormat);
    QFile f(QStringLiteral(RTF_FIXTURES "/") + file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QTextDocument document;
    RtfReader::read(f.readAll(), &document);
    QCOMPARE(structure(document), expected);
    QCOMPARE(describe(formatAt(document, probe)), probeFormat);
}

QTEST_MAIN(tst_RtfReader)
#include "tst_RtfReader.moc"
