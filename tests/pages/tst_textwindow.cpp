#include "editing/EditCommands.h"
#include "pages/RichTextEdit.h"
#include "pages/TextWindow.h"
#include "platform/FakeDesktop.h"
#include "text/RtfReader.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

// The text window's own mouse rules: drag mode and the right press.
class TestTextWindow : public QObject
{
    Q_OBJECT
private:
    // Declared before m_window so that it is destroyed after the window that was given its
    // address. init() does not reset it, so a scale set in one slot stays in force for the slots
    // that run later.
    FakeDesktop m_desktop;
    std::unique_ptr<TextWindow> m_window;
    // Read by the query at the moment the window asks, so a test may change it after init() has
    // built the window.
    bool m_framed = false;

    QWidget *viewport() const { return m_window->text()->viewport(); }
    void press(Qt::MouseButton b, QPoint at) { QTest::mousePress(viewport(), b, {}, at); }
    void release(Qt::MouseButton b, QPoint at) { QTest::mouseRelease(viewport(), b, {}, at); }
    static QByteArray rtfUnicode(const QString &text)
    {
        QByteArray out;
        for (const QChar c : text)
            out += c.unicode() < 0x80 ? QByteArray(1, char(c.unicode()))
                                      : "\\u" + QByteArray::number(c.unicode()) + ' ';
        return out;
    }
    void move(QPoint at)
    {
        // A move has no button of its own, hence NoButton, but it reports the left button as still
        // held, as during a real drag. The global point is worked out from where the viewport is
        // now, so the same local point means another screen position once the window has moved.
        QMouseEvent e(QEvent::MouseMove, at, viewport()->mapToGlobal(at), Qt::NoButton,
                      Qt::LeftButton, {});
        QApplication::sendEvent(viewport(), &e);
    }

private slots:
    void init()
    {
        m_framed = false;
        // Assigning the new window destroys the one left by the previous case.
        m_window = std::make_unique<TextWindow>(&m_desktop);
        m_window->setFramedQuery([this] { return m_framed; });
        m_window->text()->setPlainText(QStringLiteral("одно два три"));
        m_window->show();
        // Geometry, scroll bars and carets are checked later, so the window must really be on
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void designedPlaceAndTwips()
    {
        TextWindow w(&m_desktop);
        // The two checks agree at 15 twips per pixel: 5685 / 15 = 379 and 4155 / 15 = 277.
        QCOMPARE(w.positionTwips(), QPointF(5685, 4155));
        QCOMPARE(w.pos(), QPoint(379, 277));
        // Changed after the window was built, so the size below shows that the scale is looked up
        // at each conversion: 3000 / 12 = 250 and 1500 / 12 = 125.
        m_desktop.tppX = m_desktop.tppY = 12; // 120 DPI
        w.setSizeTwips(3000, 1500);
        QCOMPARE(w.size(), QSize(250, 125));
    }

    void doubleClickArmsAndLeftPressDrags()
    {
        const QPoint start = m_window->pos();
        QTest::mouseDClick(viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(m_window->dragArmed());
        QVERIFY(m_window->text()->dragMark());
        press(Qt::LeftButton, QPoint(10, 10));
        // Arming lasts for one press: the press that starts the drag already clears both the state
        // and the mark, before any movement.
        QVERIFY(!m_window->dragArmed());
        QVERIFY(!m_window->text()->dragMark());
        move(QPoint(40, 30));
        // The window follows the pointer's offset from the press point: 40 - 10 = 30 across and 30
        // - 10 = 20 down.
        QCOMPARE(m_window->pos(), start + QPoint(30, 20));
        release(Qt::LeftButton, QPoint(40, 30));
        // The next press selects text again instead of moving.
        press(Qt::LeftButton, QPoint(5, 5));
        move(QPoint(60, 5));
        release(Qt::LeftButton, QPoint(60, 5));
        QCOMPARE(m_window->pos(), start + QPoint(30, 20));
    }

    void framedDoubleClickDoesNotArm()
    {
        m_framed = true;
        // The signal is watched as well as the state, so arming that is announced and then undone
        // at once would also fail.
        QSignalSpy armed(m_window.get(), &TextWindow::dragModeArmed);
        QTest::mouseDClick(viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!m_window->dragArmed());
        QCOMPARE(armed.count(), 0);
    }

    void rightPressOpensMenuAndDisarms()
    {
        QSignalSpy right(m_window.get(), &TextWindow::rightPressed);
        QTest::mouseDClick(viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(m_window->dragArmed());
        press(Qt::RightButton, QPoint(12, 12));
        QCOMPARE(right.count(), 1);
        QVERIFY(!m_window->dragArmed());
        QVERIFY(!m_window->text()->dragMark());
    }

    // The Menu key reaches the control as the platform's keyboard context event, Shift+F10
    // as a key; both ask for the menu below the caret, inside the window. Other F10 chords
    // and a mouse context event ask for nothing here.
    void keyboardOpensMenuAtCaret_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("menus");
        QTest::newRow("Menu key") << QStringLiteral("menu") << 1;
        QTest::newRow("Shift+F10") << QStringLiteral("shift+f10") << 1;
        QTest::newRow("F10 alone") << QStringLiteral("f10") << 0;
        QTest::newRow("Ctrl+Shift+F10") << QStringLiteral("ctrl+shift+f10") << 0;
        QTest::newRow("mouse context event") << QStringLiteral("mouse") << 0;
    }

    void keyboardOpensMenuAtCaret()
    {
        QFETCH(QString, how);
        QFETCH(int, menus);
        RichTextEdit *text = m_window->text();
        text->setPlainText(QStringLiteral("первая\nвторая строка"));
        QTextCursor caret = text->textCursor();
        caret.movePosition(QTextCursor::End);
        text->setTextCursor(caret);
        QSignalSpy right(m_window.get(), &TextWindow::rightPressed);
        if (how == QLatin1String("menu") || how == QLatin1String("mouse")) {
            QContextMenuEvent e(how == QLatin1String("menu") ? QContextMenuEvent::Keyboard
                                                             : QContextMenuEvent::Mouse,
                                QPoint(1, 1), text->mapToGlobal(QPoint(1, 1)));
            QApplication::sendEvent(text, &e);
        } else {
            Qt::KeyboardModifiers mods;
            if (how.contains(QLatin1String("shift")))
                mods |= Qt::ShiftModifier;
            if (how.contains(QLatin1String("ctrl")))
                mods |= Qt::ControlModifier;
            QTest::keyClick(text, Qt::Key_F10, mods);
        }
        QCOMPARE(right.count(), menus);
        if (!menus)
            return;
        const QPoint at = text->viewport()->mapFromGlobal(right.at(0).at(0).toPoint());
        QVERIFY(text->viewport()->rect().contains(at));
        QCOMPARE(at, text->cursorRect().bottomLeft());
    }

    // Word-boundary wrapping of a word longer than every line froze the layout for minutes,
    // so a page holding one wraps anywhere; the page's text stays as it was read.
    void wrapModeFollowsLongWords_data()
    {
        // The limit is 2000 characters in one unbroken run, and the rows with 1999 and 2000 stand
        // on either side of it. The ordinary text is 6000 characters long in total, which shows
        // that the length of a word counts and not that of the page.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        const int word = int(QTextOption::WrapAtWordBoundaryOrAnywhere);
        const int anywhere = int(QTextOption::WrapAnywhere);
        const QString words = QStringLiteral("слово ").repeated(1000);
        QTest::newRow("ordinary words") << words << word;
        QTest::newRow("a word just short of the limit") << QString(1999, u'ж') + u' ' + words
                                                        << word;
        // The run ends with the document instead of a space, so a last word must be measured too.
        QTest::newRow("a word at the limit") << words + QString(2000, u'ж') << anywhere;
        QTest::newRow("a long word among words") << words + QString(20000, u'x') + words
                                                 << anywhere;
    }

    void wrapModeFollowsLongWords()
    {
        QFETCH(QString, text);
        QFETCH(int, mode);
        RichTextEdit *edit = m_window->text();
        // A page with a long word first, so that every row also shows the way back.
        RtfReader::read(QString(3000, u'q').toUtf8(), edit->document());
        QCOMPARE(edit->wordWrapMode(), QTextOption::WrapAnywhere);
        RtfReader::read(QByteArray("{\\rtf1\\ansi\\uc0 ") + rtfUnicode(text) + '}',
                        edit->document());
        QCOMPARE(edit->toPlainText(), text);
        // The mode is held both by the widget and by the document's default text option, and the
        // two must agree.
        QCOMPARE(int(edit->wordWrapMode()), mode);
        QCOMPARE(int(edit->document()->defaultTextOption().wrapMode()), mode);
        // Typing never decides again.
        QTest::keyClick(edit, Qt::Key_Space);
        QCOMPARE(int(edit->wordWrapMode()), mode);
    }

    // The control is larger than the window by the scroll-bar margin; what the user types
    // must still be inside the window: the last line, the end of a long line, the end of
    // right-aligned text.
    void typedTextStaysInsideTheWindow_data()
    {
        // The margin is in twips, like the sizes it is added to. With 0 the control and the window
        // are equally large.
        QTest::addColumn<int>("scrollComp");
        QTest::addColumn<bool>("rightAligned");
        QTest::newRow("scroll bars off") << 250 << false;
        QTest::newRow("scroll bars off, right-aligned") << 250 << true;
        QTest::newRow("scroll bars on") << 0 << false;
    }

    void typedTextStaysInsideTheWindow()
    {
        QFETCH(int, scrollComp);
        QFETCH(bool, rightAligned);
        m_window->setScrollComp(scrollComp);
        m_window->setSizeTwips(3000, 1500);
        m_window->setTextSizeTwips(3000 + scrollComp, 1500 + scrollComp);
        RichTextEdit *text = m_window->text();
        text->clear();
        // Set after clear() and before typing, because each Return carries the paragraph's
        // alignment on to the next one.
        if (rightAligned)
            text->setAlignment(Qt::AlignRight);
        // Thirty lines are far taller than the 1500-twip window, so the text must scroll to keep
        // the caret in view; the 80 wide letters that follow do the same for the width.
        for (int line = 0; line < 30; ++line) {
            QTest::keyClicks(text, QStringLiteral("line %1").arg(line));
            QTest::keyClick(text, Qt::Key_Return);
        }
        QTest::keyClicks(text, QString(80, u'W'));
        QCoreApplication::processEvents();

        const QRect inside = m_window->rect();
        const QRect viewport(text->viewport()->mapTo(m_window.get(), QPoint(0, 0)),
                             text->viewport()->size());
        QVERIFY2(inside.contains(viewport), qPrintable(QStringLiteral("viewport %1,%2 %3x%4")
                                                           .arg(viewport.x())
                                                           .arg(viewport.y())
                                                           .arg(viewport.width())
                                                           .arg(viewport.height())));
        // cursorRect() is relative to the viewport, so it is shifted into window coordinates
        // before the comparison.
        const QRect caret = text->cursorRect().translated(viewport.topLeft());
        QVERIFY(inside.contains(caret));
        // The scroll bars sit in the margin when it is there, inside the window otherwise.
        QScrollBar *bar = text->verticalScrollBar();
        QVERIFY(bar->isVisible());
        const int barLeft = bar->mapTo(m_window.get(), QPoint(0, 0)).x();
        // With a margin the bar starts at the window's right edge or beyond, with one pixel
        // allowed for rounding; without one its whole width must fit inside.
        if (scrollComp > 0)
            QVERIFY(barLeft >= inside.width() - 1);
        else
            QVERIFY(barLeft + bar->width() <= inside.width());
    }

    // Ctrl+V of rich content shows only what the page keeps; a picture on the clipboard
    // comes in as a picture.
    void pasteKeepsThePagesForms()
    {
        RichTextEdit *text = m_window->text();
        text->clear();
        // The clipboard takes ownership of this object, so it is not deleted here.
        auto *mime = new QMimeData;
        mime->setHtml(QStringLiteral("<ul><li>один</li></ul><table><tr><td>a</td><td>b</td></tr>"
                                     "</table>"));
        QGuiApplication::clipboard()->setMimeData(mime);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        // The list item becomes a typed bullet and the table row becomes cells parted by a tab, so
        // no list object may remain at the cursor.
        QCOMPARE(text->toPlainText(), QStringLiteral("\u2022 один\na\tb"));
        QVERIFY(!text->textCursor().currentList());

        text->clear();
        QImage image(6, 6, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QGuiApplication::clipboard()->setImage(image);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text->toPlainText(), QString(QChar::ObjectReplacementCharacter));
        QTextCursor c(text->document());
        // charFormat() describes the character before the cursor, so position 1 is needed to see
        // the picture at position 0.
        c.setPosition(1);
        QVERIFY(c.charFormat().isImageFormat());
    }

    // Nothing on the clipboard (no program owns it, or its owner has gone and left forms
    // whose data never comes): every way of pasting leaves the text and its selection.
    void pasteWithNothingToPaste_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("ownerGone");
        for (const char *route : {"Ctrl+V", "Shift+Insert", "menu", "drop"}) {
            QTest::addRow("%s, empty clipboard", route) << QString::fromLatin1(route) << false;
            QTest::addRow("%s, owner gone", route) << QString::fromLatin1(route) << true;
        }
    }

    void pasteWithNothingToPaste()
    {
        QFETCH(QString, route);
        QFETCH(bool, ownerGone);
        // Offers text, HTML, RTF and a picture, and delivers none of them.
        class GoneOwner : public QMimeData
        {
        public:
            QStringList formats() const override
            {
                return {"text/plain", "text/html", "text/rtf", "image/png"};
            }
            bool hasFormat(const QString &format) const override
            {
                return formats().contains(format);
            }

        protected:
            // An invalid value makes text(), html() and the like come back empty although the
            // matching format is announced.
            QVariant retrieveData(const QString &, QMetaType) const override { return {}; }
        };
        RichTextEdit *text = m_window->text();
        QTextCursor selection(text->document());
        // Positions 5 to 8 cover the second word. A selection is needed because pasting normally
        // replaces it, so an empty paste that went ahead would delete the word.
        selection.setPosition(5);
        selection.setPosition(8, QTextCursor::KeepAnchor);
        text->setTextCursor(selection);
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        if (ownerGone)
            clipboard->setMimeData(new GoneOwner);
        if (route == "Ctrl+V") {
            QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        } else if (route == "Shift+Insert") {
            QTest::keyClick(text, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (route == "menu") {
            EditCommands(text, nullptr, QLocale()).run(EditCommand::Paste);
        } else {
            // Drag events only borrow their data, unlike the clipboard, so the test keeps
            // ownership until both events have been handled.
            std::unique_ptr<QMimeData> dropped(ownerGone ? new GoneOwner : new QMimeData);
            const QPointF at(5, 5);
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, dropped.get(), Qt::LeftButton, {});
            QApplication::sendEvent(viewport(), &enter);
            QDropEvent drop(at, Qt::CopyAction, dropped.get(), Qt::LeftButton, {});
            QApplication::sendEvent(viewport(), &drop);
        }
        QCOMPARE(text->toPlainText(), QStringLiteral("одно два три"));
        if (route != "drop")
            QCOMPARE(text->textCursor().selectedText(), QStringLiteral("два"));
    }

    void closingAsksTheExitPath()
    {
        QSignalSpy close(m_window.get(), &TextWindow::closeRequested);
        // close() returns false when the window ignores the close event. The window only emits its
        // request, once, and stays visible until someone else decides.
        QVERIFY(!m_window->close());
        QCOMPARE(close.count(), 1);
        QVERIFY(m_window->isVisible());
    }
};

QTEST_MAIN(TestTextWindow)
#include "tst_textwindow.moc"
