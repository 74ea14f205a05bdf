// skingen: paints a skin and writes its folder (skin.ini, main.bmp, the twenty button
// pictures and Skin_view.bmp): the default skin, or the design named after the folder.
//   skingen OUTPUT_FOLDER [DESIGN]      (DESIGN: Default, Sea, Graphite, Meadow)

#include "SkinArt.h"
#include "skin/SkinIni.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

// Names the failed path on stderr itself, so callers just pass the false on.
bool saveBmp(const QImage &image, const QString &path)
{
    // RGB888 has no alpha, so the BMP holds three bytes a pixel, and the exact white of the main
    // picture is kept unchanged.
    if (image.convertToFormat(QImage::Format_RGB888).save(path, "BMP"))
        return true;
    std::fprintf(stderr, "skingen: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && args.size() != 3) {
        std::fprintf(stderr, "usage: skingen OUTPUT_FOLDER [DESIGN]\n");
        return 2;
    }
    SkinDesign design = SkinDesign::plum();
    if (args.size() == 3) {
        bool found = false;
        for (const SkinDesign &d : SkinDesign::all()) {
            if (d.folder == args.at(2)) {
                design = d;
                found = true;
            }
        }
        if (!found) {
            std::fprintf(stderr, "skingen: no design %s\n", qPrintable(args.at(2)));
            return 2;
        }
    }
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "skingen: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    const SkinArt art(design);
    QFile ini(out.filePath(QStringLiteral("skin.ini")));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        ini.write(SkinIni::write(art.layout())) < 0) {
        std::fprintf(stderr, "skingen: cannot write %s\n", qPrintable(ini.fileName()));
        return 1;
    }
    ini.close();

    bool ok = saveBmp(art.mainPicture(), out.filePath(QStringLiteral("main.bmp")));
    ok = ok && saveBmp(art.preview(), out.filePath(QStringLiteral("Skin_view.bmp")));
    for (int i = 0; ok && i < skinButtonCount; ++i) {
        const SkinButtonId id = SkinButtonId(i);
        const QString stem = QString::fromLatin1(skinButtonInfo(id).stem);
        ok = saveBmp(art.buttonPicture(id, SkinArt::Look::Pressed),
                     out.filePath(stem + QStringLiteral("_pres.bmp"))) &&
             saveBmp(art.buttonPicture(id, SkinArt::Look::Hover),
                     out.filePath(stem + QStringLiteral("_mouse.bmp")));
    }
    return ok ? 0 : 1;
}
