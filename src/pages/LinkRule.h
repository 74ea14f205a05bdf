#pragma once

#include <QString>

// When a click on the text asks whether to follow the selection: it must begin with
// "http://" in any mix of letter case. Other schemes, and a blank before the address,
// do not count.
class LinkRule
{
public:
    static bool isLink(const QString &selection)
    {
        return selection.left(7).toLower() == QLatin1String("http://");
    }
};
