#pragma once

#include "settings/FormatOperation.h"

#include <QWidget>

class QToolBar;

// The floating formatting panel `Panel1`: a small tool window whose toolbar offers the
// eight formatting commands. It is deleted when closed and made anew when shown again.
class FormattingPanel : public QWidget
{
    Q_OBJECT
public:
    explicit FormattingPanel(QWidget *parent = nullptr);

    // Shows the panel of `parent`, creating it when none is open, centred on the screen.
    static FormattingPanel *open(QWidget *parent);

    QToolBar *Toolbar1;

    // A click on the toolbar's button `index` (1-based; separators and other indexes do
    // nothing).
    void buttonClicked(int index);

signals:
    void operation(FormatOperation operation);
};
