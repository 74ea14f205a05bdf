#include "app/DisplayMode.h"

#include "pages/TextWindow.h"
#include "settings/NumberBox.h"
#include "settings/SettingsDialog.h"

#include <QCheckBox>
#include <QWidget>

DisplayMode::DisplayMode(QWidget *full, TextWindow *first, SettingsDialog *settings)
    : m_full(full), m_first(first), m_settings(settings)
{
}

void DisplayMode::setFollowHooks(std::function<void()> start, std::function<void()> stop)
{
    m_startFollow = std::move(start);
    m_stopFollow = std::move(stop);
}

bool DisplayMode::framed() const
{
    return m_full->isVisible();
}

int DisplayMode::scrollCompFromBox() const
{
    return m_settings->cScrols->isChecked() ? 0 : 250;
}

void DisplayMode::switchMode()
{
    apply(!framed());
}

// Hiding and at once showing a window again races the window manager, which may withdraw
// the window after it was mapped anew: the mode the windows are in is applied in place.
void DisplayMode::reapply()
{
    apply(framed());
}

void DisplayMode::apply(bool toFramed)
{
    toFramed = toFramed && m_framedAvailable;
    const int scrollComp = scrollCompFromBox();
    m_first->setScrollComp(scrollComp);
    if (!toFramed) {
        m_full->hide();
        if (m_stopFollow)
            m_stopFollow();
        const int w = qMax(minTextSize, m_settings->fFullWidth->value());
        const int h = qMax(minTextSize, m_settings->fFullHeight->value());
        m_first->setSizeTwips(w, h);
        m_first->setTextSizeTwips(w + scrollComp, h + scrollComp);
        m_settings->setTextSizeEnabled(true);
    } else {
        m_full->show();
        if (m_startFollow)
            m_startFollow();
        m_first->setSizeTwips(m_textArea.width(), m_textArea.height());
        fitTextToArea();
        m_settings->setTextSizeEnabled(false);
    }
    if (m_switched)
        m_switched();
}

void DisplayMode::fitTextToArea()
{
    // The control's size is a 16-bit number of twips.
    const int scrollComp = m_first->scrollComp();
    m_first->setTextSizeTwips(qMin(32767, m_textArea.width() + scrollComp),
                              qMin(32767, m_textArea.height() + scrollComp));
}
