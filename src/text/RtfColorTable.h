#pragma once

#include <QColor>
#include <QList>

// The colour table of an RTF file. Index 0 is the automatic colour even where the table's
// first entry is a real colour (AbiWord's files, office suites' pastes): a text that asks
// for no colour takes index 0. An index that is out of range or names an empty entry gives
// no colour either.
class RtfColorTable
{
public:
    static constexpr int maxColors = 4096;

    void setRed(int value) { setComponent(&m_red, value); }
    void setGreen(int value) { setComponent(&m_green, value); }
    void setBlue(int value) { setComponent(&m_blue, value); }
    // Ends an entry at its ';'.
    void commit();

    // An invalid colour for the automatic colour or an unknown index.
    QColor color(int index) const;
    // Changes with every entry, so formats built from the table can be kept.
    int revision() const { return int(m_colors.size()); }

private:
    void setComponent(int *component, int value);

    QList<QColor> m_colors;
    int m_red = -1;
    int m_green = -1;
    int m_blue = -1;
};
