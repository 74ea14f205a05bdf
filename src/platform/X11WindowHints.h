#pragma once

#include "platform/WindowHints.h"

#include <QObject>

// Window hints on X11: each window with a rule gets it as it is shown, before the window
// manager first sees it. Qt writes the window type again when a window's flags change
// (the stay-on-top layer does): it is told the type as well, so it writes the same.
class X11WindowHints : public QObject, public WindowHints
{
    Q_OBJECT
public:
    // Watches every window the application shows. Does nothing off X11.
    explicit X11WindowHints(QObject *parent = nullptr);

    void apply(QWidget *window, const WindowRules::Rule &rule) override;
    void activate(QWidget *window) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void clearAttention(QWidget *window);
    static constexpr int attentionSettleMs = 300;
};
