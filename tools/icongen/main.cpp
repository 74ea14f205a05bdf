// icongen: paints the program's icon at each size a desktop's icon theme asks for and writes
// them as OUTPUT_FOLDER/hicolor/NxN/apps/plumka.png.

#include "tray/IconArt.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: icongen OUTPUT_FOLDER\n");
        return 2;
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(args.at(1)).arg(size);
        const QString path = folder + QStringLiteral("/plumka.png");
        if (!QDir().mkpath(folder) || !IconArt::picture(0, size).save(path, "PNG")) {
            std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
