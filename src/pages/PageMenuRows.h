#pragma once

class QMenu;

// How many page items the page menu may show so that, with «Ещё страницы...», the
// separator, «Новая страница» and «Удалить страницу», it fits in one column on the
// screen it opens on (the one under the pointer).
namespace PageMenuRows {

int fitting(const QMenu *menu);
// The same for a screen of `availableHeight` pixels and rows of the given heights.
int fitting(int availableHeight, int itemHeight, int separatorHeight, int frame);

} // namespace PageMenuRows
