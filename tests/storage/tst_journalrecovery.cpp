/*
 * Plays a program start that finds journals left by an earlier run, and checks what is asked, what
 * is told and what is on disk afterwards. leaveJournal puts a journal beside a page, Dialogue
 * supplies the answers and notes each call of a hook, and JournalRecovery::run does the work on
 * the fixture's store and journal. The order inside a test matters: a page changed after
 * leaveJournal counts as changed since the journal was begun. The decide tests skip the disk and
 * check the verdict alone.
 */
#include "JournalFixture.h"
#include "storage/JournalRecovery.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

// The table of decide carries PageState values through QVariant, which needs the type declared.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(JournalFormat::PageState)

using JournalFormat::Contents;
using JournalFormat::PageState;
using JournalRecovery::Answer;
using JournalRecovery::Verdict;

namespace {

const QString mainPage = PageNames::mainPageFile;
const QString other = QStringLiteral("Дела.rtf");

// Gives the state a file with these bytes would have, without a file. The time is a separate
// argument so that rows can change content and time independently.
PageState stateOf(const QByteArray &data, qint64 modifiedMs)
{
    PageState s;
    s.exists = true;
    s.size = data.size();
    s.modifiedMs = modifiedMs;
    s.sha256 = JournalFormat::sha256(data);
    return s;
}

// Goes through begin, snapshot and parse instead of filling Contents by hand, so decide gets what
// a real journal file would yield.
Contents journalOver(const PageState &base, const QByteArray &text)
{
    JournalFormat::Header h;
    h.page = mainPage;
    h.base = base;
    return JournalFormat::parse(JournalFormat::begin(h) + JournalFormat::snapshot(0, text));
}

// Records the questions and gives the answers the test set.
struct Dialogue
{
    // Taken from the front, one for each question. When the list is empty the question counts as
    // Unanswered, so a test that sets nothing plays a program closed with the question open.
    QList<Answer> answers;
    QStringList asked;
    QStringList told;
    QStringList madeCurrent;

    // The three functions keep a pointer to this object, so it must stay alive and in place for as
    // long as the hooks are used.
    JournalRecovery::Hooks hooks()
    {
        JournalRecovery::Hooks h;
        h.ask = [this](const QString &text) {
            asked << text;
            return answers.isEmpty() ? Answer::Unanswered : answers.takeFirst();
        };
        h.tell = [this](const QString &text) { told << text; };
        h.setCurrentPage = [this](const QString &path) { madeCurrent << path; };
        return h;
    }
};

// A journal an earlier run left: the page as it was then, and the text typed over it.
void leaveJournal(JournalFixture &f, const QString &page, const QString &typed, bool bold = false)
{
    // A document of its own, so the fixture's document and its journal see nothing of this typing.
    QTextDocument doc;
    QVERIFY(RtfFile::load(f.folder.path(page), &doc));
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    cursor.insertText(typed, format);
    JournalFormat::Header h;
    h.page = page;
    // Taken from the file as it is at this moment. The typed text goes just into the journal, so
    // the page still matches this base until a test writes to it.
    h.base = JournalFormat::pageState(f.folder.path(page));
    // Each call gets a new start time, 1001 first, so several journals of one page never share a
    // file name. The value runs on across the tests of the program.
    static qint64 n = 1000;
    QFile file(f.folder.path(JournalFormat::fileNameFor(page, ++n)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is closed when it goes out of scope here, so the bytes are on disk before the
    // caller starts the recovery.
    file.write(JournalFormat::begin(h) + JournalFormat::snapshot(0, RtfWriter::write(doc)));
}

} // namespace

class TestJournalRecovery : public QObject
{
    Q_OBJECT
private slots:
    void decide_data();
    void decide();
    void yesPutsTheTextBackAsUnsaved();
    void yesForAnotherPageMakesItCurrent();
    void noDeletesTheJournal();
    void unansweredLeavesTheJournal();
    void newerPageIsNamedInTheQuestion();
    void foreignJournalsAreSetAside_data();
    void foreignJournalsAreSetAside();
    void savedPageIsNotOffered();
    void damagedJournalsAreKeptAsideAndTold_data();
    void damagedJournalsAreKeptAsideAndTold();
    void oneTextPerStart();
};

void TestJournalRecovery::decide_data()
{
    QTest::addColumn<PageState>("base");
    QTest::addColumn<PageState>("pageNow");
    QTest::addColumn<QByteArray>("journalText");
    QTest::addColumn<int>("verdict");

    const QByteArray page = "{\\rtf1 page}";
    const QByteArray later = "{\\rtf1 page saved later}";
    const QByteArray typed = "{\\rtf1 page and typing}";
    const PageState before = stateOf(page, 1000);
    // The page is what the journal was begun on, so the typed text can replace it with nothing
    // lost.
    QTest::newRow("journal newer than the page")
        << before << before << typed << int(Verdict::Offer);
    // The time moved from 1000 to 9000 but size and hash are equal, which counts as unchanged.
    QTest::newRow("page touched, same text")
        << before << stateOf(page, 9000) << typed << int(Verdict::Offer);
    QTest::newRow("page never saved (new page)")
        << PageState() << PageState() << typed << int(Verdict::Offer);
    // With the page gone there is no newer text to write over, so the plain question is enough
    // even though the state differs from the base.
    QTest::newRow("page gone since") << before << PageState() << typed << int(Verdict::Offer);
    QTest::newRow("page newer, other text")
        << before << stateOf(later, 9000) << typed << int(Verdict::OfferOverNewer);
    // The base says there was no file, so whatever is there now was made by someone else and needs
    // the careful question.
    QTest::newRow("page made later where there was none")
        << PageState() << stateOf(later, 9000) << typed << int(Verdict::OfferOverNewer);
    // The page differs from the base, yet it holds exactly the journal's text; this has to be
    // noticed before the change is taken for a newer page.
    QTest::newRow("page newer, the journal's text (saved)")
        << before << stateOf(typed, 9000) << typed << int(Verdict::AlreadySaved);
    // Its time, 10, lies before the base's 1000, as a restored backup might leave it. Content
    // decides here, and a test of the time alone would miss the change.
    QTest::newRow("page older than the journal but other text")
        << before << stateOf(later, 10) << typed << int(Verdict::OfferOverNewer);
}

void TestJournalRecovery::decide()
{
    QFETCH(PageState, base);
    QFETCH(PageState, pageNow);
    QFETCH(QByteArray, journalText);
    QFETCH(int, verdict);
    QCOMPARE(int(JournalRecovery::decide(journalOver(base, journalText), pageNow)), verdict);

    // Just the status is set, so the verdict cannot rest on a text or a header. This runs for each
    // row, which shows that the state of the page makes no difference.
    Contents damaged;
    damaged.status = Contents::NoText;
    QCOMPARE(JournalRecovery::decide(damaged, pageNow), Verdict::Unreadable);
    Contents newer;
    newer.status = Contents::OtherVersion;
    QCOMPARE(JournalRecovery::decide(newer, pageNow), Verdict::OtherVersion);
}

void TestJournalRecovery::yesPutsTheTextBackAsUnsaved()
{
    JournalFixture f;
    // Switched off before the recovery starts: the text still has to be restored and its journal
    // looked after.
    f.journal.setActive(false);
    leaveJournal(f, mainPage, QStringLiteral(" жирное"), true);
    Dialogue d;
    d.answers = {Answer::Yes};
    QVERIFY(JournalRecovery::run(&f.store, &f.journal, d.hooks()));
    QCOMPARE(d.asked,
             QStringList{QStringLiteral("Найден несохранённый текст страницы \"Главная страница\". "
                                        "Восстановить?")});
    QCOMPARE(f.doc.toPlainText(), QStringLiteral("старый текст жирное"));
    // The format at the end of a block is that of the character before the cursor, here the last
    // typed letter. It shows that the journal brought back formatting as well as plain text.
    QTextCursor cursor(f.doc.lastBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
    // Marked as modified although it came from a file: the page on disk still has the old text,
    // and the restored one must count as work to be saved.
    QVERIFY(f.doc.isModified());
    QCOMPARE(f.folder.read(mainPage), QStringLiteral("старый текст")); // not written over

    // The journal is this run's now: saving the text removes it.
    QCOMPARE(f.journals().size(), 1);
    QVERIFY(f.store.saveCurrentPage());
    // Waiting first keeps the check from depending on the removal being finished when the save
    // returns.
    f.journal.waitIdle();
    QCOMPARE(f.journals(), QStringList());
    QCOMPARE(f.folder.read(mainPage), QStringLiteral("старый текст жирное"));
}

void TestJournalRecovery::yesForAnotherPageMakesItCurrent()
{
    JournalFixture f;
    // The page has to exist before leaveJournal, which loads it.
    f.folder.write(other, QStringLiteral("дела"));
    leaveJournal(f, other, QStringLiteral(" и заботы"));
    Dialogue d;
    d.answers = {Answer::Yes};
    QVERIFY(JournalRecovery::run(&f.store, &f.journal, d.hooks()));
    QCOMPARE(d.asked.value(0), QStringLiteral("Найден несохранённый текст страницы \"Дела\". "
                                              "Восстановить?"));
    // Both the hook and the store must learn the new page; otherwise the restored text could be
    // saved into the page that was open before.
    QCOMPARE(d.madeCurrent, QStringList{f.folder.path(other)});
    QCOMPARE(f.store.currentPagePath(), f.folder.path(other));
    QCOMPARE(f.doc.toPlainText(), QStringLiteral("дела и заботы"));

    // Rewritten against the page as it is now, under the same name.
    f.journal.waitIdle();
    const QStringList names = f.journals();
    // One journal and not two: the one found is carried on instead of being left beside a fresh
    // one, where it would be offered again.
    QCOMPARE(names.size(), 1);
    QCOMPARE(f.journalContents(names[0]).header.page, other);
    QCOMPARE(f.journalText(names[0]), QStringLiteral("дела и заботы"));
}

void TestJournalRecovery::noDeletesTheJournal()
{
    JournalFixture f;
    leaveJournal(f, mainPage, QStringLiteral(" лишнее"));
    Dialogue d;
    d.answers = {Answer::No};
    QVERIFY(!JournalRecovery::run(&f.store, &f.journal, d.hooks()));
    // The file is gone as soon as run returns. The result is false because no text was put back.
    QCOMPARE(f.journals(), QStringList());
    QCOMPARE(f.doc.toPlainText(), QStringLiteral("старый текст"));
    QVERIFY(!f.doc.isModified());
}

void TestJournalRecovery::unansweredLeavesTheJournal()
{
    JournalFixture f;
    leaveJournal(f, mainPage, QStringLiteral(" важное"));
    // The answers are left empty. Unlike No, this must not cost the text, so the journal stays and
    // the question can come again.
    Dialogue d; // the program ends while the question is open
    QVERIFY(!JournalRecovery::run(&f.store, &f.journal, d.hooks()));
    QCOMPARE(d.asked.size(), 1);
    QCOMPARE(f.journals().size(), 1);
    QCOMPARE(f.doc.toPlainText(), QStringLiteral("старый текст"));
}

void TestJournalRecovery::newerPageIsNamedInTheQuestion()
{
    JournalFixture f;
    leaveJournal(f, mainPage, QStringLiteral(" из журнала"));
    // Written after the journal, so the page no longer matches the base and the verdict becomes
    // OfferOverNewer.
    f.folder.write(mainPage, QStringLiteral("сохранено другим путём"));
    Dialogue d;
    d.answers = {Answer::Yes};
    QVERIFY(JournalRecovery::run(&f.store, &f.journal, d.hooks()));
    QCOMPARE(d.asked.value(0),
             QStringLiteral("Найден несохранённый текст страницы \"Главная страница\", но файл "
                            "страницы изменён позже. Восстановить несохранённый текст? Более "
                            "новый файл страницы будет сохранён рядом как отдельная страница."));
    QCOMPARE(f.doc.toPlainText(), QStringLiteral("старый текст из журнала"));
    // The newer file is a page of its own before anything can be written over it.
    const QString copy =
        QStringLiteral("Главная страница (изменена другой программой 14.12.2026 13-52).rtf");
    // Checked before the save as well as after it: the copy must exist by the time run returns,
    // since the save that follows replaces the only other place holding this text.
    QCOMPARE(f.folder.read(copy), QStringLiteral("сохранено другим путём"));
    QVERIFY(f.store.saveCurrentPage());
    QCOMPARE(f.folder.read(mainPage), QStringLiteral("старый текст из журнала"));
    QCOMPARE(f.folder.read(copy), QStringLiteral("сохранено другим путём"));
    // The filter finds .rtf anywhere in a name, so a journal named after the page would be counted
    // too. Two means the page and its copy alone.
    QCOMPARE(f.folder.files().filter(QStringLiteral(".rtf")).size(), 2);
}

// A journal may name any file; only a page of the program folder or the page the program
// opened ever takes its text. Anything else is kept aside, told, and left unwritten.
void TestJournalRecovery::foreignJournalsAreSetAside_data()
{
    // The word <outside> stands for the path of a temporary file that is made in the test itself,
    // so the table cannot know it yet.
    QTest::addColumn<QString>("reference"); // as the journal names its page
    QTest::addColumn<bool>("outsideIsCurrent");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("named");

    QTest::newRow("page of the folder") << other << false << true << QStringLiteral("Дела");
    QTest::newRow("file outside the folder") << QStringLiteral("<outside>") << false << false
                                             << QString();
    // The same file as in the row above, now offered because the program has it open. It is named
    // by its full path, as the bare name would suggest a page of the folder.
    QTest::newRow("the opened page outside the folder")
        << QStringLiteral("<outside>") << true << true << QStringLiteral("<outside>");
    QTest::newRow("settings file of the folder") << QStringLiteral("plumka.ini") << false
                                                 << false << QString();
    QTest::newRow("hidden file of the folder") << QStringLiteral(".x.rtf") << false << false
                                               << QString();
}

void TestJournalRecovery::foreignJournalsAreSetAside()
{
    QFETCH(QString, reference);
    QFETCH(bool, outsideIsCurrent);
    QFETCH(bool, offered);
    QFETCH(QString, named);
    JournalFixture f;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("victim-relative.txt"));
    QFile victim(outside);
    QVERIFY(victim.open(QIODevice::WriteOnly));
    victim.write("not a page");
    victim.close();
    reference.replace(QStringLiteral("<outside>"), outside);
    named.replace(QStringLiteral("<outside>"), outside);
    if (outsideIsCurrent)
        f.store.setCurrentPagePath(outside);

    JournalFormat::Header h;
    h.page = reference;
    // Taken from the page as it really is, so the content gives no cause for refusal. What remains
    // to decide the outcome is where the page lies.
    h.base = JournalFormat::pageState(JournalFormat::pagePath(f.folder.dir.path(), reference));
    // The file is named after a page x.rtf that the header does not mention; the page must be
    // taken from the header.
    const QString name = JournalFormat::fileNameFor(QStringLiteral("x.rtf"), 77);
    QFile file(f.folder.path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(JournalFormat::begin(h) + JournalFormat::snapshot(0, "{\\rtf1 journal text}"));
    file.close();

    Dialogue d;
    // Yes stands ready in the refused rows too, so a question asked by mistake would really let
    // the text in and the checks below would see it.
    d.answers = {Answer::Yes};
    QCOMPARE(JournalRecovery::run(&f.store, &f.journal, d.hooks()), offered);
    if (offered) {
        QCOMPARE(d.asked.value(0),
                 QStringLiteral("Найден несохранённый текст страницы \"%1\". Восстановить?")
                     .arg(named));
        // The checks that follow are for refused journals and would fail for an accepted one.
        return;
    }
    QVERIFY(d.asked.isEmpty());
    QCOMPARE(d.told.size(), 1);
    QVERIFY2(d.told.value(0).contains(JournalFormat::pagePath(f.folder.dir.path(), reference)),
             qPrintable(d.told.value(0)));
    // Kept under another ending, so the text is not lost but no longer counts as a journal.
    QVERIFY(QFileInfo::exists(f.folder.path(name + QStringLiteral(".foreign"))));
    QCOMPARE(f.store.currentPagePath(), f.folder.path(mainPage));
    QVERIFY(!f.doc.isModified());
    // Opened again to show that its bytes are those written at the start.
    QVERIFY(victim.open(QIODevice::ReadOnly));
    QCOMPARE(victim.readAll(), QByteArray("not a page"));
}

void TestJournalRecovery::savedPageIsNotOffered()
{
    // Killed between the page's save and the journal's removal.
    JournalFixture f;
    leaveJournal(f, mainPage, QStringLiteral(" сохранённое"));
    const QString name = f.journals().value(0);
    QFile page(f.folder.path(mainPage));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // The page gets the very bytes the journal holds, so the hashes agree and the verdict is
    // AlreadySaved: the journal goes without a word to the user.
    page.write(f.journalContents(name).text);
    page.close();
    Dialogue d;
    QVERIFY(!JournalRecovery::run(&f.store, &f.journal, d.hooks()));
    QVERIFY(d.asked.isEmpty());
    QVERIFY(d.told.isEmpty());
    QCOMPARE(f.journals(), QStringList());
}

void TestJournalRecovery::damagedJournalsAreKeptAsideAndTold_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("told");

    JournalFormat::Header h;
    h.page = mainPage;
    const QByteArray start = JournalFormat::begin(h);
    QByteArray otherVersion = start + JournalFormat::snapshot(0, "{\\rtf1 x}");
    // Changes the version and leaves a readable text behind it, to show that such a journal is set
    // aside without its text being tried.
    otherVersion[JournalFormat::magic.size()] = 7;
    const QString name = QStringLiteral(".Главная страница.rtf.5.journal");

    // The length is given because the bytes contain zeros, which would otherwise end the string
    // after S. The header is whole, so the message can name the page.
    QTest::newRow("cut before any text")
        << start + QByteArray("S\0\0", 3) << ".damaged"
        << QStringLiteral("Несохранённый текст страницы \"Главная страница\" повреждён и не может "
                          "быть восстановлен. Файл оставлен под именем \"%1.damaged\".")
               .arg(name);
    // Without a header the page is unknown. The message does not guess it from the file name,
    // although the page's name is part of it.
    QTest::newRow("not a journal")
        << QByteArray("garbage") << ".damaged"
        << QStringLiteral("Найден повреждённый файл несохранённого текста. Текст из него "
                          "восстановить нельзя; файл оставлен под именем \"%1.damaged\".")
               .arg(name);
    QTest::newRow("empty file")
        << QByteArray() << ".damaged"
        << QStringLiteral("Найден повреждённый файл несохранённого текста. Текст из него "
                          "восстановить нельзя; файл оставлен под именем \"%1.damaged\".")
               .arg(name);
    // Gets its own ending and wording: a file of another version is not damaged and may still be
    // read by the program that wrote it.
    QTest::newRow("another version")
        << otherVersion << ".other"
        << QStringLiteral("Найден несохранённый текст, записанный другой версией Plumka. Эта "
                          "версия не может его восстановить; файл оставлен под именем "
                          "\"%1.other\".")
               .arg(name);
}

void TestJournalRecovery::damagedJournalsAreKeptAsideAndTold()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, suffix);
    QFETCH(QString, told);
    JournalFixture f;
    // Must match the name in the data method, where it is built into the expected messages.
    const QString name = QStringLiteral(".Главная страница.rtf.5.journal");
    QFile out(f.folder.path(name));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    Dialogue d;
    QVERIFY(!JournalRecovery::run(&f.store, &f.journal, d.hooks()));
    QVERIFY(d.asked.isEmpty());
    QCOMPARE(d.told, QStringList{told});
    QCOMPARE(f.journals(), QStringList());
    QVERIFY(QFile::exists(f.folder.path(name + suffix)));
    QCOMPARE(f.doc.toPlainText(), QStringLiteral("старый текст"));

    // Told once: the next start finds nothing to say.
    Dialogue again;
    // A second run over the same folder plays the next start. It is silent because the new ending
    // hides the file from the search for journals.
    JournalRecovery::run(&f.store, &f.journal, again.hooks());
    QVERIFY(again.told.isEmpty());
}

void TestJournalRecovery::oneTextPerStart()
{
    JournalFixture f;
    f.folder.write(other, QStringLiteral("дела"));
    leaveJournal(f, mainPage, QStringLiteral(" первое"));
    leaveJournal(f, other, QStringLiteral(" второе"));
    Dialogue d;
    // Two answers are ready but one question is expected. After the first Yes the document holds
    // unsaved text, and a second one would replace it.
    d.answers = {Answer::Yes, Answer::Yes};
    QVERIFY(JournalRecovery::run(&f.store, &f.journal, d.hooks()));
    QCOMPARE(d.asked.size(), 1);
    f.journal.waitIdle();
    // One belongs to the restored text, which is not saved yet; the other has not been touched.
    QCOMPARE(f.journals().size(), 2); // the other waits for the next start
}

// The tests work with text documents and fonts, so unlike the path tests they need a GUI
// application object.
QTEST_MAIN(TestJournalRecovery)
#include "tst_journalrecovery.moc"
