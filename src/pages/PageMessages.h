#pragma once

#include "pages/PageStore.h"
#include "platform/Messages.h"

#include <optional>

// What the user is told after a page operation. The store decides, the windows show.
class PageMessages
{
public:
    struct Message
    {
        Messages::Icon icon;
        QString title;
        QString text;
    };

    // `name` is the name the user gave, `path` the current page's file, `reason` the
    // system's reason for a failed save. Ok and Cancelled need no message.
    static std::optional<Message> forResult(PageStore::Result result, const QString &name,
                                            const QString &path, const QString &reason);

    // What a save did beyond saving (a copy kept aside, a new page for recovered text).
    static Message forNotice(const PageStore::Notice &notice);

    // The recovery journal cannot be written; `reason` is the system's, possibly empty.
    static Message forJournalFailure(const QString &reason);

    static void show(Messages *messages, const std::optional<Message> &message);
};
