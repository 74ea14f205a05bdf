#pragma once

#include "platform/Desktop.h"

// The desktop as Qt and the X server show it.
class QtDesktop : public Desktop
{
public:
    QtDesktop();

    bool translucencyAvailable() const override { return m_translucency; }
    QSize primaryScreenPixels() const override;
    QList<Screen> screens() const override;
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    bool openExternally(const QString &target) override;

private:
    bool m_translucency = false;
};
