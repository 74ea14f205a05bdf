#pragma once

#include "skin/SkinLayout.h"

#include <QByteArray>
#include <QString>

// What reading a "skin.ini" gave: the values of lines 1..linesRead are in `layout` (the
// rest keep their defaults), so that a caller applies exactly what was read before the
// first bad line.
struct SkinIniResult
{
    SkinLayout layout;
    int linesRead = 0;
    QString error; // for the developer; empty when all values were read

    bool ok() const { return error.isEmpty(); }
};

// The skin's positional layout file. Line k holds value k at a fixed column: the label in
// front of it is never compared, only its width counts. A value is the text of at most
// six characters from that column, blanks around it ignored.
class SkinIni
{
public:
    static constexpr int valueLines = 54;
    static constexpr int maxLines = 55;
    // A layout file is a few kilobytes; anything this big is not one.
    static constexpr qint64 maxFileBytes = 1024 * 1024;

    static SkinIniResult read(const QString &path);
    static SkinIniResult parse(const QByteArray &bytes);

    // The label of line 1..54 as this program writes it ("TextDX=" and so on); the value
    // column is its length plus one.
    static QString label(int line);
    static int valueColumn(int line) { return label(line).size() + 1; }
    static bool isIntegerLine(int line);

    // The 54 lines of a layout file, each ended by CR LF.
    static QByteArray write(const SkinLayout &layout);
};
