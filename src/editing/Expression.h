#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

// The arithmetic behind Calculate expression: the selected text is read as an expression
// and its value replaces the selection. Operators of one level associate from the left
// (10-2+3 is 11), "^" from the right (2^3^2 is 512), and a sign belongs to the operand
// that follows it (2*-3 is -6). A malformed expression or failing arithmetic (1/0,
// sqr(-4), overflow) has no value at all, so the caller can leave the text alone instead
// of writing a made-up number into the page.
class Expression
{
public:
    // A defect found in the text. The numbers and texts are those the evaluator has always
    // used: 1 "Parentheses do not match", 2 "Expression is invalid",
    // 3 "Unknown function NAME detected".
    struct Note
    {
        int number = 0;
        QString description;
    };

    static constexpr const char *Source = "ExpressionClass";

    // Numbers are read with "." and with the locale's decimal separator, and written with
    // the latter, so a result can be calculated again.
    explicit Expression(const QLocale &locale = QLocale());

    // The value of `text`; nothing when notes() holds a defect or the arithmetic failed.
    // Blanks are ignored, letter case too, and ")(" multiplies. The empty text is 0.
    std::optional<double> Value(const QString &text);

    const QList<Note> &notes() const { return m_notes; }
    bool arithmeticFailed() const { return m_failed; }

    // `value` as text: at most 15 significant digits, no grouping, the locale's decimal
    // separator, exponent form for very large and very small magnitudes.
    QString text(double value) const;

private:
    double Evaluate();
    double product();
    double signedOperand();
    double power();
    double operand();
    double call(const QString &name, double argument);
    double ParseNumber(const QString &term);
    double checked(double value);
    void note(int number, const QString &description);
    bool atOneOf(const char *characters) const;

    QLocale m_locale;
    QString m_decimalPoint;
    QString m_s;
    qsizetype m_pos = 0;
    int m_depth = 0;
    bool m_failed = false;
    QList<Note> m_notes;
};
