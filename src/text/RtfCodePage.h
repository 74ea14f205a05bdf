#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>
#include <mutex>

// A Windows code page as RTF files name it (\ansicpg, \cpg) or imply it through a font's
// \fcharset. Single-byte pages decode through a table built once; the double-byte pages
// of East Asia go through the platform's converter because a character spans two bytes.
class RtfCodePage
{
public:
    // The page for a Windows code page number; unknown numbers give Windows-1252.
    static const RtfCodePage &forNumber(int codePage);
    // The code page a font's \fcharset stands for, or fallback for DEFAULT and unknown sets;
    // documentPage is the page of the file the font is declared in.
    static int numberForCharset(int charset, int fallback, int documentPage = 1252);
    // The page of a Symbol font (\fcharset2): its bytes stand for the font's own glyphs,
    // which Unicode keeps at U+F020 to U+F0FF, as office suites read them.
    static constexpr int symbol = 42;
    static constexpr int macJapanese = 10001;
    // The Mac's own pages (\mac, \ansicpg100NN): on them a Japanese font (\fcharset128)
    // is written in the Mac's Japanese page, not in Windows'.
    static bool isMac(int codePage) { return codePage >= 10000 && codePage < 10100; }
    // The pages of East Asia, whose characters take one or two bytes, and the bytes that
    // start a two-byte character in them.
    static bool isDoubleByte(int codePage)
    {
        return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950 ||
               codePage == macJapanese;
    }
    static bool isLeadByte(int codePage, uchar byte);

    int number() const { return m_number; }
    bool isSingleByte() const { return m_singleByte; }
    // Appends the text of bytes to out. Control bytes other than tab are dropped: CR and
    // LF are formatting in RTF and NUL ends files written by the Windows rich edit control.
    void decode(QByteArrayView bytes, QString &out) const;

    RtfCodePage(int number, const char *name, bool singleByte);

private:
    void buildTable() const;

    int m_number;
    const char *m_name;
    bool m_singleByte;
    mutable std::once_flag m_built;
    mutable std::array<char16_t, 256> m_table{};
};
