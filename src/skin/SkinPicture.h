#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Loads a skin's Windows bitmap. Skin folders come from anywhere, so the file's header is
// checked before anything is decoded: a picture that claims more pixels than a skin can
// use, or whose file is shorter than its header promises, is refused instead of being
// half-decoded or allocated.
class SkinPicture
{
public:
    static constexpr int maxSide = 10000;
    static constexpr qint64 maxPixels = 16 * 1024 * 1024;
    static constexpr qint64 maxFileBytes = maxPixels * 4 + 64 * 1024;

    // A null image on failure, with the reason in *error (for the developer).
    static QImage load(const QString &path, QString *error = nullptr);
    static QImage fromBytes(const QByteArray &bytes, QString *error = nullptr);
};
