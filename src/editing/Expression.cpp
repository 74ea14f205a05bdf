/*
 * Evaluates an arithmetic expression by recursive descent. Value cleans the text, checks the
 * parentheses and calls Evaluate, which descends through product, signedOperand, power and
 * operand; operand goes back to Evaluate for a parenthesis. They share the cleaned text and the
 * position m_pos, each leaving it just behind what it has read. A defect or failed step is
 * recorded and evaluation goes on with 0, so only Value decides at the end whether there is a
 * result.
 */
#include "editing/Expression.h"

#include <cmath>
#include <limits>

namespace {

// Nesting deeper than this (parentheses or a chain of "^") is refused rather than allowed
// to exhaust the stack on a pathological selection.
constexpr int MaxDepth = 1000;

bool isOperatorOrParenthesis(QChar c)
{
    return QStringLiteral("+-*/\\^()").contains(c);
}

// Rounds half to even and keeps the value only when it fits a 32-bit signed integer.
std::optional<qint32> toInt32(double value)
{
    const double rounded = std::nearbyint(value);
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    if (!(rounded >= std::numeric_limits<qint32>::min() && rounded <= std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return static_cast<qint32>(rounded);
}

} // namespace

Expression::Expression(const QLocale &locale)
    : m_locale(locale)
    , m_decimalPoint(locale.decimalPoint())
{
}

std::optional<double> Expression::Value(const QString &text)
{
    m_notes.clear();
    m_failed = false;
    m_depth = 0;
    m_pos = 0;
    m_s = text;
    // Blanks go first, so ") (" also becomes a product below; "1 2" is read as 12.
    m_s.remove(QLatin1Char(' '));
    m_s = m_s.toLower();
    m_s.replace(QStringLiteral(")("), QStringLiteral(")*("));

    // Stops at the first ")" without a partner, leaving -1, so ")1+(" is refused although its
    // counts agree.
    int count = 0;
    for (QChar c : std::as_const(m_s)) {
        if (c == QLatin1Char('('))
            ++count;
        else if (c == QLatin1Char(')') && --count < 0)
            break;
    }
    if (count != 0) {
        note(1, QStringLiteral("Parentheses do not match"));
        return std::nullopt;
    }

    const double value = Evaluate();
    // Text left over means that no level could use it, as the 2 in "(3)2".
    if (m_pos < m_s.size())
        note(2, QStringLiteral("Expression is invalid"));
    if (!m_notes.isEmpty() || m_failed)
        return std::nullopt;
    return value;
}

// Adding 0.0 turns a negative zero, such as the value of "0*-1", into plain 0.
QString Expression::text(double value) const
{
    // Digits and signs stay ASCII whatever the locale; only the separator is the user's.
    QString s = QLocale::c().toString(value + 0.0, 'g', 15);
    s.replace(QLatin1Char('.'), m_decimalPoint);
    return s;
}

double Expression::Evaluate()
{
    double value = product();
    while (atOneOf("+-")) {
        const QChar op = m_s.at(m_pos++);
        const double right = product();
        value = checked(op == QLatin1Char('+') ? value + right : value - right);
    }
    return value;
}

double Expression::product()
{
    double value = signedOperand();
    while (atOneOf("*/\\")) {
        const QChar op = m_s.at(m_pos++);
        const double right = signedOperand();
        if (op == QLatin1Char('*')) {
            value = checked(value * right);
        } else if (op == QLatin1Char('/')) {
            value = checked(value / right);
        } else {
            // Both sides are rounded before the division, which then drops the fraction: 7.5\2 is
            // 8\2 = 4, and -7\2 is -3.
            const auto a = toInt32(value);
            const auto b = toInt32(right);
            // Integer division by zero and the smallest integer divided by -1 are undefined in
            // C++, so they must be caught before dividing.
            if (!a || !b || *b == 0 || (*a == std::numeric_limits<qint32>::min() && *b == -1)) {
                m_failed = true;
                value = 0;
            } else {
                value = *a / *b;
            }
        }
    }
    return value;
}

// The sign is applied after power has returned, so -2^2 is -4. Runs of signs are folded in a loop
// and cost no depth: "--3" is 3.
double Expression::signedOperand()
{
    double sign = 1;
    while (atOneOf("+-")) {
        if (m_s.at(m_pos++) == QLatin1Char('-'))
            sign = -sign;
    }
    // Both kinds of recursion, parentheses and "^", pass through here, so this one counter bounds
    // the stack. Moving to the end of the text makes the loops of the outer levels stop.
    if (++m_depth > MaxDepth) {
        m_failed = true;
        m_pos = m_s.size();
        return 0;
    }
    const double value = power();
    --m_depth;
    return sign * value;
}

double Expression::power()
{
    const double base = operand();
    if (!atOneOf("^"))
        return base;
    ++m_pos;
    // Reading the exponent through signedOperand makes "^" group from the right and allows a sign:
    // 2^-1 is 0.5.
    return checked(std::pow(base, signedOperand()));
}

double Expression::operand()
{
    // A missing operand counts as 0, as it always has: "5+" is 5 and "()" is 0.
    if (m_pos >= m_s.size() || m_s.at(m_pos) == QLatin1Char(')'))
        return 0;
    // An operator where an operand should start is a defect, as in "5+*3". Signs don't get this
    // far, since signedOperand has taken them.
    if (atOneOf("*/\\^")) {
        note(2, QStringLiteral("Expression is invalid"));
        m_pos = m_s.size();
        return 0;
    }

    const qsizetype start = m_pos;
    while (m_pos < m_s.size() && !isOperatorOrParenthesis(m_s.at(m_pos)))
        ++m_pos;
    // The term is a number unless "(" follows; then it is a function name, so "2(3)" reports an
    // unknown function 2.
    const QString term = m_s.mid(start, m_pos - start);
    if (!atOneOf("("))
        return ParseNumber(term);

    ++m_pos;
    const double inner = Evaluate();
    // Matching counts don't ensure a ")" here: in "((1)2)" the inner evaluation stops at the 2.
    if (!atOneOf(")")) {
        note(2, QStringLiteral("Expression is invalid"));
        m_pos = m_s.size();
        return 0;
    }
    ++m_pos;
    return term.isEmpty() ? inner : call(term, inner);
}

// Angles are in radians, log is the natural logarithm and sqr the square root. Results outside a
// function's domain, such as log(0), come back from the library as infinity or NaN and are caught
// by checked.
double Expression::call(const QString &name, double x)
{
    if (name == QLatin1String("abs"))
        return std::fabs(x);
    if (name == QLatin1String("atn"))
        return checked(std::atan(x));
    if (name == QLatin1String("cos"))
        return checked(std::cos(x));
    if (name == QLatin1String("exp"))
        return checked(std::exp(x));
    if (name == QLatin1String("log"))
        return checked(std::log(x));
    if (name == QLatin1String("sgn"))
        return (x > 0) - (x < 0);
    if (name == QLatin1String("sin"))
        return checked(std::sin(x));
    if (name == QLatin1String("sqr"))
        return checked(std::sqrt(x));
    if (name == QLatin1String("tan"))
        return checked(std::tan(x));
    note(3, QStringLiteral("Unknown function %1 detected").arg(name.toUpper()));
    return 0;
}

// Digits, then at most one decimal separator and more digits; a second separator ends
// the number (1.2.3 is 1.2). No digits at all is 0.
double Expression::ParseNumber(const QString &term)
{
    QString digits;
    bool pointSeen = false;
    bool ended = false;
    for (qsizetype i = 0; i < term.size(); ++i) {
        const QChar c = term.at(i);
        const bool separator = c == QLatin1Char('.') || term.mid(i, m_decimalPoint.size()) == m_decimalPoint;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (!ended)
                digits += c;
        } else if (separator) {
            // The loop itself steps over one character, so only the rest of a longer separator is
            // skipped here.
            i += c == QLatin1Char('.') ? 0 : m_decimalPoint.size() - 1;
            if (pointSeen)
                ended = true;
            else if (!ended)
                digits += QLatin1Char('.');
            pointSeen = true;
        } else {
            note(2, QStringLiteral("Expression is invalid"));
            return 0;
        }
    }
    if (digits.isEmpty() || digits == QLatin1String("."))
        return 0;
    bool ok = false;
    const double value = QLocale::c().toDouble(digits, &ok);
    if (!ok)
        m_failed = true;
    return ok ? checked(value) : 0;
}

// Infinity and NaN become 0 so that later steps stay finite; m_failed remembers that the result is
// void.
double Expression::checked(double value)
{
    if (!std::isfinite(value)) {
        m_failed = true;
        return 0;
    }
    return value;
}

void Expression::note(int number, const QString &description)
{
    m_notes.append({number, description});
}

bool Expression::atOneOf(const char *characters) const
{
    return m_pos < m_s.size() && QLatin1String(characters).contains(m_s.at(m_pos));
}
