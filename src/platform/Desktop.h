#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// What the program asks of the desktop it runs on. The real one is QtDesktop; tests use
// FakeDesktop so that screen size, DPI and translucency are under their control.
class Desktop
{
public:
    virtual ~Desktop() = default;

    // Whether the window system can show translucent windows (a compositor runs).
    virtual bool translucencyAvailable() const = 0;
    // Full size of the primary screen in pixels; panels are not taken off.
    virtual QSize primaryScreenPixels() const = 0;
    // Every screen's whole area and its area without panels, in pixels.
    struct Screen
    {
        QRect geometry;
        QRect available;
    };
    virtual QList<Screen> screens() const
    {
        const QRect whole(QPoint(0, 0), primaryScreenPixels());
        return {{whole, whole}};
    }
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;
    // Opens a document or address with the desktop's default handler. The text is one
    // argument to the handler and never passes through a shell.
    virtual bool openExternally(const QString &target) = 0;

    double screenWidthTwips() const { return primaryScreenPixels().width() * twipsPerPixelX(); }
    double screenHeightTwips() const { return primaryScreenPixels().height() * twipsPerPixelY(); }
};
