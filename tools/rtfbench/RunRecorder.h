#pragma once

#include "text/RtfPageSink.h"

#include <QList>
#include <QString>

// A page sink that takes the reader's runs without a document: counting them measures the
// reader alone, keeping them gives the bare document the same runs to insert.
class RunRecorder : public RtfPageSink
{
public:
    struct Run
    {
        QString text; // empty: a paragraph's end
        RtfCharState chars;
    };

    explicit RunRecorder(bool keep) : m_keep(keep) {}

    void appendText(const QString &text, const RtfCharState &chars, const RtfParaState &) override
    {
        characters += text.size();
        ++runs;
        if (m_keep)
            kept.append({text, chars});
    }
    void endParagraph(const RtfCharState &chars, const RtfParaState &) override
    {
        ++paragraphs;
        if (m_keep)
            kept.append({QString(), chars});
    }
    bool appendPicture(const QByteArray &, QSizeF, const RtfCharState &, const RtfParaState &) override
    {
        return true;
    }
    bool paragraphHasText() const override { return true; }
    void endCell(int, const RtfCharState &, const RtfParaState &) override {}
    void endRow(int, const RtfTableRow &) override {}
    void breakParagraph() override {}
    void finish() override {}

    qsizetype characters = 0;
    qsizetype runs = 0;
    qsizetype paragraphs = 0;
    QList<Run> kept;

private:
    bool m_keep;
};
