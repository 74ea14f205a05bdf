#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// A page's plain text as the search keeps it: the text the editor shows (an offset in it
// is a position in the page's document) and its folded bytes, searched instead of it.
struct PageText
{
    QString text;
    QByteArray folded;

    static std::shared_ptr<const PageText> make(QString text);
    // The memory the page's text takes here.
    qsizetype bytes() const { return text.size() * qsizetype(sizeof(QChar)) + folded.size(); }
};

using PageTextPtr = std::shared_ptr<const PageText>;
