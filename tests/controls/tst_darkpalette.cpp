#include "controls/DsButton.h"
#include "controls/ReadableInk.h"
#include "editing/FindDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QTextEdit>
#include <QPalette>
#include <QTest>

// Under a dark desktop palette the program's buttons keep their fixed light faces; their
// captions must stay readable on them. Under the usual light palette nothing changes.
class TestDarkPalette : public QObject
{
    Q_OBJECT
private:
    static QPalette dark()
    {
        QPalette p;
        p.setColor(QPalette::Window, QColor(0x2A, 0x2A, 0x2A));
        p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(role, Qt::white);
        p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7F, 0x7F, 0x7F));
        return p;
    }

private slots:
    void contrastFigures_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
        // The dark-theme figure that was measured: white captions on the button face.
        QTest::newRow("white on the face") << QColor(Qt::white) << DsButton::normalFace << 1.32;
    }
    void contrastFigures()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QCOMPARE(qRound(ReadableInk::contrast(a, b) * 100), qRound(ratio * 100));
        QCOMPARE(qRound(ReadableInk::contrast(b, a) * 100), qRound(ratio * 100));
    }

    void captionFollowsTheFace_data()
    {
        QTest::addColumn<bool>("darkPalette");
        QTest::addColumn<QString>("look");
        for (const bool isDark : {false, true}) {
            for (const char *look : {"normal", "toggled", "disabled"})
                QTest::addRow("%s palette, %s", isDark ? "dark" : "light", look) << isDark << look;
        }
    }
    void captionFollowsTheFace()
    {
        QFETCH(bool, darkPalette);
        QFETCH(QString, look);
        const QPalette before = QApplication::palette();
        if (darkPalette)
            QApplication::setPalette(dark());
        DsButton b(QStringLiteral("Да"));
        if (look == QLatin1String("toggled")) {
            b.setToggle(true);
            b.setValue(true);
        }
        if (look == QLatin1String("disabled"))
            b.setEnabled(false);
        const double needed =
            b.isEnabled() ? ReadableInk::textContrast : ReadableInk::dimmedContrast;
        QVERIFY(ReadableInk::contrast(b.textColor(), b.faceColor()) >= needed);
        if (!darkPalette && b.isEnabled())
            QCOMPARE(b.textColor(), b.foreColor());
        // A dimmed caption still looks dimmed: never the enabled ink.
        if (!b.isEnabled())
            QVERIFY(b.textColor() != ReadableInk::on(b.faceColor(), QColor()));
        QApplication::setPalette(before);
    }

    // The find dialog's grey boxes keep their grey; the text on them follows it.
    void findDialogGreyBoxes()
    {
        const QPalette before = QApplication::palette();
        QApplication::setPalette(dark());
        QTextEdit text;
        FindDialog find(&text);
        for (const QWidget *box : {find.findChild<QWidget *>("cRep"), find.findChild<QWidget *>("Check1")}) {
            QVERIFY(box);
            const QPalette p = box->palette();
            QVERIFY(ReadableInk::contrast(p.color(QPalette::Window), p.color(QPalette::WindowText)) >=
                    (box->isEnabled() ? ReadableInk::textContrast : ReadableInk::dimmedContrast));
        }
        QApplication::setPalette(before);
    }

    // A colour the program chose itself is kept when it is readable on the face.
    void chosenColourKept()
    {
        DsButton b(QStringLiteral("Да"));
        b.setForeColor(QColor(0x00, 0x00, 0x80));
        QCOMPARE(b.textColor(), QColor(0x00, 0x00, 0x80));
        b.setForeColor(QColor(0xF0, 0xF0, 0xF0));
        QCOMPARE(b.textColor(), QColor(Qt::black));
    }
};

QTEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"
