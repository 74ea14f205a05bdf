#pragma once

#include <QCoreApplication>
#include <QString>

// A text kept in a constant and translated where it is used: a constant is made before
// the program installs its translation, so it holds the source text and its context.
// Written as DeferredText{"Context", QT_TRANSLATE_NOOP("Context", "…")} for lupdate.
struct DeferredText
{
    const char *context;
    const char *source;

    QString text() const { return QCoreApplication::translate(context, source); }
    operator QString() const { return text(); }
};
