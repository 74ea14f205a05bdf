#include "text/RtfTokenizer.h"

#include <QTest>

#include <climits>

// The tokens of RTF bytes, written out: text runs, groups, words with their parameters,
// symbols, hex bytes and binary data.
class TestRtfTokenizer : public QObject
{
    Q_OBJECT
private slots:
    void tokens_data();
    void tokens();
    void textBytes_data();
    void textBytes();
    void unicode_data();
    void unicode();
};

namespace {

QString describeRest(RtfTokenizer &tokenizer)
{
    QStringList out;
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

QString describe(const QByteArray &rtf)
{
    RtfTokenizer tokenizer(rtf);
    return describeRest(tokenizer);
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

// A run of text taken in one go: the bytes it stands for, and what the tokens go on with.
void TestRtfTokenizer::textBytes_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("rest");
    QTest::newRow("text and hex up to a word")
        << QByteArray("ab\\'e9\\'C1c d\\par x") << QByteArray("ab\xe9\xc1" "c d") << "W(par) T(x)";
    QTest::newRow("line ends and NUL passed over")
        << QByteArray("a\r\n\\'e9\n") + '\0' + "b}" << QByteArray("a\xe9" "b") << "}";
    QTest::newRow("up to a brace") << QByteArray("ab{c") << QByteArray("ab") << "{ T(c)";
    QTest::newRow("up to a symbol") << QByteArray("a\\\\b") << QByteArray("a") << "S(\\) T(b)";
    QTest::newRow("hex at the very end") << QByteArray("a\\'ff") << QByteArray("a\xff") << "";
    QTest::newRow("one hex digit at the end") << QByteArray("a\\'f") << QByteArray("a") << "";
    QTest::newRow("a bad hex escape stops the run")
        << QByteArray("a\\'zzq") << QByteArray("a") << "T(zzq)";
    QTest::newRow("more hex than a batch")
        << QByteArray("\\'e0").repeated(300) + "x\\'e1" << QByteArray(300, '\xe0') + "x\xe1" << "";
    QTest::newRow("hex batch, text, hex batch")
        << QByteArray("\\'e0").repeated(256) + "ab" + QByteArray("\\'e1").repeated(257)
        << QByteArray(256, '\xe0') + "ab" + QByteArray(257, '\xe1') << "";
    QTest::newRow("nothing to take") << QByteArray("\\b x") << QByteArray() << "W(b) T(x)";
}

void TestRtfTokenizer::textBytes()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, rest);
    RtfTokenizer tokenizer(rtf);
    QByteArray taken = "<";
    tokenizer.takeTextBytes(taken);
    QCOMPARE(taken, "<" + bytes);
    QCOMPARE(describeRest(tokenizer), rest);
}

// \uN taken alone: only the word u with its parameter, as next() would read it.
void TestRtfTokenizer::unicode_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("rest");
    QTest::newRow("one space eaten") << QByteArray("\\u1055  x") << true << 1055 << "T( x)";
    QTest::newRow("negative, fallback next")
        << QByteArray("\\u-1279\\'3f") << true << -1279 << "H(3f)";
    QTest::newRow("no parameter") << QByteArray("\\u?") << true << 0 << "T(?)";
    QTest::newRow("a minus alone") << QByteArray("\\u-x") << true << 0 << "T(-x)";
    QTest::newRow("held at the int range")
        << QByteArray("\\u99999999999}") << true << INT_MAX << "}";
    QTest::newRow("brace right after") << QByteArray("\\u1055}") << true << 1055 << "}";
    QTest::newRow("another word") << QByteArray("\\uc1 x") << false << 0 << "W(uc,1) T(x)";
    QTest::newRow("a bare u at the end") << QByteArray("\\u") << false << 0 << "W(u)";
    QTest::newRow("text") << QByteArray("u1") << false << 0 << "T(u1)";
}

void TestRtfTokenizer::unicode()
{
    QFETCH(QByteArray, rtf);
    QFETCH(bool, taken);
    QFETCH(int, value);
    QFETCH(QString, rest);
    RtfTokenizer tokenizer(rtf);
    int seen = 0;
    QCOMPARE(tokenizer.takeUnicode(&seen), taken);
    QCOMPARE(seen, value);
    QCOMPARE(describeRest(tokenizer), rest);
}

QTEST_GUILESS_MAIN(TestRtfTokenizer)
#include "tst_rtftokenizer.moc"
