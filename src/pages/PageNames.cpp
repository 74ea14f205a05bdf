#include "pages/PageNames.h"

#include <QCollator>
#include <QDir>
#include <QLocale>

#include <algorithm>

PageNames::Verdict PageNames::check(const QString &name, const QString &programFolder)
{
    static const QStringList refused = {QString(),           QStringLiteral("-"),
                                        QStringLiteral("."), QStringLiteral("\\"),
                                        QStringLiteral("/"), mainPage};
    if (refused.contains(name))
        return Verdict::Refused;
    if (name == QLatin1String(".."))
        return Verdict::Invalid;
    for (const QChar c : name) {
        // A slash would put the file in another folder; control characters (a line break
        // above all) would break the settings line that keeps the page path.
        if (c == QLatin1Char('/') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return Verdict::Invalid;
    }
    const QString fileName = name + QStringLiteral(".rtf");
    if (fileName.toUtf8().size() > maxFileNameBytes)
        return Verdict::TooLong;
    if (programFolder.size() + 1 + fileName.size() > maxPathChars)
        return Verdict::TooLong;
    return Verdict::Ok;
}

void PageNames::sortFileList(QStringList &fileNames)
{
    QCollator collator(QLocale(QLocale::Russian, QLocale::Russia));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(fileNames.begin(), fileNames.end(), [&](const QString &a, const QString &b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
}

QString PageNames::backupPath(const QString &path)
{
    return path.chopped(qMin(3, int(path.size()))) + QStringLiteral("bak");
}

bool PageNames::isPageFile(const QString &fileName)
{
    if (!fileName.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive) ||
        fileName.size() <= 4)
        return false;
    // Hidden files (a sync client's ".syncthing.NAME.tmp" among them) and an office
    // suite's lock files "~$NAME" are never pages; "*.part" and "*.tmp" do not end in .rtf.
    return !fileName.startsWith(QLatin1Char('.')) && !fileName.startsWith(QStringLiteral("~$"));
}

QStringList PageNames::listPages(const QString &folder)
{
    QStringList files = QDir(folder).entryList({QStringLiteral("*.rtf")},
                                               QDir::Files | QDir::Hidden, QDir::NoSort);
    files.removeIf([](const QString &name) { return !PageNames::isPageFile(name); });
    PageNames::sortFileList(files);
    return files;
}
