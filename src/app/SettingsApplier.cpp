/*
 * Carries a finished read into the windows and the dialog, and builds the record for the next save
 * from them. Up to the task lines, apply() checks before each value that the reader got past its
 * step; at the first one it did not, applyFallback() ends the work and the widgets further on keep
 * what they held. The skin window's visibility doubles as the mode flag: apply() sets it reversed,
 * and collect() reads it as it stands after the mode switch. Task values pass through the shared
 * Session, which collect() starts from.
 */
#include "app/SettingsApplier.h"

#include "app/AlwaysOnTop.h"
#include "app/DisplayMode.h"
#include "app/Session.h"
#include "app/StoredPaths.h"
#include "pages/PageController.h"
#include "pages/RichTextEdit.h"
#include "pages/TextWindow.h"
#include "platform/Desktop.h"
#include "platform/Twips.h"
#include "scheduler/SchedulerTab.h"
#include "settings/FieldRules.h"
#include "settings/NumberBox.h"
#include "settings/SettingsDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>

using Step = SettingsReader::Step;

// Only the hooks may be empty, and each is tested before its call. The window pointers and the
// session are used unchecked and must outlive this object.
SettingsApplier::SettingsApplier(Windows windows, Hooks hooks, Session *session)
    : m_w(windows), m_hooks(std::move(hooks)), m_session(session)
{
}

// Each opacity is set twice, as text in its box and as a number on its slider. The sizes come from
// the caller's text area, so a damaged size line leaves that size in its box.
void SettingsApplier::applyDefaults(QSize textArea)
{
    SettingsDialog *s = m_w.settings;
    SettingsDialog::setCheckState(s->cToTray, 0);
    SettingsDialog::setCheckState(s->cAlTop, 0);
    s->cScrols->setChecked(false);
    s->cLip->setChecked(false);
    s->fTranspFull->setText(QStringLiteral("100"));
    s->FlatScrollBar1->setValue(100);
    s->fTranspFirst->setText(QStringLiteral("100"));
    s->FlatScrollBar2->setValue(100);
    SettingsDialog::setCheckState(s->cAutoSave, 0);
    s->fFullHeight->setText(QString::number(textArea.height()));
    s->fFullWidth->setText(QString::number(textArea.width()));
    s->cTaskOn->setChecked(true);
    s->Slider1->setValue(0);
    s->setIconPreview(0);
}

void SettingsApplier::apply(const SettingsReader::Result &r)
{
    const SettingsValues &v = r.values;
    SettingsDialog *s = m_w.settings;
    TextWindow *first = m_w.first;
    // A step is reached only when it stands before the failed one: with failedAt at Snap,
    // done(ScrollBars) is true and done(Snap) false. The checks below must keep the order of the
    // Step enum, or an early return would drop values that were read soundly.
    auto done = [&r](Step step) { return r.reached(step); };

    if (!done(Step::Lines))
        return applyFallback();
    if (!done(Step::Mode))
        return applyFallback();
    // Hidden for framed mode: the one mode switch after reading turns it around.
    m_w.full->setVisible(!v.isFul);

    if (!done(Step::AlwaysOnTop))
        return applyFallback();
    m_w.onTop->apply(v.alwaysOnTop == 1 ? 1 : 0);
    SettingsDialog::setCheckState(s->cAlTop, v.alwaysOnTop);

    if (!done(Step::ScrollBars))
        return applyFallback();
    s->cScrols->setChecked(v.scrollBars);
    first->setScrollComp(m_w.mode->scrollCompFromBox());
    // The boxes still hold the sizes from before reading, since the file's own go in at the
    // TextHeight and TextWidth steps. The compensation is set first because both sums use it.
    first->setTextSizeTwips(s->fFullWidth->value() + first->scrollComp(),
                            s->fFullHeight->value() + first->scrollComp());

    if (!done(Step::Snap))
        return applyFallback();
    s->cLip->setChecked(v.snap);
    if (m_hooks.setSnap)
        m_hooks.setSnap(v.snap);

    if (!done(Step::SkinOpacity))
        return applyFallback();
    // Stored opacities go into the boxes even when translucency is unavailable, so they
    // survive to the next run on a desktop that has it.
    s->fTranspFull->setText(v.skinOpacity);
    s->FlatScrollBar1->setValue(FieldRules::int16(v.skinOpacity).value_or(100));
    if (!done(Step::TextOpacity))
        return applyFallback();
    s->fTranspFirst->setText(v.textOpacity);
    s->FlatScrollBar2->setValue(FieldRules::int16(v.textOpacity).value_or(100));
    // Waits until both boxes are filled, so one call covers both windows: 100 and 80 run the hook,
    // 100 and 100 do not.
    if ((s->fTranspFull->value() < 100 || s->fTranspFirst->value() < 100) &&
        m_hooks.applyTransparency)
        m_hooks.applyTransparency();

    if (!done(Step::AutoSave))
        return applyFallback();
    SettingsDialog::setCheckState(s->cAutoSave, v.autoSave);
    // State 2, the dimmed box, is shown in the dialog but starts nothing.
    if (v.autoSave == 1 && m_hooks.startAutoSave)
        m_hooks.startAutoSave();

    if (!done(Step::Background))
        return applyFallback();
    first->text()->setBackColor(v.textBackground);

    if (!done(Step::TextHeight))
        return applyFallback();
    s->fFullHeight->setText(v.textHeight);
    // Box and session can differ: a stored 32600 is 32500 in the box and 32600 here.
    m_session->loadedTextHeight = r.loadedTextHeight;
    if (!done(Step::TextWidth))
        return applyFallback();
    s->fFullWidth->setText(v.textWidth);
    m_session->loadedTextWidth = r.loadedTextWidth;

    if (!done(Step::Position))
        return applyFallback();
    // In framed mode the stored place is the skin window's; the text sits at the offset.
    if (m_w.full->isVisible())
        first->setPositionTwips(v.left, v.top);
    else
        first->setPositionTwips(v.left + m_offset.x(), v.top + m_offset.y());

    if (!done(Step::Page))
        return applyFallback();
    // A damaged page line falls back to the main page alone; the lines after it are sound
    // and stay in force (the task among them, which exit would otherwise write away).
    const QString page = StoredPaths::page(v.openPage, m_w.pages->store().programFolder());
    m_w.pages->setCurrentPagePath(page.isEmpty() ? m_w.pages->store().mainPagePath() : page);

    if (!done(Step::Icon))
        return applyFallback();
    s->Slider1->setValue(v.icon);
    s->setIconPreview(v.icon);

    if (!done(Step::ToTray))
        return applyFallback();
    if (v.toTray == 1 && m_hooks.hideToTray)
        m_hooks.hideToTray();
    SettingsDialog::setCheckState(s->cToTray, v.toTray);
    if (m_hooks.setSnap)
        m_hooks.setSnap(s->cLip->isChecked());

    // The scheduler's record takes the task lines up to the first damaged one.
    SettingsValues &task = m_session->task;
    // A value whose step was not reached stays as the session had it. The name's check covers date
    // and time too, as the reader takes all three together: a damaged TaskType line still lets
    // them in, but not the type, IgnoreDate or the text.
    if (done(Step::TaskEnabled))
        task.taskEnabled = v.taskEnabled;
    if (done(Step::TaskName)) {
        task.taskName = v.taskName;
        task.taskDate = v.taskDate;
        task.taskTime = v.taskTime;
    }
    if (done(Step::TaskType))
        task.taskType = v.taskType;
    if (done(Step::IgnoreDate))
        task.ignoreDate = v.ignoreDate;
    if (r.complete())
        task.taskText = v.taskText;
    // The switch follows the file only when the whole file was read.
    s->schedulerTab->applySettings(task, r.complete());
    // Left to the end so that a file damaged in its task lines still hands the sound ones to the
    // scheduler tab.
    if (!r.complete())
        return applyFallback();
}

// The common ending of a stopped read: there is a page to open, and the skin window shows even if
// the Mode step has just hidden it.
void SettingsApplier::applyFallback()
{
    // A page already chosen stays, as when the damage is in the Icon line, which is read after the
    // page.
    if (m_w.pages->currentPagePath().isEmpty())
        m_w.pages->setCurrentPagePath(m_w.pages->store().mainPagePath());
    m_w.full->show();
    if (m_hooks.followTextOnce)
        m_hooks.followTextOnce();
}

SettingsValues SettingsApplier::collect() const
{
    const SettingsDialog *s = m_w.settings;
    // Copied first, so a task field that collectSettings() leaves alone keeps the session's value.
    SettingsValues v = m_session->task;
    v.isFul = m_w.full->isVisible();
    v.toTray = SettingsDialog::checkState(s->cToTray);
    v.alwaysOnTop = SettingsDialog::checkState(s->cAlTop);
    v.scrollBars = s->cScrols->isChecked();
    v.snap = s->cLip->isChecked();
    v.skinOpacity = s->fTranspFull->storedText();
    v.textOpacity = s->fTranspFirst->storedText();
    v.autoSave = SettingsDialog::checkState(s->cAutoSave);
    v.textBackground = m_w.first->text()->backColor();
    v.textHeight = s->fFullHeight->storedText();
    v.textWidth = s->fFullWidth->storedText();
    // The place saved is the skin window's when it shows. apply() adds the offset to it in framed
    // mode, so saving the text window's corner instead would move the text by that offset with
    // each save and reload.
    const QWidget *placed = m_w.full->isVisible() ? m_w.full : static_cast<QWidget *>(m_w.first);
    v.left = Twips::fromPixels(placed->x(), m_w.desktop->twipsPerPixelX());
    v.top = Twips::fromPixels(placed->y(), m_w.desktop->twipsPerPixelY());
    v.openPage = m_w.pages->currentPagePath();
    // Taken from the session because the reader passes over the Skin line.
    v.skin = m_session->skinFolder;
    s->schedulerTab->collectSettings(v);
    v.icon = s->Slider1->value();
    return v;
}
