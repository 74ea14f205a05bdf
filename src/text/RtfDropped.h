#pragma once

#include <QByteArrayView>

#include <functional>

// What a page file may hold that the reader does not keep. A page holding any of it loses
// it at its first save, so its file is copied aside before that (the page store does).
// When the reader learns to keep one of these, its entry leaves the table.
struct RtfReadNotes
{
    bool droppedContent = false;
    // Asked now and then while a file is read, with the bytes read so far and in all;
    // false stops the read there (what was read so far stays in the document).
    std::function<bool(qsizetype done, qsizetype total)> progress;
};

namespace RtfDropped {

// Whether skipping this destination drops something the user put in the page: pictures
// and objects, footnotes, headers and footers, fields, comments. Document information and the other
// bookkeeping destinations are not the user's content.
bool losesContent(QByteArrayView word);

} // namespace RtfDropped
