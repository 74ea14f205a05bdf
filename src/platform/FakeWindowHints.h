/*
 * Appends each request to a list in call order and changes no window.
 */
#pragma once

#include "platform/WindowHints.h"

#include <QList>
#include <QPointer>
#include <QWidget>

// Records what the program asked of the window manager.
class FakeWindowHints : public WindowHints
{
public:
    struct Applied
    {
        QString window;
        WindowRules::Rule rule;
    };
    QList<Applied> applied;
    // A QPointer turns null when its widget is destroyed, so old entries do not dangle.
    QList<QPointer<QWidget>> activated;

    void apply(QWidget *window, const WindowRules::Rule &rule) override
    {
        applied.append({window->objectName(), rule});
    }
    void activate(QWidget *window) override { activated.append(window); }
};
