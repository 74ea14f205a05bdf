#include "text/RtfDropped.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Sorted, for the binary search.
// \nonshppict is not here: it is the copy, for old readers, of a picture that is read.
constexpr std::array<std::string_view, 19> lostDestinations = {
    "annotation", "do",      "fldinst", "footer", "footerf", "footerl", "footerr",
    "footnote",   "header",  "headerf", "headerl", "headerr", "object", "pict",
    "shp",        "shppict", "shprslt", "txbxcontent", "xe",
};

// An entry added out of order stops the build here; at run time it would make the search miss
// words.
static_assert(std::is_sorted(lostDestinations.begin(), lostDestinations.end()));

} // namespace

namespace RtfDropped {

bool losesContent(QByteArrayView word)
{
    const std::string_view w(word.data(), size_t(word.size()));
    return std::binary_search(lostDestinations.begin(), lostDestinations.end(), w);
}

} // namespace RtfDropped
