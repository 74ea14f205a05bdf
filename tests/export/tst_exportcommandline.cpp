#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// `plumka --export PAGE.rtf OUT.EXT` as a script runs it: without a display, exit status 0
// when the file is written, 1 with a message naming the file when a file cannot be read or
// written.
class TestExportCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void exitStatus_data();
    void exitStatus();

private:
    QTemporaryDir m_dir;
};

void TestExportCommandLine::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile page(m_dir.filePath(QStringLiteral("Дела.rtf")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0\\fs24 "
               "\\'cf\\'eb\\'e0\\'ed {\\b bold}\\par}");
    page.close();
    QFile readOnly(m_dir.filePath(QStringLiteral("kept.txt")));
    QVERIFY(readOnly.open(QIODevice::WriteOnly));
    readOnly.write("old");
    readOnly.close();
    QVERIFY(readOnly.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
}

void TestExportCommandLine::exitStatus_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("written"); // what the output file holds afterwards
    QTest::newRow("markdown") << "Дела.rtf" << "out.md" << 0 << QByteArray("План **bold**\n\n");
    QTest::newRow("text") << "Дела.rtf" << "out.txt" << 0 << QByteArray("План bold\n");
    QTest::newRow("missing page") << "nope.rtf" << "nope.txt" << 1 << QByteArray();
    QTest::newRow("a folder as the page") << "." << "folder.txt" << 1 << QByteArray();
    QTest::newRow("output folder missing") << "Дела.rtf" << "no/such/out.txt" << 1 << QByteArray();
    QTest::newRow("read-only output kept") << "Дела.rtf" << "kept.txt" << 1 << QByteArray("old");
    QTest::newRow("unknown type") << "Дела.rtf" << "out.doc" << 1 << QByteArray();
}

void TestExportCommandLine::exitStatus()
{
    QFETCH(QString, page);
    QFETCH(QString, out);
    QFETCH(int, status);
    QFETCH(QByteArray, written);

    QProcess plumka;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    plumka.setProcessEnvironment(env);
    plumka.setWorkingDirectory(m_dir.path());
    plumka.start(QStringLiteral(PLUMKA_BINARY), {QStringLiteral("--export"), page, out});
    QVERIFY(plumka.waitForFinished(60000));
    const QString error = QString::fromLocal8Bit(plumka.readAllStandardError());
    QCOMPARE(plumka.exitStatus(), QProcess::NormalExit);
    QCOMPARE(plumka.exitCode(), status);
    QFile file(m_dir.filePath(out));
    if (written.isEmpty()) {
        QVERIFY(!file.exists());
    } else {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), written);
    }
    if (status == 0) {
        QCOMPARE(error, QString());
    } else {
        // One line that names the file at fault.
        QCOMPARE(error.count(QLatin1Char('\n')), 1);
        QVERIFY2(error.startsWith(QStringLiteral("plumka: ")), qPrintable(error));
        QVERIFY2(error.contains(QFileInfo(page == QStringLiteral(".") || page.startsWith(QStringLiteral("nope")) ? page : out).fileName()) ||
                     error.contains(m_dir.path()),
                 qPrintable(error));
    }
}

QTEST_GUILESS_MAIN(TestExportCommandLine)
#include "tst_exportcommandline.moc"
