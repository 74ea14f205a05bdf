#include "controls/DsButton.h"
#include "editing/FindDialog.h"
#include "platform/Messages.h"
#include "scheduler/TaskWizard.h"
#include "settings/SettingsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

// A user's large desktop font reaches the dialogs, and they grow to their content: no
// caption, button or field is cut.
class TestLargeFonts : public QObject
{
    Q_OBJECT
private:
    // Every caption of the window is whole at its own size.
    static void everyCaptionWhole(QWidget *window, const QWidget *skip = nullptr)
    {
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (skip && (w == skip || skip->isAncestorOf(w)))
                continue;
            QString text;
            if (auto *b = qobject_cast<DsButton *>(w))
                text = b->caption();
            else if (auto *c = qobject_cast<QCheckBox *>(w))
                text = c->text();
            else if (auto *l = qobject_cast<QLabel *>(w); l && !l->wordWrap())
                text = l->text().contains(u'\n') ? QString() : l->text();
            if (text.trimmed().isEmpty())
                continue;
            QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(text));
            QVERIFY2(w->fontMetrics().height() <= w->height(), qPrintable(text));
        }
    }

private slots:
    void initTestCase()
    {
        QFont large = QApplication::font();
        large.setPointSizeF(16);
        QApplication::setFont(large);
    }

    void settingsDialog()
    {
        SettingsDialog dialog(nullptr, QStringList{"/"});
        QCOMPARE(dialog.font().pointSizeF(), 16.0);
        // The scheduler's tab lays itself out.
        everyCaptionWhole(&dialog, dialog.tabs->widget(3));
    }

    void findDialog()
    {
        QTextEdit text;
        FindDialog dialog(&text);
        QCOMPARE(dialog.font().pointSizeF(), 16.0);
        everyCaptionWhole(&dialog);
    }

    void taskWizard()
    {
        RecordedMessages messages;
        TaskWizard wizard{TaskTexts(), &messages};
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        for (DsButton *b : {wizard.bCancel, wizard.bNext})
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->caption()));
        wizard.TaskTime->setText(QStringLiteral("13:33:15"));
        const QLineEdit *time = wizard.TaskTime;
        QVERIFY(time->fontMetrics().horizontalAdvance(time->text()) < time->width() - 8);
        QVERIFY(wizard.width() >= wizard.minimumSizeHint().width());
    }
};

QTEST_MAIN(TestLargeFonts)
#include "tst_largefonts.moc"
