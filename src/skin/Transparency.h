#pragma once

class QWidget;

// Gives the skin window and the text window their opacities (percent, 100 opaque). Does
// nothing where the desktop cannot show translucent windows.
void ApplyTransparency(QWidget *skinWindow, QWidget *textWindow, double skinPercent,
                       double textPercent, bool translucencyAvailable);
