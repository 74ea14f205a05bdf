#pragma once

#include "text/RtfState.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

// Where the reader puts the text it shows: the page itself, or the list of notes that
// ends it.
class RtfTextSink
{
public:
    virtual ~RtfTextSink() = default;

    virtual void appendText(const QString &text, const RtfCharState &chars,
                            const RtfParaState &para) = 0;
    virtual void endParagraph(const RtfCharState &chars, const RtfParaState &para) = 0;
    // A PNG or JPEG picture shown `twips` wide and high (empty: its own size). False when
    // it cannot be shown, and then nothing is added.
    virtual bool appendPicture(const QByteArray &data, QSizeF twips, const RtfCharState &chars,
                               const RtfParaState &para) = 0;
    // True when the current paragraph holds text.
    virtual bool paragraphHasText() const = 0;
};
