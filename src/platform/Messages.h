#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>

// Message boxes of the program. The real ones are modal; tests record them instead.
class Messages
{
public:
    enum Icon { Warning, Information, Stop, Question, NoIcon };
    virtual ~Messages() = default;
    virtual void show(Icon icon, const QString &title, const QString &text) = 0;
    // A question with the buttons "Да" and "Нет"; true for "Да".
    virtual bool ask(const QString &title, const QString &text) = 0;

    void error(const QString &text) { show(Warning, QCoreApplication::translate("Messages", "Ошибка"), text); }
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
    bool answer = false;          // what every question is answered
    std::function<void()> onShow; // runs while a box would be open
    void show(Icon icon, const QString &title, const QString &text) override
    {
        shown.append({icon, title, text});
        if (onShow)
            onShow();
    }
    bool ask(const QString &title, const QString &text) override
    {
        show(Question, title, text);
        return answer;
    }
};
