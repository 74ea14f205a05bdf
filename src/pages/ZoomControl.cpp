#include "pages/ZoomControl.h"

#include "app/OwnSettings.h"
#include "editing/TextZoom.h"
#include "pages/RichTextEdit.h"

ZoomControl::ZoomControl(RichTextEdit *text, const QString &programFolder, QObject *parent)
    : QObject(parent), m_text(text), m_programFolder(programFolder)
{
    text->setZoomPercent(
        TextZoom::fromStored(OwnSettings(programFolder).value(QLatin1String(TextZoom::settingsKey()))));
    connect(text, &RichTextEdit::zoomWheel, this, [this](int delta) {
        setPercent(TextZoom::wheel(percent(), delta, &m_pendingWheel));
    });
}

int ZoomControl::percent() const
{
    return m_text ? m_text->zoomPercent() : TextZoom::normalPercent;
}

void ZoomControl::setPercent(int value)
{
    value = TextZoom::clamp(value);
    if (!m_text || value == percent())
        return;
    m_text->setZoomPercent(value);
    OwnSettings(m_programFolder).setValue(QLatin1String(TextZoom::settingsKey()), value);
}

void ZoomControl::zoomIn()
{
    setPercent(TextZoom::stepIn(percent()));
}

void ZoomControl::zoomOut()
{
    setPercent(TextZoom::stepOut(percent()));
}

void ZoomControl::reset()
{
    setPercent(TextZoom::normalPercent);
}
