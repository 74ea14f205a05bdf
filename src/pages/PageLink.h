#pragma once

#include <QString>

// A page file in the program folder that is a link leading out of it (a sync client or the
// user made it): what it points to is not the program's to rewrite, a link to a settings
// file of the system would be turned into RTF. Such a page is only read. Links that stay
// inside the folder, and files the user opened from elsewhere, are pages like any other.
namespace PageLink {

// Where the page file leads when it lies in `programFolder` and leads out of it; empty
// otherwise.
QString outsideTarget(const QString &pagePath, const QString &programFolder);

} // namespace PageLink
