#include "SkinDesign.h"

SkinDesign SkinDesign::plum()
{
    SkinDesign d;
    d.folder = QStringLiteral("Default");
    d.width = 420;
    d.height = 400;
    d.shape = Shape::Tabbed;
    d.body = QRect(0, 14, 420, 386);
    d.radius = 26;
    d.extra = QRect(22, 0, 176, 40);
    d.textArea = QRect(18, 56, 320, 328);
    d.clockPanel = QRect(334, 22, 70, 26);
    d.clockLabel = QPoint(344, 27);
    d.dragArea = QRect(8, 0, 318, 52);
    d.title = QPoint(22, 0);
    d.buttonOrigin = QPoint(352, 57);
    d.buttonSize = QSize(44, 28);
    d.light = QColor(0x86, 0x52, 0x9a);
    d.dark = QColor(0x4a, 0x27, 0x5a);
    d.edge = QColor(0x2a, 0x11, 0x34);
    d.rim = QColor(0xb4, 0x8a, 0xc4);
    d.ink = QColor(0xf1, 0xe6, 0xf6);
    d.buttonTop = QColor(0x9a, 0x69, 0xae);
    d.buttonBottom = QColor(0x6a, 0x3d, 0x7d);
    d.hoverTop = QColor(0xc2, 0x8c, 0xd6);
    d.hoverBottom = QColor(0x92, 0x5a, 0xa8);
    d.hoverBorder = QColor(0xf6, 0xdc, 0xff);
    d.pressedTop = QColor(0x43, 0x22, 0x53);
    d.pressedBottom = QColor(0x64, 0x38, 0x77);
    d.panelTop = QColor(0xcf, 0xc1, 0xd8);
    d.panelBottom = QColor(0xee, 0xe6, 0xf2);
    d.well = QColor(0x2a, 0x11, 0x34);
    d.desk = QColor(0x6f, 0x8c, 0xa8);
    d.deskLow = QColor(0x3d, 0x55, 0x6e);
    d.hoverInk = QColor(0xff, 0xfb, 0xff);
    d.pressedInk = QColor(0xdb, 0xc6, 0xe5);
    d.pressedBorder = QColor(0x1c, 0x0a, 0x24);
    return d;
}

namespace {

// Sea-blue and wide, the buttons in a row under the text.
SkinDesign sea()
{
    SkinDesign d;
    d.folder = QStringLiteral("Sea");
    d.width = 520;
    d.height = 300;
    d.shape = SkinDesign::Shape::Pill;
    d.body = QRect(0, 0, 520, 300);
    d.radius = 40;
    d.textArea = QRect(28, 52, 464, 188);
    d.clockPanel = QRect(420, 14, 70, 26);
    d.clockLabel = QPoint(430, 19);
    d.dragArea = QRect(40, 0, 360, 46);
    d.title = QPoint(26, -6);
    d.buttonOrigin = QPoint(33, 254);
    d.buttonSize = QSize(40, 28);
    d.buttonsInRow = true;
    d.light = QColor(0x2f, 0x8f, 0x9d);
    d.dark = QColor(0x14, 0x4c, 0x5a);
    d.edge = QColor(0x08, 0x26, 0x2e);
    d.rim = QColor(0x8f, 0xd0, 0xd8);
    d.ink = QColor(0xe8, 0xfb, 0xff);
    d.buttonTop = QColor(0x3f, 0xa7, 0xb5);
    d.buttonBottom = QColor(0x1d, 0x6c, 0x7a);
    d.hoverTop = QColor(0x6f, 0xd2, 0xdd);
    d.hoverBottom = QColor(0x2f, 0x93, 0xa2);
    d.hoverBorder = QColor(0xe0, 0xff, 0xff);
    d.pressedTop = QColor(0x0c, 0x3a, 0x44);
    d.pressedBottom = QColor(0x16, 0x57, 0x63);
    d.panelTop = QColor(0xc4, 0xe4, 0xe8);
    d.panelBottom = QColor(0xec, 0xf8, 0xfa);
    d.well = QColor(0x08, 0x26, 0x2e);
    d.desk = QColor(0xb9, 0x9a, 0x6f);
    return d;
}

// Graphite with amber pictograms, cut corners, the buttons down the left side.
SkinDesign graphite()
{
    SkinDesign d;
    d.folder = QStringLiteral("Graphite");
    d.width = 400;
    d.height = 440;
    d.shape = SkinDesign::Shape::Chamfered;
    d.body = QRect(0, 0, 400, 440);
    d.radius = 24;
    d.textArea = QRect(72, 60, 308, 360);
    d.clockPanel = QRect(306, 18, 70, 26);
    d.clockLabel = QPoint(316, 23);
    d.dragArea = QRect(30, 0, 260, 52);
    d.title = QPoint(40, 0);
    d.buttonOrigin = QPoint(16, 64);
    d.buttonSize = QSize(44, 28);
    d.light = QColor(0x5c, 0x61, 0x68);
    d.dark = QColor(0x26, 0x29, 0x2e);
    d.edge = QColor(0x0e, 0x0f, 0x12);
    d.rim = QColor(0x9c, 0xa3, 0xab);
    d.ink = QColor(0xff, 0xb3, 0x47);
    d.buttonTop = QColor(0x4a, 0x4f, 0x56);
    d.buttonBottom = QColor(0x30, 0x33, 0x38);
    d.hoverTop = QColor(0x6e, 0x63, 0x52);
    d.hoverBottom = QColor(0x4c, 0x40, 0x2e);
    d.hoverBorder = QColor(0xff, 0xc8, 0x70);
    d.pressedTop = QColor(0x1a, 0x1c, 0x1f);
    d.pressedBottom = QColor(0x2a, 0x2d, 0x31);
    d.panelTop = QColor(0xd8, 0xcc, 0xb4);
    d.panelBottom = QColor(0xf2, 0xea, 0xd8);
    d.well = QColor(0x0e, 0x0f, 0x12);
    d.desk = QColor(0x7e, 0x9c, 0x6e);
    return d;
}

// Meadow green and tall, the clock in an oval bulge over the top right corner.
SkinDesign meadow()
{
    SkinDesign d;
    d.folder = QStringLiteral("Meadow");
    d.width = 360;
    d.height = 470;
    d.shape = SkinDesign::Shape::Eared;
    d.body = QRect(0, 22, 360, 448);
    d.radius = 18;
    d.extra = QRect(258, 0, 100, 62);
    d.textArea = QRect(16, 66, 270, 388);
    d.clockPanel = QRect(273, 16, 70, 26);
    d.clockLabel = QPoint(283, 21);
    d.dragArea = QRect(8, 22, 244, 40);
    d.title = QPoint(4, 18);
    d.buttonOrigin = QPoint(302, 76);
    d.buttonSize = QSize(44, 28);
    d.light = QColor(0x6f, 0xae, 0x4f);
    d.dark = QColor(0x2d, 0x5c, 0x24);
    d.edge = QColor(0x14, 0x30, 0x10);
    d.rim = QColor(0xb9, 0xe0, 0xa0);
    d.ink = QColor(0xf4, 0xff, 0xe9);
    d.buttonTop = QColor(0x82, 0xbd, 0x5e);
    d.buttonBottom = QColor(0x4a, 0x82, 0x36);
    d.hoverTop = QColor(0xa8, 0xdb, 0x80);
    d.hoverBottom = QColor(0x6a, 0xa8, 0x4c);
    d.hoverBorder = QColor(0xf0, 0xff, 0xd8);
    d.pressedTop = QColor(0x23, 0x46, 0x1b);
    d.pressedBottom = QColor(0x35, 0x63, 0x2a);
    d.panelTop = QColor(0xd4, 0xe6, 0xc6);
    d.panelBottom = QColor(0xf1, 0xf8, 0xea);
    d.well = QColor(0x14, 0x30, 0x10);
    d.desk = QColor(0x8c, 0x7a, 0xa8);
    return d;
}

} // namespace

QList<SkinDesign> SkinDesign::all()
{
    return {plum(), sea(), graphite(), meadow()};
}
