#include "FakeSpellEngine.h"
#include "app/OwnSettings.h"
#include "editing/PopupMenu.h"
#include "pages/RichTextEdit.h"
#include "spell/SpellCheck.h"
#include "spell/SpellMenu.h"
#include "spell/SpellUnderline.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

namespace {

// A file that can't be opened reads as empty, so a comparison with expected bytes fails rather
// than stopping here.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSpellMenu : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuOrder();
    void noSuggestion();
    void correctWordAddsNothing();
    void downEnterReplacesAsOneUndoStep();
    void addToDictionary();
    void underlineIsDisplayOnly();
    void onlyTheViewAndNotTheWordBeingTyped();
    void settingRoundTrip();
    void noDictionary();
    void dictionaryWantedForAWord_data();
    void dictionaryWantedForAWord();
    void languagesToChoose();

private:
    // A text control showing `html`, with the spelling check on a fake engine.
    void open(const QString &html);
    // The same with the check's own engine, not read yet.
    void openUnread(const QString &html);
    QPoint pointAt(int position) const;
    QStringList menuNames() const;
    QList<int> marks() const;

    // Plain pointers, because one test object serves all the tests and cleanup() must take these
    // down in a fixed order between them.
    QTemporaryDir *m_folder = nullptr;
    QTemporaryDir *m_dictionaries = nullptr;
    RichTextEdit *m_text = nullptr;
    PopupMenu *m_menu = nullptr;
    SpellCheck *m_spell = nullptr;
};

// Runs before each test. The variable has to be set before open() builds the SpellCheck. The two
// files stay empty: their presence is what makes the check available, as noDictionary() shows by
// removing one.
void TestSpellMenu::init()
{
    m_folder = new QTemporaryDir;
    m_dictionaries = new QTemporaryDir;
    for (const char *name : {"ru_RU.aff", "ru_RU.dic"}) {
        QFile f(m_dictionaries->filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    qputenv("PLUMKA_DICTIONARIES", m_dictionaries->path().toLocal8Bit());
}

// The check goes first, since it was given the control and the menu and must not outlive them. The
// pointers are reset so that a test which stops before open() has built everything doesn't lead to
// a second delete of old objects.
void TestSpellMenu::cleanup()
{
    delete m_spell;
    delete m_menu;
    delete m_text;
    m_spell = nullptr;
    m_menu = nullptr;
    m_text = nullptr;
    delete m_dictionaries;
    delete m_folder;
    qunsetenv("PLUMKA_DICTIONARIES");
}

void TestSpellMenu::openUnread(const QString &html)
{
    m_text = new RichTextEdit;
    m_text->resize(400, 300);
    m_text->setHtml(html);
    m_text->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_text));
    m_menu = new PopupMenu;
    m_spell = new SpellCheck(m_text, m_menu, m_folder->path(), nullptr);
}

void TestSpellMenu::open(const QString &html)
{
    openUnread(html);
    m_spell->setEngine(std::make_unique<FakeSpellEngine>(
        QSet<QString>{QStringLiteral("это"), QStringLiteral("мир"), QStringLiteral("слово")},
        QHash<QString, QStringList>{
            {QStringLiteral("превет"),
             {QStringLiteral("привет"), QStringLiteral("пребывает"), QStringLiteral("a"),
              QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}}}));
}

// Gives the screen point of the letter that follows the position. cursorRect() is in viewport
// coordinates, hence the mapping, and the two extra pixels move the point off the caret line into
// that letter.
QPoint TestSpellMenu::pointAt(int position) const
{
    QTextCursor c(m_text->document());
    c.setPosition(position);
    const QRect r = m_text->cursorRect(c);
    return m_text->viewport()->mapToGlobal(QPoint(r.right() + 2, r.center().y()));
}

// Separators become "-", so one list comparison covers both the order and the grouping.
QStringList TestSpellMenu::menuNames() const
{
    QStringList names;
    for (QAction *a : m_menu->actions())
        names.append(a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return names;
}

// Returns the document position where each wavy underline starts. Extra selections of another
// style are passed over, as they don't come from the spelling check.
QList<int> TestSpellMenu::marks() const
{
    QList<int> starts;
    for (const QTextEdit::ExtraSelection &s : m_text->extraSelections()) {
        if (s.format.underlineStyle() == QTextCharFormat::WaveUnderline)
            starts.append(s.cursor.selectionStart());
    }
    return starts;
}

// Up to five corrections in bold, "Добавить в словарь", a separator, the menu's own items
// unchanged, and the check item at the end.
void TestSpellMenu::menuOrder()
{
    open(QStringLiteral("Это превет мир"));
    m_spell->prepareMenu(pointAt(6));
    const QList<QAction *> actions = m_menu->actions();
    QCOMPARE(actions.size(), 5 + 2 + 15 + 3);
    const QStringList captions{"привет", "пребывает", "a", "b", "c"};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(actions.at(i)->text(), captions.at(i));
        QVERIFY(actions.at(i)->font().bold());
        QVERIFY(actions.at(i)->isEnabled());
    }
    QCOMPARE(actions.at(5)->text(), QStringLiteral("Добавить в словарь"));
    QVERIFY(actions.at(6)->isSeparator());
    const QStringList own{"mnuCopy", "mnuCut",      "mnuPaste", "-", "mnuFull",
                          "mnuTop",  "mnuListProp", "mnuFindAll", "mnuChoosePage", "mnuExport", "mnuOther", "mnuAbout", "-", "mnuTray",
                          "mnuExit", "-",           "mnuSpellLanguages", "mnuSpell"};
    QCOMPARE(menuNames().mid(7), own);
    QAction *check = actions.last();
    QCOMPARE(check->text(), QStringLiteral("Проверка орфографии"));
    QVERIFY(check->isCheckable());
    QVERIFY(check->isChecked());
    QVERIFY(check->isEnabled());

    // The next popup starts afresh.
    m_spell->prepareMenu(pointAt(2));
    QCOMPARE(m_menu->actions().size(), 18);
}

// A wrong word without corrections still gets a line in their place, disabled so it can't be
// chosen, and can still be added to the dictionary.
void TestSpellMenu::noSuggestion()
{
    open(QStringLiteral("Это абырвалг"));
    m_spell->prepareMenu(pointAt(6));
    const QList<QAction *> actions = m_menu->actions();
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Нет вариантов"));
    QVERIFY(!actions.at(0)->isEnabled());
    QCOMPARE(actions.at(1)->text(), QStringLiteral("Добавить в словарь"));
    QVERIFY(actions.at(2)->isSeparator());
    QCOMPARE(actions.at(3)->objectName(), QStringLiteral("mnuCopy"));
}

void TestSpellMenu::correctWordAddsNothing()
{
    open(QStringLiteral("Это слово, http://превет.рф"));
    m_spell->prepareMenu(pointAt(6));
    QCOMPARE(m_menu->actions().first()->objectName(), QStringLiteral("mnuCopy"));
    m_spell->prepareMenu(pointAt(20)); // inside the address
    QCOMPARE(m_menu->actions().first()->objectName(), QStringLiteral("mnuCopy"));
}

// Down then Enter takes the first correction; only the letters that differ change, so the
// bold start of the word stays bold, and one undo brings the word back.
void TestSpellMenu::downEnterReplacesAsOneUndoStep()
{
    // The bold run ends inside the word: "пре" is at 4 to 6 and "вет" at 7 to 9. Only the letter
    // at 6 differs between "превет" and "привет", so swapping it alone keeps both formats.
    open(QStringLiteral("Это <b>пре</b>вет мир"));
    const QPoint at = pointAt(6);
    m_spell->prepareMenu(at);
    m_menu->popup(at);
    QVERIFY(QTest::qWaitForWindowExposed(m_menu));
    QTest::keyClick(m_menu, Qt::Key_Down);
    QTest::keyClick(m_menu, Qt::Key_Return);
    // Retries while events run, so the replacement may also come after the key press has returned.
    QTRY_COMPARE(m_text->toPlainText(), QStringLiteral("Это привет мир"));

    // charFormat() describes the character before the cursor, so the cursor goes one past the
    // letter asked about.
    auto boldAt = [this](int position) {
        QTextCursor c(m_text->document());
        c.setPosition(position + 1);
        return c.charFormat().fontWeight() == QFont::Bold;
    };
    QVERIFY(boldAt(4) && boldAt(5) && boldAt(6)); // "при"
    QVERIFY(!boldAt(7) && !boldAt(8) && !boldAt(9) && !boldAt(3));
    // The caret ends up behind the corrected word, 4 + 6 letters.
    QCOMPARE(m_text->textCursor().position(), 10);

    m_text->document()->undo();
    QCOMPARE(m_text->toPlainText(), QStringLiteral("Это превет мир"));
    QVERIFY(boldAt(4) && boldAt(6) && !boldAt(7));
    // setHtml() starts with an empty undo history, so nothing left to undo proves that the
    // replacement was a single step.
    QVERIFY(!m_text->document()->isUndoAvailable());
}

void TestSpellMenu::addToDictionary()
{
    open(QStringLiteral("Это превет и превет"));
    m_spell->underline()->checkNow();
    // "Это" passes although the engine lists it in lower case, and "и" is skipped as a single
    // letter. Only the two wrong words, at 4 and 13, are marked.
    QCOMPARE(marks(), (QList<int>{4, 13}));
    m_spell->prepareMenu(pointAt(6));
    QAction *add = m_menu->findChild<QAction *>(QStringLiteral("mnuAddWord"));
    QVERIFY(add);
    add->trigger();
    QCOMPARE(readAll(m_folder->filePath(QStringLiteral("plumka.dic"))), QByteArray("превет\n"));
    // No checkNow() comes before this: adding the word has to clear both of its marks by itself.
    QCOMPARE(marks(), QList<int>{});
    m_spell->prepareMenu(pointAt(6));
    QCOMPARE(m_menu->actions().first()->objectName(), QStringLiteral("mnuCopy"));
}

// The wavy line is drawn over the text: the page saved with it is the page saved without.
void TestSpellMenu::underlineIsDisplayOnly()
{
    open(QStringLiteral("Это <i>превет</i> мир"));
    const QString off = m_folder->filePath(QStringLiteral("off.rtf"));
    const QString on = m_folder->filePath(QStringLiteral("on.rtf"));
    // The first save is made with the check off, to give the bytes that the save with a visible
    // underline must match.
    m_spell->setOn(false);
    QVERIFY(m_text->saveFile(off));
    m_spell->setOn(true);
    m_spell->underline()->checkNow();
    QCOMPARE(marks(), QList<int>{4});
    QVERIFY(m_text->saveFile(on));
    QCOMPARE(readAll(on), readAll(off));
    QVERIFY(!m_text->document()->isModified());
    QTextCursor c(m_text->document());
    c.setPosition(6);
    // Position 6 lies under the mark that starts at 4, yet the character format stays plain
    // because the line exists only as an extra selection.
    QCOMPARE(c.charFormat().underlineStyle(), QTextCharFormat::NoUnderline);
}

// A long page: only what the control shows is checked; the word being typed at the caret
// is left until it is finished.
void TestSpellMenu::onlyTheViewAndNotTheWordBeingTyped()
{
    QString page;
    for (int i = 0; i < 3000; ++i)
        page += QStringLiteral("<p>превет мир</p>");
    open(page);
    m_spell->underline()->checkNow();
    const QList<int> shown = marks();
    QVERIFY(!shown.isEmpty());
    // The page holds 3000 wrong words and the control is 300 pixels high, so fewer than 100 marks
    // means the rest was not checked.
    QVERIFY2(shown.size() < 100, qPrintable(QString::number(shown.size())));
    const int lastShown =
        m_text->cursorForPosition(m_text->viewport()->rect().bottomRight()).position();
    for (int start : shown)
        QVERIFY(start <= lastShown);

    m_text->setFocus();
    m_text->moveCursor(QTextCursor::End);
    QTest::keyClicks(m_text, QStringLiteral(" abyrvalg"));
    m_spell->underline()->checkNow();
    // characterCount() includes the final paragraph end, so one less is the end of the text, and 8
    // letters before that is the start of "abyrvalg". The position stays right after the space is
    // typed, since that goes behind the word.
    const int typed = m_text->document()->characterCount() - 1 - 8;
    QVERIFY(!marks().contains(typed));
    QTest::keyClick(m_text, Qt::Key_Space);
    m_spell->underline()->checkNow();
    QVERIFY(marks().contains(typed));
}

// The check item's state is kept in plumka.conf and read back by the next start.
void TestSpellMenu::settingRoundTrip()
{
    open(QStringLiteral("Это превет"));
    m_spell->underline()->checkNow();
    QCOMPARE(marks().size(), 1);
    QAction *check = m_menu->findChild<QAction *>(QStringLiteral("mnuSpell"));
    check->trigger();
    QVERIFY(!m_spell->isOn());
    QCOMPARE(marks().size(), 0);
    // The default passed is the opposite of the expected value, here and at the end of the test,
    // so a setting that was never written can't pass.
    QCOMPARE(OwnSettings(m_folder->path()).boolValue(SpellCheck::settingsKey(), true), false);
    m_spell->prepareMenu(pointAt(6));
    QCOMPARE(m_menu->actions().first()->objectName(), QStringLiteral("mnuCopy"));

    PopupMenu menu;
    // Stands for the next start: it shares only the text and the folder with the first check and
    // has its own menu. The menu is declared before it and so is destroyed after it.
    SpellCheck next(m_text, &menu, m_folder->path(), nullptr);
    QVERIFY(!next.isOn());
    QVERIFY(!menu.findChild<QAction *>(QStringLiteral("mnuSpell"))->isChecked());
    menu.findChild<QAction *>(QStringLiteral("mnuSpell"))->trigger();
    QCOMPARE(OwnSettings(m_folder->path()).boolValue(SpellCheck::settingsKey(), false), true);
}

void TestSpellMenu::noDictionary()
{
    // Has to happen before open(), because the SpellCheck is built there. The .aff file stays: one
    // of the pair is not enough, and neither is the fake engine that open() sets.
    QFile::remove(m_dictionaries->filePath(QStringLiteral("ru_RU.dic")));
    open(QStringLiteral("Это превет"));
    QVERIFY(!m_spell->available());
    QVERIFY(!m_spell->isOn());
    QAction *check = m_menu->findChild<QAction *>(QStringLiteral("mnuSpell"));
    QVERIFY(!check->isEnabled());
    QVERIFY(!check->isChecked());
    QVERIFY(check->toolTip().contains(QStringLiteral("hunspell-ru")));
    QVERIFY(check->toolTip().contains(QStringLiteral("hunspell-en-us")));
    QVERIFY(m_menu->toolTipsVisible());
    m_spell->underline()->checkNow();
    QCOMPARE(marks().size(), 0);
    // Being off for lack of a dictionary is not the user's choice and must not be stored, or the
    // check would stay off once a dictionary is installed.
    QVERIFY(!QFile::exists(m_folder->filePath(QStringLiteral("plumka.conf"))));
}

void TestSpellMenu::dictionaryWantedForAWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wanted");
    QTest::newRow("empty page") << "" << false;
    QTest::newRow("digits and signs") << "12 345 — 6,7 %" << false;
    QTest::newRow("one letter") << "я" << false;
    QTest::newRow("a word") << "12 слово" << true;
}

// The dictionaries are read when a page first shows a word to check, not for a page
// without one; a word typed into it then asks for them.
void TestSpellMenu::dictionaryWantedForAWord()
{
    QFETCH(QString, text);
    QFETCH(bool, wanted);
    openUnread(text);
    QSignalSpy asked(m_spell->underline(), &SpellUnderline::engineWanted);
    m_spell->underline()->checkNow();
    QCOMPARE(asked.size(), wanted ? 1 : 0);
    if (wanted)
        return;
    QTextCursor c(m_text->document());
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral(" мир"));
    m_spell->underline()->checkNow();
    QCOMPARE(asked.size(), 1);
}

// The languages' submenu lists every installed dictionary and ticks the ones in use (by
// default the locale's, Russian and English); a change is kept in plumka.conf, read back
// by the next start, and the last language cannot be taken away.
void TestSpellMenu::languagesToChoose()
{
    for (const char *name : {"de_DE.aff", "de_DE.dic", "fr_FR.aff", "fr_FR.dic"}) {
        QFile f(m_dictionaries->filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    OwnSettings(m_folder->path()).setValue(SpellCheck::languagesKey(),
                                           QStringList{"de_DE", "ru_RU", "en_US"});
    open(QStringLiteral("Это превет"));
    QCOMPARE(m_spell->languages(), (QStringList{"de_DE", "ru_RU"}));
    QMenu *languages = m_spell->menu()->languagesMenu();
    const auto ticked = [languages] {
        QStringList on;
        for (QAction *a : languages->actions()) {
            if (a->isChecked())
                on << a->data().toString();
        }
        return on;
    };
    QCOMPARE(languages->actions().size(), 3);
    QCOMPARE(ticked(), (QStringList{"de_DE", "ru_RU"}));
    QVERIFY(languages->actions().at(0)->text().contains(QStringLiteral("Deutsch")));

    m_spell->chooseLanguage(QStringLiteral("fr_FR"), true);
    m_spell->chooseLanguage(QStringLiteral("ru_RU"), false);
    QCOMPARE(m_spell->languages(), (QStringList{"de_DE", "fr_FR"}));
    QCOMPARE(ticked(), (QStringList{"de_DE", "fr_FR"}));
    QCOMPARE(OwnSettings(m_folder->path()).value(SpellCheck::languagesKey()).toStringList(),
             (QStringList{"de_DE", "fr_FR"}));
    PopupMenu menu;
    SpellCheck next(m_text, &menu, m_folder->path(), nullptr);
    QCOMPARE(next.languages(), (QStringList{"de_DE", "fr_FR"}));

    m_spell->chooseLanguage(QStringLiteral("de_DE"), false);
    languages->actions().at(1)->trigger(); // fr_FR, the last one, unticked from the menu
    QCOMPARE(m_spell->languages(), QStringList{"fr_FR"});
    QCOMPARE(ticked(), QStringList{"fr_FR"});
    QVERIFY(m_spell->available());
}

// The tests show widgets, so they need a full QApplication.
QTEST_MAIN(TestSpellMenu)
#include "tst_spellmenu.moc"
