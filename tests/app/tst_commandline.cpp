#include "app/CommandLine.h"

#include <QTest>

using CommandLine::Action;
using CommandLine::Problem;

Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(CommandLine::Problem)

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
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
                    CommandLine::errorText(r, ru).split('\n', Qt::SkipEmptyParts);
                QCOMPARE(lines.size(), 2); // the error and the hint
                QVERIFY(lines.first().contains(offending));
                QVERIFY(lines.last().contains("plumka --help"));
            }
        }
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
        const QStringList lines = CommandLine::errorText(r, true).split('\n', Qt::SkipEmptyParts);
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
        QCOMPARE(CommandLine::russian(lcAll, lcMessages, lang), russian);
        QCOMPARE(CommandLine::helpText(russian).contains("Использование"), russian);
    }

    // What the second start sends is what the running copy reads, whatever the path holds.
    void requestTravels()
    {
        CommandLine::Request sent;
        sent.action = Action::Toggle;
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
        QVERIFY(!CommandLine::decode("hello\n\n", &got, &id));
        QVERIFY(!CommandLine::decode("plumka-request 1\nfile relative.rtf\n\n", &got, &id));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
