/*
 * Converts two percentages to window opacities, dividing OpacityAlpha's result by 255 to reach
 * Qt's 0.0 to 1.0 scale; a null window is skipped.
 */
#include "skin/Transparency.h"

#include "skin/EdgeSnap.h"

#include <QWidget>

void ApplyTransparency(QWidget *skinWindow, QWidget *textWindow, double skinPercent,
                       double textPercent, bool translucencyAvailable)
{
    if (!translucencyAvailable)
        return;
    if (skinWindow)
        skinWindow->setWindowOpacity(OpacityAlpha(skinPercent) / 255.0);
    if (textWindow)
        textWindow->setWindowOpacity(OpacityAlpha(textPercent) / 255.0);
}
