#pragma once

#include <QString>
#include <QStringList>

// Page names and the files that hold them: which names a new page may take, the order
// the page menu lists the files in, and the names derived from a page path.
class PageNames
{
public:
    static inline const QString mainPage = QStringLiteral("Главная страница");
    static inline const QString mainPageFile = QStringLiteral("Главная страница.rtf");
    // The settings file keeps 500 characters of the current page's path.
    static constexpr int maxPathChars = 500;
    // Longest file name, in bytes, that Linux file systems take.
    static constexpr int maxFileNameBytes = 255;

    enum class Verdict {
        Ok,
        Refused, // answers that create nothing and need no message (Cancel among them)
        Invalid, // cannot be a file name in the program folder
        TooLong,
    };

    // The rules that need no file system: a name never leaves the program folder and
    // never breaks the line-based settings file.
    static Verdict check(const QString &name, const QString &programFolder);

    // Whether a file of the folder is a page: an .rtf file that is not hidden and not a
    // working file of another program (a sync client's or an office suite's).
    static bool isPageFile(const QString &fileName);
    // The page files of a folder in menu order.
    static QStringList listPages(const QString &folder);

    // Sorts file names as the page menu lists them: alphabetically by the Russian
    // collation, ignoring letter case (ё next to е); names equal but for case keep a
    // fixed order.
    static void sortFileList(QStringList &fileNames);

    // The page name shown for a file: the file name without its last 4 characters.
    static QString pageName(const QString &fileName)
    {
        return fileName.chopped(qMin(4, int(fileName.size())));
    }
    // The current page's path as the tooltip and the properties show it.
    static QString withoutExtension(const QString &path) { return pageName(path); }
    // The backup sits beside the page: the last three characters become "bak".
    static QString backupPath(const QString &path);
};
