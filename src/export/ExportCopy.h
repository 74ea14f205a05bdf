#pragma once

#include <QTextDocument>

#include <memory>

// Copies of a page made for one export format; the page itself stays untouched.
namespace ExportCopy {

// Every picture of the page carries its own data, as a data: address, so that an HTML
// file of the page shows its pictures with nothing beside it.
std::unique_ptr<QTextDocument> withPicturesInside(const QTextDocument &page);
// A copy that Qt's OpenDocument writer writes as a sound file: it nests a table that
// follows a list right after its last item into the list, and LibreOffice then loses the
// table. An empty paragraph between the two keeps them apart.
std::unique_ptr<QTextDocument> forOpenDocument(const QTextDocument &page);
// The page without its pictures, for the formats that cannot hold them.
std::unique_ptr<QTextDocument> withoutPictures(const QTextDocument &page);

} // namespace ExportCopy
