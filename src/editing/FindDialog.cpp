#include "editing/FindDialog.h"

#include "controls/ReadableInk.h"

#include "controls/DsButton.h"
#include "editing/FindNext.h"
#include "editing/FindReplace.h"
#include "platform/Twips.h"
#include "platform/WindowHints.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>
#include <QWindow>

namespace {

const QColor Grey(0xE0, 0xE0, 0xE0);
const QColor InnerFrame(0xC0, 0xC0, 0xFF);

void setBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    // The grey stays under a dark desktop palette; the text on it follows the grey.
    for (const QPalette::ColorRole ink : {QPalette::WindowText, QPalette::Text})
        palette.setColor(QPalette::Active, ink, ReadableInk::on(color, palette.color(QPalette::Active, ink)));
    for (const QPalette::ColorRole ink : {QPalette::WindowText, QPalette::Text})
        palette.setColor(QPalette::Inactive, ink, ReadableInk::on(color, palette.color(QPalette::Inactive, ink)));
    for (const QPalette::ColorRole ink : {QPalette::WindowText, QPalette::Text})
        palette.setColor(QPalette::Disabled, ink, ReadableInk::dimmedOn(color, palette.color(QPalette::Disabled, ink)));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

FindDialog::FindDialog(QTextEdit *text, QWidget *parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_text(text), m_twips(Twips::perPixel(logicalDpiX()))
{
    setObjectName(QStringLiteral("fFind"));
    setWindowTitle(tr("Найти..."));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // The controls are sized for the dialogs' 8.25-point font; a larger desktop font grows
    // the dialog.
    setFont(TwipsPlacer::formFont(font()));
    m_twips.setForm(this, 4725, 1710);

    Label1 = new QLabel(tr("Найти:"), this);
    m_twips.place(Label1, 120, 120, 615, 255);
    FindString = new QLineEdit(this);
    FindString->setFrame(false);
    m_twips.place(FindString, 840, 120, 3735, 255);
    Label1->setBuddy(FindString);

    cRep = new QCheckBox(tr("Заменить на:"), this);
    setBackground(cRep, Grey);
    m_twips.place(cRep, 220, 520, 1335, 255);
    RepString = new QLineEdit(this);
    RepString->setFrame(false);
    m_twips.place(RepString, 1740, 490, 2850, 255);
    RepString->setAccessibleName(cRep->text());

    Check1 = new QCheckBox(tr("Заменить все"), this);
    setBackground(Check1, Grey);
    m_twips.place(Check1, 240, 840, 1215, 375);

    bCancel = new DsButton(tr("Закрыть"), this);
    m_twips.place(bCancel, 1680, 960, 1335, 375);
    bStart = new DsButton(tr("Искать"), this);
    m_twips.place(bStart, 3120, 960, 1335, 375);

    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    m_countPanel = new QLabel(StatusBar);
    m_countPanel->setObjectName(QStringLiteral("Panel1"));
    m_messagePanel = new QLabel(StatusBar);
    m_messagePanel->setObjectName(QStringLiteral("Panel2"));
    StatusBar->addWidget(m_countPanel);
    StatusBar->addWidget(m_messagePanel, 1);
    m_twips.place(StatusBar, 0, 1710 - 255, 4725, 255);

    m_twips.fitToCaptions({Label1, cRep, Check1});

    const QList<QWidget *> named{Label1, FindString, cRep,   RepString,
                                 Check1, bCancel,    bStart, StatusBar};
    const QStringList names{"Label1", "FindString", "cRep",   "RepString",
                            "Check1", "bCancel",    "bStart", "StatusBar"};
    for (int i = 0; i < named.size(); ++i)
        named.at(i)->setObjectName(names.at(i));
    setTabOrder(FindString, cRep);
    setTabOrder(cRep, RepString);
    setTabOrder(RepString, Check1);
    setTabOrder(Check1, bCancel);
    setTabOrder(bCancel, bStart);

    replaceToggled(false);
    connect(cRep, &QCheckBox::toggled, this, &FindDialog::replaceToggled);
    connect(bStart, &DsButton::clicked, this, &FindDialog::start);
    connect(bCancel, &DsButton::clicked, this, &QDialog::close);
}

// Reuses the dialog that is a direct child of the parent, so a window has one at a time; without a
// parent each call makes a new one. A reused dialog keeps its text control, fields and position,
// since centring is done only on creation. Passing false for alwaysOnTop leaves the current
// setting as it is.
FindDialog *FindDialog::open(QTextEdit *text, QWidget *parent, bool alwaysOnTop)
{
    FindDialog *dialog =
        parent ? parent->findChild<FindDialog *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!dialog) {
        dialog = new FindDialog(text, parent);
        if (const QScreen *screen = parent ? parent->screen() : dialog->screen()) {
            QRect frame = dialog->frameGeometry();
            frame.moveCenter(screen->geometry().center());
            dialog->move(frame.topLeft());
        }
    }
    WindowHints::bringForward(dialog);
    if (alwaysOnTop)
        dialog->setAlwaysOnTop(true);
    return dialog;
}

// There is no native window before the dialog is first created on screen; until then the flag goes
// on the widget and is applied at creation.
void FindDialog::setAlwaysOnTop(bool on)
{
    m_onTop = on;
    // Toggled on the native window: changing the widget's flags would recreate a shown
    // window, with a flicker.
    if (QWindow *window = windowHandle()) {
        window->setFlag(Qt::WindowStaysOnTopHint, on);
        WindowHints::reapply(this);
    } else
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

void FindDialog::start()
{
    if (!m_text)
        return;
    if (!FindString->text().isEmpty())
        emit searched(FindString->text());
    const bool all = Check1->isChecked();
    const FindReplace::Press press = FindReplace::press(m_text->document(), FindString->text(),
                                                        RepString->text(), cRep->isChecked(), all);
    if (!press.selection.isNull())
        m_text->setTextCursor(press.selection);
    if (!all)
        m_text->setFocus();
    // The message panel reads "Текст не найден" after every replace all; the count of
    // replacements goes beside it so the user sees what happened.
    m_countPanel->setText(all ? tr("Заменено: %1").arg(press.replaced) : QString());
    m_messagePanel->setText(
        FindReplace::statusText(press.startIndex, FindReplace::textLength(m_text->document())));
    activateWindow();
}

QString FindDialog::searchText() const
{
    return FindString->text();
}

void FindDialog::showStep(int startIndex, bool wrapped, bool backward)
{
    m_countPanel->setText(wrapped ? FindNext::wrapNote(backward) : QString());
    m_messagePanel->setText(
        FindReplace::statusText(startIndex, m_text ? FindReplace::textLength(m_text->document()) : 0));
}

QString FindDialog::statusText() const
{
    return m_messagePanel->text();
}

QString FindDialog::noteText() const
{
    return m_countPanel->text();
}

void FindDialog::keyPressEvent(QKeyEvent *event)
{
    // The fields and buttons pass Enter and Esc on, so these work wherever the focus is.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        start();
        return;
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_F3:
        emit stepRequested(event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void FindDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(Grey);
    const qreal radius = 8;
    // The grey panels lie behind the replace box and behind the row with Check1 and the buttons.
    // The lower one ends at 840 + 615 = 1455 twips, where the status bar begins.
    p.drawRoundedRect(m_twips.rect(120, 450, 1515, 495), radius, radius);
    p.drawRoundedRect(m_twips.rect(120, 840, 4485, 615), radius, radius);

    p.setBrush(Qt::NoBrush);
    for (const QLineEdit *box : {FindString, RepString}) {
        const QRect r = box->geometry();
        p.setPen(palette().color(QPalette::Mid));
        // The fields have no frame of their own, so two rings are drawn just outside them. An
        // outline covers one pixel more than its rectangle's width: for a field 100 wide, the
        // inner ring spans 102 pixels and the outer one 104.
        p.drawRect(r.adjusted(-2, -2, 1, 1));
        p.setPen(InnerFrame);
        p.drawRect(r.adjusted(-1, -1, 0, 0));
    }
}

void FindDialog::replaceToggled(bool on)
{
    RepString->setEnabled(on);
    setBackground(RepString, on ? palette().color(QPalette::Base) : Grey);
    Check1->setEnabled(on);
    bStart->setCaption(on ? tr("Заменить") : tr("Искать"));
    if (!on) {
        RepString->clear();
        Check1->setChecked(false);
    }
}
