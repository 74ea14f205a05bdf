#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The ten buttons of the skin window, in the order of "skin.ini" and of the picture files.
enum class SkinButtonId { List, Cut, Copy, Paste, Find, Switch, Options, Help, Tray, Exit };

inline constexpr int skinButtonCount = 10;

struct SkinButtonInfo
{
    const char *objectName; // the control's name on the skin window
    const char *stem;       // picture files: stem + "_pres.bmp" and stem + "_mouse.bmp"
    const char *toolTip;    // UTF-8; empty for the page button, whose tip is the page path
};

const SkinButtonInfo &skinButtonInfo(SkinButtonId id);

// A rectangle as a skin gives it: twips, relative to the picture surface's top-left corner,
// in the order the file lists the four values.
struct SkinRect
{
    float height = 0;
    float width = 0;
    float top = 0;
    float left = 0;

    bool operator==(const SkinRect &) const = default;
};

// What a skin's "skin.ini" yields. Lengths in twips.
struct SkinLayout
{
    // The picture surface the whole skin lives on; nothing beyond it is ever shown.
    static constexpr int surfaceWidthTwips = 8775;
    static constexpr int surfaceHeightTwips = 7740;
    static constexpr int clockWidthTwips = 735;
    static constexpr int clockHeightTwips = 255;

    qint16 textOffsetX = 0;
    qint16 textOffsetY = 0;
    SkinRect dragArea;
    std::array<SkinRect, skinButtonCount> buttons;
    qint16 textWidth = 0;
    qint16 textHeight = 0;
    float skinWidth = 0;
    float skinHeight = 0;
    qint16 visibleWidth = 0;
    qint16 visibleHeight = 0;
    float clockTop = 0;
    float clockLeft = 0;

    SkinRect &button(SkinButtonId id) { return buttons[static_cast<int>(id)]; }
    const SkinRect &button(SkinButtonId id) const { return buttons[static_cast<int>(id)]; }

    // `base` with the values of lines 1..lines of the file taken from `loaded`: what the
    // window holds when the file could be read only up to line `lines`.
    static SkinLayout merged(const SkinLayout &base, const SkinLayout &loaded, int lines);

    bool operator==(const SkinLayout &) const = default;
};
