#include "text/RtfTokenizer.h"

#include <QTest>

// The tokens of RTF bytes, written out: text runs, groups, words with their parameters,
// symbols, hex bytes and binary data.
class TestRtfTokenizer : public QObject
{
    Q_OBJECT
private slots:
    void tokens_data();
    void tokens();
};

namespace {

QString describe(const QByteArray &rtf)
{
    QStringList out;
    RtfTokenizer tokenizer(rtf);
    for (RtfToken t = tokenizer.next(); t.type != RtfToken::End; t = tokenizer.next()) {
        switch (t.type) {
        case RtfToken::GroupStart:
            out << QStringLiteral("{");
            break;
        case RtfToken::GroupEnd:
            out << QStringLiteral("}");
            break;
        case RtfToken::ControlWord:
            out << QStringLiteral("W(%1%2)")
                       .arg(QString::fromLatin1(t.word.toByteArray()),
                            t.hasParam ? QStringLiteral(",%1").arg(t.param) : QString());
            break;
        case RtfToken::ControlSymbol:
            out << QStringLiteral("S(%1)").arg(QLatin1Char(t.symbol));
            break;
        case RtfToken::HexByte:
            out << QStringLiteral("H(%1)").arg(int(t.byte), 2, 16, QLatin1Char('0'));
            break;
        case RtfToken::Text:
            out << QStringLiteral("T(%1)").arg(QString::fromLatin1(t.data.toByteArray()));
            break;
        case RtfToken::Binary:
            out << QStringLiteral("B(%1)").arg(QString::fromLatin1(t.data.toByteArray()));
            break;
        case RtfToken::End:
            break;
        }
    }
    return out.join(QLatin1Char(' '));
}

} // namespace

void TestRtfTokenizer::tokens_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("tokens");
    QTest::newRow("text and groups") << QByteArray("{ab c}d") << "{ T(ab c) } T(d)";
    QTest::newRow("line ends end runs") << QByteArray("ab\r\ncd") << "T(ab) T(cd)";
    QTest::newRow("word, parameter, space eaten")
        << QByteArray("\\fs24 x\\b\\i0 y") << "W(fs,24) T(x) W(b) W(i,0) T(y)";
    QTest::newRow("negative parameter") << QByteArray("\\li-360 x") << "W(li,-360) T(x)";
    QTest::newRow("hex bytes, either case") << QByteArray("\\'e0\\'C1z") << "H(e0) H(c1) T(z)";
    QTest::newRow("hex at the very end") << QByteArray("a\\'ff") << "T(a) H(ff)";
    QTest::newRow("bad hex digit dropped") << QByteArray("\\'zzq") << "T(zzq)";
    QTest::newRow("one hex digit dropped") << QByteArray("\\'e") << "";
    QTest::newRow("one hex digit, then text") << QByteArray("\\'eg") << "T(g)";
    QTest::newRow("symbols") << QByteArray("\\~\\{\\\\") << "S(~) S({) S(\\)";
    QTest::newRow("binary data") << QByteArray("\\bin3 {}\\x") << "B({}\\) T(x)";
    QTest::newRow("binary past the end") << QByteArray("\\bin99 ab") << "B(ab)";
}

void TestRtfTokenizer::tokens()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, tokens);
    QCOMPARE(describe(rtf), tokens);
}

QTEST_GUILESS_MAIN(TestRtfTokenizer)
#include "tst_rtftokenizer.moc"
