#include "controls/DsButton.h"
#include "settings/FolderTree.h"
#include "settings/NumberBox.h"
#include "settings/SettingsDialog.h"
#include "settings/SkinChooser.h"
#include "settings/TextTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sends one key event per character, so whatever the box does after a key happens between
// characters: "150" passes through "1" and "15". The key code is unknown and only the text counts,
// which lets Cyrillic letters be sent in the same way.
void type(QWidget *w, const QString &text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), {});
}

} // namespace

// The settings dialog's own rules: its boxes, spinners, check boxes, Enter and the skin
// chooser.
class TestSettingsDialog : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_root;
    std::unique_ptr<SettingsDialog> m_dialog;

    // Gives null for an unknown name, and the tests use the result unchecked, so names in the
    // tables must match the object names.
    NumberBox *box(const QString &name) const { return m_dialog->findChild<NumberBox *>(name); }

private slots:
    void initTestCase()
    {
        // Default gets no picture and Blue gets one, so the preview can be tested both filled and
        // empty. The folders are shared by the tests and must be left as they are; one test counts
        // exactly two.
        QDir(m_root.path()).mkpath("Skins/Default");
        QDir(m_root.path()).mkpath("Skins/Blue");
        QImage view(20, 20, QImage::Format_RGB32);
        view.fill(Qt::blue);
        QVERIFY(view.save(m_root.filePath("Skins/Blue/Skin_view.bmp"), "BMP"));
    }

    void init()
    {
        // The order matters: the tests refer to these volumes by index, 0 for the root, 1 for the
        // temporary folder and 2 for a folder that is never created.
        m_dialog = std::make_unique<SettingsDialog>(
            nullptr, QStringList{"/", m_root.path(), m_root.filePath("gone")});
    }
    void cleanup() { m_dialog.reset(); }

    // Only digits, the full stop and Backspace reach the four boxes.
    void keyFilter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // Six keys for each of the four boxes. The box starts with "1", so an accepted key shows
        // as "17" or "1." and a refused one leaves "1".
        for (const char *name : {"fTranspFull", "fTranspFirst", "fFullHeight", "fFullWidth"}) {
            QTest::addRow("%s digit", name) << name << "7"
                                            << "17";
            QTest::addRow("%s point", name) << name << "."
                                            << "1.";
            QTest::addRow("%s letter", name) << name << "a"
                                             << "1";
            QTest::addRow("%s cyrillic", name) << name << "ж"
                                               << "1";
            QTest::addRow("%s comma", name) << name << ","
                                            << "1";
            QTest::addRow("%s minus", name) << name << "-"
                                            << "1";
        }
    }
    void keyFilter()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        NumberBox *b = box(name);
        b->setText("1");
        type(b, key);
        QCOMPARE(b->text(), expected);
        // An emptied box stays empty while the user is in it.
        QTest::keyClick(b, Qt::Key_Backspace);
        // One character less than before: "17" goes back to "1", and after a refused key "1"
        // becomes empty and must not be refilled.
        QCOMPARE(b->text(), expected.chopped(1));
    }

    // An opacity box clamps as the user types; a size box when the user leaves it.
    void clampWhileTyping_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("settled");
        // -1 marks a box whose spinner must not move.
        QTest::addColumn<int>("spinner");
        // The size stays 40000 while being typed and drops to 32500 on leaving; an opacity of 150
        // is already 100 after its last key.
        QTest::newRow("width 40000") << "fFullWidth"
                                     << "40000"
                                     << "40000"
                                     << "32500" << 32500;
        QTest::newRow("height 4000") << "fFullHeight"
                                     << "4000"
                                     << "4000"
                                     << "4000" << 4000;
        QTest::newRow("skin opacity 150") << "fTranspFull"
                                          << "150"
                                          << "100"
                                          << "100" << -1;
        QTest::newRow("text opacity 99") << "fTranspFirst"
                                         << "99"
                                         << "99"
                                         << "99" << -1;
    }
    void clampWhileTyping()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(QString, settled);
        QFETCH(int, spinner);
        NumberBox *b = box(name);
        // Parks the spinner on a known value so that a move can be seen. It comes before the
        // typing because a spinner writes its value into the box.
        b->spinner()->setValue(7);
        b->selectAll(); // the first key replaces the whole text
        type(b, typed);
        QCOMPARE(b->text(), expected);
        // Applies the rule for leaving the box without moving the focus.
        b->settle();
        QCOMPARE(b->text(), settled);
        // A size box moves its spinner; an opacity box leaves it alone.
        QCOMPARE(b->spinner()->value(), spinner < 0 ? 7 : spinner);
    }

    // BackSpace to an empty box: the text window keeps its size, and the box takes the
    // maximum only when the user leaves it.
    void emptiedSizeBoxWaitsForTheUser()
    {
        NumberBox *b = box("fFullHeight");
        QSignalSpy sizes(b, &NumberBox::sizeChanged);
        b->setText("12");
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClick(b, Qt::Key_Backspace);
        QCOMPARE(b->text(), QString());
        // The first Backspace left "1"; the last size told is still that one, so the empty box did
        // not send 0 or the maximum.
        QCOMPARE(sizes.last().at(0).toInt(), 1);
        type(b, "3");
        QCOMPARE(b->text(), QStringLiteral("3"));
        QCOMPARE(sizes.last().at(0).toInt(), 3);
        QTest::keyClick(b, Qt::Key_Backspace);
        // The dialog is not shown, so the box has no real focus to lose; the event is sent by hand
        // and handled before sendEvent() returns.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(b, &out);
        QCOMPARE(b->text(), QStringLiteral("32500"));
        QCOMPARE(sizes.last().at(0).toInt(), 32500);
        // Text set by the program is clamped at once.
        b->setText(".");
        QCOMPARE(b->text(), QStringLiteral("32500"));
    }

    // The arrows move by the small step, the track by the large one; the box follows.
    void spinners_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("expected");
        const int up = QAbstractSlider::SliderSingleStepAdd;
        const int down = QAbstractSlider::SliderSingleStepSub;
        const int pageUp = QAbstractSlider::SliderPageStepAdd;
        QTest::newRow("skin opacity up") << "FlatScrollBar1" << 50 << up << "51";
        QTest::newRow("skin opacity stops at 100") << "FlatScrollBar1" << 100 << up << "100";
        // This spinner can stand above 100, but its box still shows no more than 100.
        QTest::newRow("text opacity above 100") << "FlatScrollBar2" << 300 << up << "100";
        // The small step is 15 and the large one 30, so from 300 the box shows 315 or 330; the
        // opacity spinner above moves by 1.
        QTest::newRow("height up 15") << "FlatScrollBar3" << 300 << up << "315";
        QTest::newRow("height page 30") << "FlatScrollBar3" << 300 << pageUp << "330";
        QTest::newRow("width down 15") << "FlatScrollBar4" << 300 << down << "285";
        QTest::newRow("width stops at 0") << "FlatScrollBar4" << 0 << down << "0";
        QTest::newRow("width stops at 32500") << "FlatScrollBar4" << 32500 << up << "32500";
    }
    void spinners()
    {
        QFETCH(QString, name);
        QFETCH(int, start);
        QFETCH(int, action);
        QFETCH(QString, expected);
        auto *bar = m_dialog->findChild<QScrollBar *>(name);
        // A slider signals only a real change, so it is first put on another value. For a start of
        // 0 that is 1, otherwise 0; without it a bar already at the start value would not update
        // its box.
        bar->setValue(start == 0 ? 1 : 0);
        bar->setValue(start);
        bar->triggerAction(QAbstractSlider::SliderAction(action));
        const char *boxes[] = {"fTranspFull", "fTranspFirst", "fFullHeight", "fFullWidth"};
        // The last digit of the spinner's name picks the box: "FlatScrollBar3" gives 3, then index
        // 2, "fFullHeight". The array must keep that order.
        QCOMPARE(box(boxes[name.right(1).toInt() - 1])->text(), expected);
    }

    // A dimmed state read from the file turns on with one click; a click never dims.
    void checkBoxesTwoStateForClicks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("cToTray") << "cToTray";
        QTest::newRow("cAlTop") << "cAlTop";
        QTest::newRow("cAutoSave") << "cAutoSave";
    }
    void checkBoxesTwoStateForClicks()
    {
        QFETCH(QString, name);
        auto *c = m_dialog->findChild<QCheckBox *>(name);
        // 2 is the dimmed state, which clicks cannot reach, so it has to be set from code.
        SettingsDialog::setCheckState(c, 2);
        QCOMPARE(SettingsDialog::checkState(c), 2);
        QList<int> states;
        for (int i = 0; i < 3; ++i) {
            // Six pixels in and half way down hits the check mark; a check box ignores clicks
            // outside its mark and caption.
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
            states << SettingsDialog::checkState(c);
        }
        // From dimmed the clicks give on, off, on; a third state returning would show up as a 2.
        QCOMPARE(states, QList<int>({1, 0, 1}));
    }

    // Enter or Escape in any control of any tab confirms, as "Да" does.
    void enterAnywhereConfirms_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"fTranspFull", "fTranspFirst", "fFullHeight", "fFullWidth", "cLip",
                                 "Dir1", "Drive1", "bFont", "Command1"})
            QTest::newRow(name) << name;
    }
    void enterAnywhereConfirms()
    {
        QFETCH(QString, name);
        QSignalSpy confirmed(m_dialog.get(), &SettingsDialog::confirmed);
        m_dialog->show();
        auto *w = m_dialog->findChild<QWidget *>(name);
        QVERIFY(w);
        QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(confirmed.count(), 1);
        QTest::keyClick(w, Qt::Key_Enter);
        QCOMPARE(confirmed.count(), 2);
        // Escape closes it the same one way; with a modifier it is some other chord.
        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(confirmed.count(), 3);
        QTest::keyClick(w, Qt::Key_Escape, Qt::ShiftModifier);
        QCOMPARE(confirmed.count(), 3);
    }

    void everyCaptionFits()
    {
        const QWidget *scheduler = m_dialog->tabs->widget(3);
        for (QWidget *w : m_dialog->findChildren<QWidget *>()) {
            // The fourth tab and what lies in it are left out of this check.
            if (scheduler->isAncestorOf(w))
                continue;
            // Compares the width a control asks for with the width it was given, allowing one
            // pixel; the control that fails is named.
            if (qobject_cast<QCheckBox *>(w) || qobject_cast<DsButton *>(w))
                QVERIFY2(w->sizeHint().width() <= w->width() + 1, qPrintable(w->objectName()));
        }
        // Wider tabs than this would make the bar scroll or shorten its captions.
        QVERIFY(m_dialog->tabs->tabBar()->sizeHint().width() <= m_dialog->tabs->width());
    }

    // The chooser starts at the skins root and previews each folder's "Skin_view.bmp",
    // read when the tab is seen: a folder set while it is hidden shows once it opens.
    void skinChooserPreview()
    {
        SkinChooser *chooser = m_dialog->skinTab;
        QVERIFY(m_dialog->startSkinChooser(m_root.filePath("Skins")));
        // The temporary folder also lies under "/", at index 0, but the volume chosen has to be
        // its own entry.
        QCOMPARE(chooser->Drive1->currentIndex(), 1);
        QCOMPARE(chooser->folder(), m_root.filePath("Skins"));
        QVERIFY(chooser->pPreview->pixmap().isNull());
        QVERIFY(m_dialog->showSkinFolder(m_root.filePath("Skins/Blue")));
        QVERIFY(chooser->pPreview->pixmap().isNull());
        // Another tab is put in front before showing, so the dialog is visible while the chooser
        // is not, and the preview must still be empty.
        m_dialog->tabs->setCurrentIndex(0);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        QVERIFY(chooser->pPreview->pixmap().isNull());
        m_dialog->tabs->setCurrentWidget(chooser);
        // No waiting here: the picture has to be loaded by the time the tab switch returns.
        QVERIFY(!chooser->pPreview->pixmap().isNull());
        QCOMPARE(chooser->pPreview->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
        QVERIFY(m_dialog->showSkinFolder(m_root.filePath("Skins/Default")));
        // Default has no picture, so Blue's must go instead of staying behind.
        QVERIFY(chooser->pPreview->pixmap().isNull());
        // The same rule when the whole dialog is hidden instead of the tab: the picture appears on
        // the next showing.
        m_dialog->hide();
        QVERIFY(m_dialog->showSkinFolder(m_root.filePath("Skins/Blue")));
        m_dialog->show();
        QVERIFY(!chooser->pPreview->pixmap().isNull());
        // A folder that does not exist is reported by the return value.
        QVERIFY(!m_dialog->startSkinChooser(m_root.filePath("Nothing")));
    }

    // The text tab's panel picture is drawn when the tab is seen, at the label's size.
    void panelPictureWhenSeen()
    {
        QLabel *picture = m_dialog->textTab->PanelShow;
        QVERIFY(picture->pixmap().isNull());
        m_dialog->tabs->setCurrentWidget(m_dialog->textTab);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        QCOMPARE(picture->pixmap().size(), picture->size());
    }

    // A click into the folder list picks the folder and marks the skin as chosen.
    void clickInFolderListChooses()
    {
        QVERIFY(m_dialog->startSkinChooser(m_root.filePath("Skins")));
        m_dialog->tabs->setCurrentWidget(m_dialog->skinTab);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        QVERIFY(!m_dialog->skinChosen());
        FolderTree *tree = m_dialog->skinTab->Dir1;
        // The cast is unchecked and relies on the tree using a file system model.
        auto *model = static_cast<QFileSystemModel *>(tree->model());
        const QModelIndex skins = model->index(m_root.filePath("Skins"));
        // The model reads folders in the background, so the rows for Blue and Default arrive some
        // time after the window; clicking earlier would find no item.
        QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(skins), 2, 20000);
        const QModelIndex blue = model->index(m_root.filePath("Skins/Blue"));
        // Brings the row into view, so its rectangle lies inside the viewport, which is the widget
        // that takes mouse events in an item view.
        tree->scrollTo(blue);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(blue).center());
        QCOMPARE(m_dialog->chosenSkinFolder(), m_root.filePath("Skins/Blue"));
        QVERIFY(m_dialog->skinChosen());
        QVERIFY(!m_dialog->skinTab->pPreview->pixmap().isNull());
        // The mark is cleared by this call alone here; the chosen folder is not touched by the
        // test.
        m_dialog->clearSkinChosen();
        QVERIFY(!m_dialog->skinChosen());
    }

    // A skin folder made while the program runs is listed at the dialog's next showing.
    void newSkinFolderListedAtNextShowing()
    {
        QVERIFY(m_dialog->startSkinChooser(m_root.filePath("Skins")));
        m_dialog->tabs->setCurrentWidget(m_dialog->skinTab);
        m_dialog->show();
        FolderTree *tree = m_dialog->skinTab->Dir1;
        const auto names = [tree] {
            auto *model = static_cast<QFileSystemModel *>(tree->model());
            const QModelIndex skins = model->index(QFileInfo(tree->path()).filePath());
            QStringList listed;
            for (int row = 0; row < model->rowCount(skins); ++row)
                listed << model->index(row, 0, skins).data().toString();
            listed.sort();
            return listed;
        };
        QTRY_COMPARE_WITH_TIMEOUT(names().size(), 2, 20000);
        QVERIFY(QDir(m_root.filePath("Skins")).mkdir("Green"));
        m_dialog->hide();
        m_dialog->show();
        QTRY_COMPARE_WITH_TIMEOUT(names(), (QStringList{"Blue", "Default", "Green"}), 20000);
        QVERIFY(QDir(m_root.filePath("Skins")).rmdir("Green"));
    }

    // Deep in the tree a folder's whole name shows: the list scrolls sideways rather than
    // cutting names to "…".
    void deepNamesNotElided()
    {
        QTemporaryDir volume;
        QString deep = volume.path();
        for (int i = 0; i < 8; ++i)
            deep += QStringLiteral("/уровень-номер-%1").arg(i);
        deep += QStringLiteral("/Мой очень длинный скин");
        QVERIFY(QDir().mkpath(deep));
        FolderTree tree;
        tree.resize(160, 200);
        tree.setVolume(volume.path());
        QVERIFY(tree.setPath(deep));
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        auto *model = static_cast<QFileSystemModel *>(tree.model());
        const QModelIndex index = model->index(deep);
        QTRY_VERIFY_WITH_TIMEOUT(tree.visualRect(index).isValid(), 20000);
        QTRY_VERIFY(tree.visualRect(index).width() >=
                    tree.fontMetrics().horizontalAdvance(QStringLiteral("Мой очень длинный скин")));
        QCOMPARE(tree.textElideMode(), Qt::ElideNone);
    }

    // The chosen folder, below hundreds of others, is in view once they are read; only
    // folders that hold folders can be opened.
    void folderListShowsTheChosenFolder()
    {
        QTemporaryDir volume;
        QDir root(volume.path());
        // Names run from a000 to a299 and sort before "zz", so the chosen folder lies far below
        // the first screen.
        for (int i = 0; i < 300; ++i)
            QVERIFY(root.mkdir(QStringLiteral("a%1").arg(i, 3, 10, QLatin1Char('0'))));
        QVERIFY(root.mkpath(QStringLiteral("zz/Default")));
        FolderTree tree;
        // Small enough to show only a few of the rows, so the tree has to scroll.
        tree.resize(200, 150);
        tree.setVolume(root.path());
        // The path is set before the folders are read, so the tree has to bring it into view again
        // once the rows above have come in.
        QVERIFY(tree.setPath(root.filePath(QStringLiteral("zz/Default"))));
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        auto *model = static_cast<QFileSystemModel *>(tree.model());
        // 300 numbered folders and "zz".
        QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(tree.rootIndex()), 301, 20000);
        // Scrolling may follow the arrival of the rows, so the check is repeated until it holds or
        // times out.
        QTRY_VERIFY(tree.viewport()->rect().contains(tree.visualRect(tree.currentIndex())));
        QCOMPARE(model->filePath(tree.currentIndex()), root.filePath(QStringLiteral("zz/Default")));
        // An empty folder must not offer to open; "zz" holds Default and may, while Default itself
        // is empty.
        QVERIFY(!model->hasChildren(model->index(root.filePath(QStringLiteral("a000")))));
        QVERIFY(model->hasChildren(model->index(root.filePath(QStringLiteral("zz")))));
        QVERIFY(!model->hasChildren(model->index(root.filePath(QStringLiteral("zz/Default")))));
    }

    // A volume that cannot be read sends both lists back to the root.
    void unreadableVolumeGoesBackToRoot()
    {
        SkinChooser *chooser = m_dialog->skinTab;
        QVERIFY(m_dialog->startSkinChooser(m_root.filePath("Skins")));
        // Changing the index from code does not send activated(), so it is emitted by hand. Entry
        // 2 is the folder that does not exist.
        emit chooser->Drive1->activated(2);
        QCOMPARE(chooser->Drive1->currentIndex(), 0);
        QCOMPARE(chooser->folder(), QStringLiteral("/"));
        chooser->Drive1->setCurrentIndex(1);
        emit chooser->Drive1->activated(1);
        // A readable volume opens at its own top folder, not at the Skins folder shown before.
        QCOMPARE(chooser->folder(), m_root.path());
    }

    // Where the desktop cannot show translucent windows the two values are greyed out and
    // say why.
    void opacityGreyedWithReason()
    {
        m_dialog->disableOpacity();
        for (QWidget *w : {static_cast<QWidget *>(m_dialog->fTranspFull),
                           static_cast<QWidget *>(m_dialog->fTranspFirst),
                           static_cast<QWidget *>(m_dialog->FlatScrollBar1),
                           static_cast<QWidget *>(m_dialog->FlatScrollBar2)}) {
            QVERIFY(!w->isEnabled());
            QVERIFY(w->toolTip().contains(QStringLiteral("полупрозрачными")));
        }
    }
};

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
