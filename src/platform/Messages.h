#pragma once

#include <QString>

// Message boxes of the program. The real ones are modal; tests record them instead.
class Messages
{
public:
    enum Icon { Warning, Information, Stop, Question, NoIcon };
    virtual ~Messages() = default;
    virtual void show(Icon icon, const QString &title, const QString &text) = 0;

    void error(const QString &text) { show(Warning, QStringLiteral("Ошибка"), text); }
};

class RecordedMessages : public Messages
{
public:
    struct Entry
    {
        Icon icon;
        QString title;
        QString text;
    };
    QList<Entry> shown;
    void show(Icon icon, const QString &title, const QString &text) override
    {
        shown.append({icon, title, text});
    }
};
