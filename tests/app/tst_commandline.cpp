#include "app/CommandLine.h"
#include "app/InterfaceLanguage.h"
#include "platform/QtTranslations.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using CommandLine::Action;
using CommandLine::Problem;

// Lets the two enums serve as column types in the test tables.
Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(CommandLine::Problem)

class TestCommandLine : public QObject
{
    Q_OBJECT
    // The command line's texts as the program reads them: straight from the build's .qm.
    QTranslator m_english;
    QTranslator m_russian;
    const QTranslator *texts(bool russian) const { return russian ? &m_russian : &m_english; }

private slots:
    void initTestCase()
    {
        const QtTranslations translations({QStringLiteral(PLUMKA_QM_DIR)});
        QVERIFY(translations.load(&m_english, QStringLiteral("en")));
        QVERIFY(!translations.load(&m_russian, QStringLiteral("ru"))); // written in Russian
    }

    void parse_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("file"); // as made absolute from /home/u/notes
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<QString>("offending");
        const auto none = Problem::None;
        QTest::newRow("nothing") << QStringList{} << Action::Start << "" << none << "";
        QTest::newRow("help") << QStringList{"--help"} << Action::Help << "" << none << "";
        QTest::newRow("-h") << QStringList{"-h"} << Action::Help << "" << none << "";
        QTest::newRow("version") << QStringList{"--version"} << Action::Version << "" << none << "";
        QTest::newRow("help after a mistake")
            << QStringList{"--bogus", "--help"} << Action::Help << "" << none << "";
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << Action::Error << "" << Problem::UnknownOption << "--bogus";
        QTest::newRow("unknown short option")
            << QStringList{"-x", "a.rtf"} << Action::Error << "" << Problem::UnknownOption << "-x";
        QTest::newRow("relative file")
            << QStringList{"Дела.rtf"} << Action::Start << "/home/u/notes/Дела.rtf" << none << "";
        QTest::newRow("file up a folder")
            << QStringList{"../x/a.rtf"} << Action::Start << "/home/u/x/a.rtf" << none << "";
        QTest::newRow("absolute file")
            << QStringList{"/tmp/a b.rtf"} << Action::Start << "/tmp/a b.rtf" << none << "";
        QTest::newRow("file named like an option")
            << QStringList{"--", "--show"} << Action::Start << "/home/u/notes/--show" << none << "";
        QTest::newRow("show") << QStringList{"--show"} << Action::Show << "" << none << "";
        QTest::newRow("show with file") << QStringList{"a.rtf", "--show"} << Action::Show
                                        << "/home/u/notes/a.rtf" << none << "";
        QTest::newRow("hide") << QStringList{"--hide"} << Action::Hide << "" << none << "";
        QTest::newRow("toggle") << QStringList{"--toggle"} << Action::Toggle << "" << none << "";
        QTest::newRow("quit") << QStringList{"--quit"} << Action::Quit << "" << none << "";
        QTest::newRow("same action twice")
            << QStringList{"--show", "--show"} << Action::Show << "" << none << "";
        QTest::newRow("two actions") << QStringList{"--show", "--hide"} << Action::Error << ""
                                     << Problem::TwoActions << "--hide";
        QTest::newRow("two files")
            << QStringList{"a.rtf", "b.rtf"} << Action::Error << "" << Problem::TwoFiles << "b.rtf";
        QTest::newRow("quit with a file") << QStringList{"--quit", "a.rtf"} << Action::Error << ""
                                          << Problem::QuitWithFile << "/home/u/notes/a.rtf";
        // Qt's own options stay Qt's, with their values; a session manager restarts the
        // program with -session.
        QTest::newRow("Qt options")
            << QStringList{"-platform", "xcb",      "--style=Fusion", "-session",
                           "1234_5",    "-reverse", "a.rtf"}
            << Action::Start << "/home/u/notes/a.rtf" << none << "";
        QTest::newRow("export") << QStringList{"--export", "p.rtf", "out.md"} << Action::Export
                                << "/home/u/notes/p.rtf" << none << "";
        QTest::newRow("export without its output")
            << QStringList{"--export", "p.rtf"} << Action::Error << "" << Problem::MissingValue
            << "--export";
        QTest::newRow("export with a file more") << QStringList{"--export", "p.rtf", "o.md", "x.rtf"}
                                                 << Action::Error << "" << Problem::TwoFiles << "x.rtf";
        QTest::newRow("export and show") << QStringList{"--show", "--export", "p.rtf", "o.md"}
                                         << Action::Error << "" << Problem::TwoActions << "--export";
        QTest::newRow("Qt option without value") << QStringList{"-display"} << Action::Error << ""
                                                 << Problem::MissingValue << "-display";
    }
    void parse()
    {
        QFETCH(QStringList, args);
        QFETCH(Action, action);
        QFETCH(QString, file);
        QFETCH(Problem, problem);
        QFETCH(QString, offending);
        const CommandLine::Request r = CommandLine::parse(args, QStringLiteral("/home/u/notes"));
        QCOMPARE(r.action, action);
        QCOMPARE(r.file, file);
        QCOMPARE(r.problem, problem);
        QCOMPARE(r.offending, offending);
        if (action == Action::Error) {
            for (bool ru : {false, true}) {
                const QStringList lines =
                    CommandLine::errorText(r, texts(ru)).split('\n', Qt::SkipEmptyParts);
                QCOMPARE(lines.size(), 2); // the error and the hint
                QVERIFY(lines.first().contains(offending));
                QVERIFY(lines.last().contains("plumka --help"));
            }
        }
    }

    void exportNamesBothFiles()
    {
        const CommandLine::Request r = CommandLine::parse(
            {QStringLiteral("--export"), QStringLiteral("/tmp/Дела.rtf"), QStringLiteral("../out.pdf")},
            QStringLiteral("/home/u/notes"));
        QCOMPARE(r.file, QStringLiteral("/tmp/Дела.rtf"));
        QCOMPARE(r.exportTo, QStringLiteral("/home/u/out.pdf"));
    }

    // A path the running copy could not take is refused at once, with its length; a long
    // path that fits goes through, and so does the request it makes.
    void fileTooLong_data()
    {
        QTest::addColumn<int>("letters");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a deep path") << 4000 << false;
        QTest::newRow("just within") << (CommandLine::maxFileBytes - 20) / 6 << false;
        QTest::newRow("past what a request carries") << 40000 << true;
    }
    void fileTooLong()
    {
        QFETCH(int, letters);
        QFETCH(bool, refused);
        const QString file = QStringLiteral("/") + QString(letters, QChar(0x44F)); // я
        const CommandLine::Request r = CommandLine::parse({file}, QStringLiteral("/home/u"));
        QCOMPARE(r.problem, refused ? Problem::FileTooLong : Problem::None);
        if (!refused) {
            const QByteArray bytes = CommandLine::encode(r, QByteArray(70000, 'i'));
            QVERIFY(bytes.size() <= CommandLine::maxMessage);
            CommandLine::Request got;
            QVERIFY(CommandLine::decode(bytes, &got, nullptr));
            QCOMPARE(got.file, file);
            return;
        }
        const QStringList lines = CommandLine::errorText(r, nullptr).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.first().contains(QString::number(CommandLine::encodedFileBytes(file))));
        QVERIFY(lines.first().size() < 200);
    }

    void language_data()
    {
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("russian");
        QTest::newRow("LANG ru") << ""
                                 << ""
                                 << "ru_RU.UTF-8" << true;
        QTest::newRow("LANG en") << ""
                                 << ""
                                 << "en_US.UTF-8" << false;
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << "" << false;
        QTest::newRow("LC_ALL over LANG") << "C.UTF-8"
                                          << ""
                                          << "ru_RU.UTF-8" << false;
        QTest::newRow("LC_MESSAGES over LANG") << ""
                                               << "ru_UA.UTF-8"
                                               << "C" << true;
    }
    void language()
    {
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(bool, russian);
        const QtTranslations translations({QStringLiteral(PLUMKA_QM_DIR)});
        const QString language = InterfaceLanguage::choose(
            {}, InterfaceLanguage::fromLocale({}, lcAll, lcMessages, lang), translations.languages());
        QCOMPARE(language == u"ru", russian);
        QTranslator translator;
        translations.load(&translator, language);
        QCOMPARE(CommandLine::helpText(&translator).contains("Использование"), russian);
    }

    // Russian as it was written, English as the .qm has it: whole texts, byte for byte.
    void bothLanguages_data()
    {
        QTest::addColumn<bool>("russian");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected"); // the whole text; the first and last line of the help
        QTest::newRow("error, Russian")
            << true << "error"
            << "plumka: неизвестный параметр «--bogus»\n"
               "По команде «plumka --help» можно получить дополнительную информацию.\n";
        QTest::newRow("error, English")
            << false << "error"
            << "plumka: unrecognized option '--bogus'\nTry 'plumka --help' for more information.\n";
        QTest::newRow("version, Russian")
            << true << "version"
            << "Plumka 1.2\nЛицензия GPLv3+: GNU GPL версии 3 или более поздней.\n";
        QTest::newRow("version, English")
            << false << "version" << "Plumka 1.2\nLicense GPLv3+: GNU GPL version 3 or later.\n";
        QTest::newRow("help, Russian")
            << true << "help"
            << "Использование: plumka [ПАРАМЕТР] [ФАЙЛ]\nфайл и команду и показывает её окна.";
        QTest::newRow("help, English")
            << false << "help"
            << "Usage: plumka [OPTION] [FILE]\nfile and the command and brings its windows forward.";
    }
    void bothLanguages()
    {
        QFETCH(bool, russian);
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        if (kind == u"error") {
            const CommandLine::Request r = CommandLine::parse({QStringLiteral("--bogus")}, {});
            QCOMPARE(CommandLine::errorText(r, texts(russian)), expected);
        } else if (kind == u"version") {
            QCOMPARE(CommandLine::versionText(QStringLiteral("1.2"), texts(russian)), expected);
        } else {
            const QStringList lines =
                CommandLine::helpText(texts(russian)).split('\n', Qt::SkipEmptyParts);
            QCOMPARE(lines.first() + '\n' + lines.last(), expected);
        }
    }

    // The program itself, before any application object exists: the locale and plumka.conf
    // choose, as for the windows.
    void programSpeaks_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("setting"); // plumka.conf's Interface/Language
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("begins"); // what stdout and stderr together begin with
        const QString ru = QStringLiteral("ru_RU.UTF-8");
        const QString en = QStringLiteral("en_US.UTF-8");
        QTest::newRow("help, ru_RU")
            << ru << "" << QStringList{"--help"} << 0 << "Использование: plumka [ПАРАМЕТР] [ФАЙЛ]\n";
        QTest::newRow("help, de_DE")
            << "de_DE.UTF-8" << "" << QStringList{"--help"} << 0 << "Usage: plumka [OPTION] [FILE]\n";
        QTest::newRow("error, ru_RU") << ru << "" << QStringList{"--bogus"} << 2
                                      << "plumka: неизвестный параметр «--bogus»\nПо команде";
        QTest::newRow("error, en_US") << en << "" << QStringList{"--bogus"} << 2
                                      << "plumka: unrecognized option '--bogus'\nTry";
        QTest::newRow("English chosen, ru_RU") << ru << "en" << QStringList{"--bogus"} << 2
                                               << "plumka: unrecognized option '--bogus'\nTry";
        QTest::newRow("export error, ru_RU")
            << ru << "" << QStringList{"--export", "nope.rtf", "out.txt"} << 1
            << "plumka: Не удалось прочитать страницу «";
        QTest::newRow("export error, en_US")
            << en << "" << QStringList{"--export", "nope.rtf", "out.txt"} << 1
            << "plumka: Could not read the page “";
        QTest::newRow("no display, ru_RU")
            << ru << "" << QStringList{} << 1
            << "plumka: нет дисплея (переменная DISPLAY не задана).\n";
        QTest::newRow("no display, en_US")
            << en << "" << QStringList{} << 1 << "plumka: no display (DISPLAY is not set).\n";
    }
    void programSpeaks()
    {
        QFETCH(QString, lang);
        QFETCH(QString, setting);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, begins);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        if (!setting.isEmpty()) {
            QFile conf(home.filePath(QStringLiteral("plumka.conf")));
            QVERIFY(conf.open(QIODevice::WriteOnly));
            conf.write("[Interface]\nLanguage=" + setting.toUtf8() + '\n');
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LANG"), lang);
        env.insert(QStringLiteral("PLUMKA_HOME"), home.path());
        QProcess plumka;
        plumka.setProcessEnvironment(env);
        plumka.setWorkingDirectory(home.path());
        plumka.setProcessChannelMode(QProcess::MergedChannels);
        plumka.start(QStringLiteral(PLUMKA_BINARY), args);
        QVERIFY(plumka.waitForFinished(60000));
        const QByteArray said = plumka.readAll();
        QCOMPARE(plumka.exitStatus(), QProcess::NormalExit);
        QCOMPARE(plumka.exitCode(), status);
        QVERIFY2(said.startsWith(begins.toUtf8()), said.constData());
    }

    // What the second start sends is what the running copy reads, whatever the path holds.
    void requestTravels()
    {
        CommandLine::Request sent;
        sent.action = Action::Toggle;
        // The name holds a space, a line break and a literal %20. A raw line break could be taken
        // for the end of a line in the message, and %20 must come back as three characters, not as
        // a space.
        sent.file = QStringLiteral("/tmp/с пробелом\nи строкой%20.rtf");
        const QByteArray bytes = CommandLine::encode(sent, "launcher-1_TIME42");
        QVERIFY(bytes.endsWith("\n\n"));
        QCOMPARE(bytes.count("\n\n"), 1); // the message's end comes once, at the end
        CommandLine::Request got;
        QByteArray id;
        QVERIFY(CommandLine::decode(bytes, &got, &id));
        QCOMPARE(got.action, Action::Toggle);
        QCOMPARE(got.file, sent.file);
        QCOMPARE(id, QByteArray("launcher-1_TIME42"));
        // Text that is not a request is refused, and so is a request with a relative path, which
        // could name another file in a process with a different working directory.
        QVERIFY(!CommandLine::decode("hello\n\n", &got, &id));
        QVERIFY(!CommandLine::decode("plumka-request 1\nfile relative.rtf\n\n", &got, &id));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
