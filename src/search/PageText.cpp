#include "search/PageText.h"

#include "search/SearchFold.h"

PageTextPtr PageText::make(QString text)
{
    auto page = std::make_shared<PageText>();
    text.squeeze();
    page->folded = SearchFold::foldedBytes(text);
    page->text = std::move(text);
    return page;
}
