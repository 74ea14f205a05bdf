/*
 * Checks how a stored page or skin path is turned into the path the program uses, given the
 * program folder. Two temporary folders stand for the running copy and the one the settings came
 * from; initTestCase fills them once, before any row runs. Each data function lists stored and
 * expected paths with placeholders, and the test function of the same name expands both and
 * compares.
 */
#include "app/StoredPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The page and skin paths of the settings file: damaged values, and the full paths a copy
// of a program folder carries from the original.
class TestStoredPaths : public QObject
{
    Q_OBJECT
    QTemporaryDir m_here;  // the program folder of this run
    QTemporaryDir m_other; // the folder the settings were copied from

    // The temporary folders get their names at run time, so rows carry placeholders. Text without
    // any comes back unchanged, which keeps an empty expectation empty.
    QString expand(QString text) const
    {
        text.replace("%HERE", m_here.path());
        text.replace("%OTHER", m_other.path());
        // A NUL typed straight into a row's literal would end that C string early, so it is put in
        // here.
        text.replace("%NUL", QString(QChar(0)));
        return text;
    }

private slots:
    void initTestCase()
    {
        // Both folders get the same page and skin, so a result shows which folder was preferred.
        for (QTemporaryDir *dir : {&m_here, &m_other}) {
            QDir(dir->path()).mkpath("Skins/Default");
            QFile page(dir->filePath("Альфа.rtf"));
            QVERIFY(page.open(QIODevice::WriteOnly));
        }
        // This skin and the page below exist only in the other folder, so they have no counterpart
        // here.
        QDir(m_other.path()).mkpath("Skins/Своя");
        QFile only(m_other.filePath("Чужая.rtf"));
        QVERIFY(only.open(QIODevice::WriteOnly));
    }

    void page_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("used"); // empty: the line is damaged, the main page opens
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("relative name") << "g@rb#ge!x"
                                       << "";
        QTest::newRow("relative page") << "Альфа.rtf"
                                       << "";
        QTest::newRow("Windows path") << "C:\\Plumka\\Альфа.rtf"
                                      << "";
        QTest::newRow("a text file") << "%OTHER/notes.txt"
                                     << "";
        QTest::newRow("no extension") << "%HERE/Альфа"
                                      << "";
        QTest::newRow("NUL in the name") << "%HERE/Г%NULx.rtf"
                                         << "";
        // Without the NUL this would name an existing page, so the NUL alone causes the refusal.
        QTest::newRow("NUL in the folder") << "%HERE%NUL/Альфа.rtf"
                                           << "";
        QTest::newRow("page here") << "%HERE/Альфа.rtf"
                                   << "%HERE/Альфа.rtf";
        // A well-formed path is kept even though no such file exists.
        QTest::newRow("missing page here") << "%HERE/Нет.rtf"
                                           << "%HERE/Нет.rtf";
        QTest::newRow("capital extension") << "%HERE/Бета.RTF"
                                           << "%HERE/Бета.RTF";
        // The folder part changes and the file name stays: Альфа.rtf exists in both folders, and
        // the one here wins.
        QTest::newRow("copied folder, page here too") << "%OTHER/Альфа.rtf"
                                                      << "%HERE/Альфа.rtf";
        QTest::newRow("copied folder, page only there") << "%OTHER/Чужая.rtf"
                                                        << "%OTHER/Чужая.rtf";
        // Found in neither folder, the path still comes back as stored, not as damaged.
        QTest::newRow("page folder gone") << "%OTHER/gone/Нет.rtf"
                                          << "%OTHER/gone/Нет.rtf";
    }

    void page()
    {
        QFETCH(QString, stored);
        QFETCH(QString, used);
        QCOMPARE(StoredPaths::page(expand(stored), m_here.path()), expand(used));
    }

    void skin_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("used");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("skin here") << "%HERE/Skins/Default"
                                   << "%HERE/Skins/Default";
        QTest::newRow("copied folder, skin here too") << "%OTHER/Skins/Default"
                                                      << "%HERE/Skins/Default";
        // The skin's name must be found despite the final slash, and the result carries none.
        QTest::newRow("trailing slash") << "%OTHER/Skins/Default/"
                                        << "%HERE/Skins/Default";
        QTest::newRow("copied folder, skin only there") << "%OTHER/Skins/Своя"
                                                        << "%OTHER/Skins/Своя";
    }

    void skin()
    {
        QFETCH(QString, stored);
        QFETCH(QString, used);
        QCOMPARE(StoredPaths::skin(expand(stored), m_here.path()), expand(used));
    }
};

// Only paths and files are involved, so no GUI application is created.
QTEST_GUILESS_MAIN(TestStoredPaths)
#include "tst_storedpaths.moc"
