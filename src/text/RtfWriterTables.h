#pragma once

#include "text/RtfRunFormat.h"
#include "text/RtfTextEncoder.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QStringList>

// The fonts and colours of a document in the order they first appear, so that the same
// document always gives the same tables.
class RtfWriterTables
{
public:
    int font(const QString &family)
    {
        auto it = m_fontIndex.constFind(family);
        if (it != m_fontIndex.constEnd())
            return it.value();
        m_fonts.append(family);
        return m_fontIndex.insert(family, int(m_fonts.size()) - 1).value();
    }
    // 0 is the automatic colour; table entries start at 1.
    int color(const QColor &c)
    {
        if (!c.isValid())
            return 0;
        auto it = m_colorIndex.constFind(c.rgb());
        if (it != m_colorIndex.constEnd())
            return it.value();
        m_colors.append(c);
        return m_colorIndex.insert(c.rgb(), int(m_colors.size())).value();
    }
    // A background is written with text only: an empty line's or a picture's is not, and
    // its colour would stand in the table unused.
    void add(const RtfRunFormat &run, bool withText)
    {
        font(run.family);
        color(run.foreground);
        if (withText)
            color(run.background);
    }
    void write(QByteArray &out) const
    {
        out.append("{\\fonttbl");
        for (qsizetype i = 0; i < m_fonts.size(); ++i) {
            QByteArray name;
            RtfTextEncoder::appendName(name, m_fonts.at(i));
            // A ';' would end the entry; escaped it stays part of the name.
            name.replace(";", "\\'3b");
            out.append("{\\f" + QByteArray::number(i) + "\\fnil\\fcharset204 " + name + ";}");
        }
        out.append("}\r\n");
        if (m_colors.isEmpty())
            return;
        out.append("{\\colortbl ;");
        for (const QColor &c : m_colors)
            out.append("\\red" + QByteArray::number(c.red()) + "\\green" +
                       QByteArray::number(c.green()) + "\\blue" + QByteArray::number(c.blue()) +
                       ';');
        out.append("}\r\n");
    }

private:
    QStringList m_fonts;
    QHash<QString, int> m_fontIndex;
    QList<QColor> m_colors;
    QHash<QRgb, int> m_colorIndex;
};
