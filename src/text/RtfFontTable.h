#pragma once

#include <QHash>
#include <QString>

// The fonts of an RTF file by their \f number, with the code page of each. A file may
// declare at most maxFonts fonts; later ones, and undeclared numbers, fall back to the
// default font.
class RtfFontTable
{
public:
    static constexpr int maxFonts = 4096;
    static constexpr int maxNameLength = 256;

    // The document's code page: \ansicpg, or the one \ansi, \mac, \pc or \pca imply.
    void setDefaultCodePage(int codePage) { m_defaultCodePage = codePage; }
    int defaultCodePage() const { return m_defaultCodePage; }
    void setDefaultFont(int number)
    {
        m_defaultFont = number;
        ++m_revision;
    }

    // Starting a font entry (\fN in the font table).
    void begin(int number);
    void setCharset(int charset);
    void setCodePage(int codePage);
    // The code page for the name of the entry being read.
    int entryCodePage() const;
    void appendName(const QString &text);
    // Ends the entry at its ';' or at the end of its group.
    void commit();

    // The family for the \f number of a run (-1: the default font); empty when unknown.
    QString family(int number) const;
    int codePage(int number) const;
    // Changes whenever a family may have changed, so formats built from it can be kept.
    int revision() const { return m_revision; }

private:
    struct Font
    {
        QString name;
        int codePage = 0;
    };
    const Font *find(int number) const;

    QHash<int, Font> m_fonts;
    int m_defaultCodePage = 1252;
    int m_defaultFont = 0;
    int m_revision = 0;
    bool m_open = false;
    int m_number = 0;
    int m_charsetCodePage = -1;
    int m_explicitCodePage = -1;
    QString m_name;
};
