#include "skin/SkinLayout.h"

#include <QtGlobal>

namespace {

const SkinButtonInfo buttonTable[skinButtonCount] = {
    {"bList", "list", ""},
    {"Cut", "cut", QT_TRANSLATE_NOOP("SkinWindow", "Вырезать")},
    {"Copy", "copy", QT_TRANSLATE_NOOP("SkinWindow", "Копировать")},
    {"Paste", "paste", QT_TRANSLATE_NOOP("SkinWindow", "Вставить")},
    {"Find", "find", QT_TRANSLATE_NOOP("SkinWindow", "Найти...")},
    {"Rej", "switch", QT_TRANSLATE_NOOP("SkinWindow", "Переключить режим")},
    {"Options", "options", QT_TRANSLATE_NOOP("SkinWindow", "Настройки...")},
    {"Help", "help", QT_TRANSLATE_NOOP("SkinWindow", "Помощь")},
    {"Tray", "tray", QT_TRANSLATE_NOOP("SkinWindow", "В трей")},
    {"Exit1", "exit", QT_TRANSLATE_NOOP("SkinWindow", "Выход")},
};

// Lines first..first+3 of the file hold height, width, top and left of one rectangle.
void mergeRect(SkinRect &base, const SkinRect &loaded, int first, int lines)
{
    // A rectangle can end up mixed: with first = 7 and lines = 8, height and width come from the
    // loaded layout while top and left stay those of the base.
    if (lines >= first)
        base.height = loaded.height;
    if (lines >= first + 1)
        base.width = loaded.width;
    if (lines >= first + 2)
        base.top = loaded.top;
    if (lines >= first + 3)
        base.left = loaded.left;
}

} // namespace

const SkinButtonInfo &skinButtonInfo(SkinButtonId id)
{
    return buttonTable[static_cast<int>(id)];
}

// A count of 0 returns the base unchanged, and 54 takes every field from `loaded`.
SkinLayout SkinLayout::merged(const SkinLayout &base, const SkinLayout &loaded, int lines)
{
    SkinLayout r = base;
    if (lines >= 1)
        r.textOffsetX = loaded.textOffsetX;
    if (lines >= 2)
        r.textOffsetY = loaded.textOffsetY;
    mergeRect(r.dragArea, loaded.dragArea, 3, lines);
    for (int i = 0; i < skinButtonCount; ++i)
        mergeRect(r.buttons[i], loaded.buttons[i], 7 + 4 * i, lines);
    if (lines >= 47)
        r.textWidth = loaded.textWidth;
    if (lines >= 48)
        r.textHeight = loaded.textHeight;
    if (lines >= 49)
        r.skinWidth = loaded.skinWidth;
    if (lines >= 50)
        r.skinHeight = loaded.skinHeight;
    if (lines >= 51)
        r.visibleWidth = loaded.visibleWidth;
    if (lines >= 52)
        r.visibleHeight = loaded.visibleHeight;
    if (lines >= 53)
        r.clockTop = loaded.clockTop;
    if (lines >= 54)
        r.clockLeft = loaded.clockLeft;
    return r;
}
