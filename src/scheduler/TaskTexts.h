#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// The one pair of conversions between a moment and the task's texts: the wizard stores
// and pre-fills with them and the tick compares with them, so the two always agree.
class TaskTexts
{
public:
    explicit TaskTexts(const QLocale &locale = QLocale::system()) : m_locale(locale) {}

    // The locale's short date.
    QString dateText(QDate date) const;
    // Hours, minutes and seconds, two digits each.
    static QString timeText(QTime time);
    // The date a stored date text names; invalid when it names none.
    QDate dateFromText(const QString &text) const;

    // The characters the time box takes: digits, the colon, the full stop, Backspace.
    static bool timeCharacterAccepted(QChar c);

private:
    QLocale m_locale;
};
