/*
 * Checks arithmetic typed as text: Value gives a number or nothing, text writes a number in the
 * form of the locale, and notes together with arithmeticFailed tell why there was no number. The
 * value rows run the first two in a chain, so each fixes a rule of the grammar and the written
 * form of the result at once. The notes rows hold failing input only and keep mistakes in the
 * writing of an expression apart from failures of its arithmetic.
 */
#include "editing/Expression.h"

#include <QTest>

class TestExpression : public QObject
{
    Q_OBJECT
private slots:
    void value_data();
    void value();
    void notes_data();
    void notes();
    void textUsesLocaleSeparator_data();
    void textUsesLocaleSeparator();
};

// An empty expected text means: no value, so the selection stays as it was.
void TestExpression::value_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QString en = QStringLiteral("en_US");
    QTest::newRow("precedence") << en << "1+2*3" << "7";
    QTest::newRow("group") << en << "2*(3+4)" << "14";
    // Two groups side by side multiply, 3 * 7 = 21. A bare number beside a group, as in 3(2) or
    // (2)3 further down, gives no value.
    QTest::newRow("adjacent groups multiply") << en << "(1+2)(3+4)" << "21";
    QTest::newRow("blanks") << en << "1 + 2" << "3";
    QTest::newRow("minus then plus from the left") << en << "10-2+3" << "11";
    QTest::newRow("divisions from the left") << en << "8/2/2" << "2";
    QTest::newRow("divide then multiply") << en << "8/2*2" << "8";
    // Grouped from the right this is 2^9 = 512; from the left it would be 8^2 = 64.
    QTest::newRow("power from the right") << en << "2^3^2" << "512";
    QTest::newRow("leading minus") << en << "-2+3" << "1";
    QTest::newRow("signed operand") << en << "2*-3" << "-6";
    QTest::newRow("leading plus") << en << "+5" << "5";
    QTest::newRow("signed exponent") << en << "2^-1" << "0.5";
    // The power is taken before the sign: -(2^2) = -4, where (-2)^2 would be 4.
    QTest::newRow("minus binds looser than power") << en << "-2^2" << "-4";
    QTest::newRow("double minus") << en << "2--3" << "5";
    QTest::newRow("integer division") << en << "7\\2" << "3";
    // The operand is rounded before the division, 8\2 = 4; cutting 7.5 / 2 = 3.75 would give 3.
    QTest::newRow("7.5 rounds to 8") << en << "7.5\\2" << "4";
    QTest::newRow("6.5 rounds to 6") << en << "6.5\\2" << "3";
    // The quotient -3.5 is cut towards zero and not lowered to -4.
    QTest::newRow("integer division truncates") << en << "-7\\2" << "-3";
    // sqr is the square root, so 4 + 1 = 5, and names are read in either letter case.
    QTest::newRow("upper-case name") << en << "SQR(16)+1" << "5";
    QTest::newRow("nested parentheses") << en << "((3))" << "3";
    // Nothing between parentheses counts as 0, like the empty selection below, and is no error.
    QTest::newRow("empty parentheses") << en << "()" << "0";
    QTest::newRow("abs") << en << "abs(-5)" << "5";
    QTest::newRow("nested calls") << en << "sqr(abs(-16))" << "4";
    QTest::newRow("sgn") << en << "sgn(-3)" << "-1";
    QTest::newRow("second point ends the number") << en << "1.5.5" << "1.5";
    QTest::newRow("leading point") << en << ".5*2" << "1";
    QTest::newRow("empty selection") << en << "" << "0";
    // An operator may lack its right operand but not its left: 5+ keeps the 5, while *5 below has
    // no value.
    QTest::newRow("missing right operand") << en << "5+" << "5";
    // The binary sum is 0.30000000000000004; writing fifteen significant digits hides the tail.
    QTest::newRow("fifteen digits") << en << "0.1+0.2" << "0.3";
    QTest::newRow("large in exponent form") << en << "10^20" << "1e+20";
    // A floating-point zero keeps its sign, so negating 0 could otherwise be written as -0.
    QTest::newRow("no minus zero") << en << "-0" << "0";

    QTest::newRow("comma elsewhere is invalid") << en << "2,5*2" << "";
    QTest::newRow("unknown function") << en << "foo(2)" << "";
    QTest::newRow("number before parenthesis") << en << "3(2)" << "";
    QTest::newRow("unclosed parenthesis") << en << "(2+3" << "";
    QTest::newRow("extra closing parenthesis") << en << "2+3)" << "";
    QTest::newRow("leading operator") << en << "*5" << "";
    QTest::newRow("term after group") << en << "(2)3" << "";
    QTest::newRow("root of negative") << en << "sqr(-4)" << "";
    QTest::newRow("log of zero") << en << "log(0)" << "";
    QTest::newRow("division by zero") << en << "1/0" << "";
    QTest::newRow("zero by zero") << en << "0/0" << "";
    // 0.4 rounds to 0 before the integer division, which makes this a division by zero.
    QTest::newRow("integer division by zero") << en << "5\\0.4" << "";
    // The operand exceeds 2147483647, the largest signed 32-bit integer, and is refused although
    // the quotient 1500000000 would fit.
    QTest::newRow("integer division out of range") << en << "3000000000\\2" << "";
    // A double ends near 1.8e308, so this row, exp(1000) and the literal of 400 digits must give
    // no value instead of infinity.
    QTest::newRow("overflow") << en << "10^400" << "";
    QTest::newRow("exp overflow") << en << "exp(1000)" << "";
    QTest::newRow("fractional power of negative") << en << "(-8)^0.5" << "";
    QTest::newRow("too long a literal") << en << QString(400, QLatin1Char('9')) << "";
    // The text is well formed, but 100000 levels could exhaust the stack of a recursive parser;
    // the depth has to end in no value and not in a crash.
    QTest::newRow("very deep nesting") << en << QString(100000, QLatin1Char('(')) + "1" + QString(100000, QLatin1Char(')'))
                                       << "";

    const QString ru = QStringLiteral("ru_RU");
    QTest::newRow("ru: comma is the separator") << ru << "2,5*2" << "5";
    // Both separators are read in this locale, but only the comma is written: 1.5+1 gives 2,5,
    // which the next row reads back.
    QTest::newRow("ru: point still reads") << ru << "1.5+1" << "2,5";
    QTest::newRow("ru: result reads again") << ru << "2,5" << "2,5";
    QTest::newRow("ru: second separator ends the number") << ru << "1,5,5" << "1,5";
    QTest::newRow("de: half") << "de_DE" << "1/2" << "0,5";
}

void TestExpression::value()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    // With round brackets outside, this line would declare a function taking a QLocale; the braces
    // make it an object.
    Expression expression{QLocale(locale)};
    const auto result = expression.Value(text);
    QCOMPARE(result.has_value(), !expected.isEmpty());
    if (result)
        QCOMPARE(expression.text(*result), expected);
}

void TestExpression::notes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");

    // Both kinds of parenthesis occur once, so the totals agree, but the running count drops to -1
    // at the first one.
    QTest::newRow("count below zero") << "1)+(2" << 1 << "Parentheses do not match";
    QTest::newRow("invalid character") << "2x" << 2 << "Expression is invalid";
    QTest::newRow("leading operator") << "/4" << 2 << "Expression is invalid";
    QTest::newRow("unknown name in upper case") << "Foo(1)" << 3 << "Unknown function FOO detected";
    // Number 0 stands for a failure without a note, which only arithmeticFailed reports.
    QTest::newRow("arithmetic is no note") << "1/0" << 0 << "";
}

void TestExpression::notes()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(QString, description);

    Expression expression{QLocale::c()};
    QVERIFY(!expression.Value(text));
    if (number == 0) {
        QVERIFY(expression.notes().isEmpty());
        QVERIFY(expression.arithmeticFailed());
        return;
    }
    QVERIFY(!expression.notes().isEmpty());
    // Only the first note is compared; more may follow it.
    QCOMPARE(expression.notes().first().number, number);
    QCOMPARE(expression.notes().first().description, description);
}

void TestExpression::textUsesLocaleSeparator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("C") << "C" << 1234567.25 << "1234567.25";
    QTest::newRow("ru: no grouping") << "ru_RU" << 1234567.25 << "1234567,25";
    QTest::newRow("ru: negative") << "ru_RU" << -0.5 << "-0,5";
    QTest::newRow("15 significant digits") << "C" << 1.0 / 3 << "0.333333333333333";
    // The general number format turns to an exponent below 0.0001, here with two exponent digits.
    QTest::newRow("small in exponent form") << "C" << 0.00001 << "1e-05";
}

void TestExpression::textUsesLocaleSeparator()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(Expression(QLocale(locale)).text(value), expected);
}

QTEST_GUILESS_MAIN(TestExpression)
#include "tst_Expression.moc"
