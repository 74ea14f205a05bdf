#include "skin/SkinWindow.h"

#include "platform/Desktop.h"
#include "platform/Twips.h"
#include "skin/ClockFace.h"
#include "skin/ClockText.h"
#include "skin/ShapeRegion.h"
#include "skin/SkinIni.h"
#include "skin/SkinPicture.h"
#include "skin/SkinSurface.h"

#include <QCloseEvent>
#include <QDateTime>

SkinWindow::SkinWindow(const Desktop *desktop, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_desktop(desktop)
{
    setObjectName(QStringLiteral("Full"));
    setWindowTitle(QStringLiteral("Plumka"));

    m_surface = new SkinSurface(this);
    m_surface->resize(surfacePixels(m_desktop->twipsPerPixelX(), m_desktop->twipsPerPixelY()));
    m_surface->installEventFilter(this);

    m_dragArea = new QWidget(m_surface);
    m_dragArea->setObjectName(QStringLiteral("Label1"));
    m_dragArea->setMouseTracking(true);
    m_dragArea->installEventFilter(this);

    m_clock = new ClockFace(m_surface);
    m_clock->resize(Twips::toPixels(SkinLayout::clockWidthTwips, m_desktop->twipsPerPixelX()),
                    Twips::toPixels(SkinLayout::clockHeightTwips, m_desktop->twipsPerPixelY()));
    QFont clockFont = m_clock->font();
    clockFont.setPixelSize(qMax(8, m_clock->height() * 10 / 17));
    m_clock->setFont(clockFont);
    QPalette clockPalette = m_clock->palette();
    clockPalette.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    m_clock->setPalette(clockPalette);

    for (int i = 0; i < skinButtonCount; ++i) {
        const SkinButtonInfo &info = skinButtonInfo(static_cast<SkinButtonId>(i));
        auto *b = new SkinButton(m_surface);
        b->setObjectName(QString::fromLatin1(info.objectName));
        b->setToolTip(tr(info.toolTip));
        b->installEventFilter(this);
        connect(b, &SkinButton::activated, this,
                [this, id = static_cast<SkinButtonId>(i)] { activateButton(id); });
        m_buttons[i] = b;
    }

    // The page button's tip is the page's path: a screen reader names the button, and
    // reads the path as its description.
    button(SkinButtonId::List)->setAccessibleName(tr("Страницы"));

    // Before a skin is loaded the window is as large as the surface.
    m_layout.skinWidth = SkinLayout::surfaceWidthTwips;
    m_layout.skinHeight = SkinLayout::surfaceHeightTwips;
    placeControls();

    // Once a second, on the second: a timer re-armed for the next full second each tick.
    m_clockTimer.setParent(this);
    m_clockTimer.setObjectName(QStringLiteral("tClock"));
    m_clockTimer.setSingleShot(true);
    m_clockTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_clockTimer, &QTimer::timeout, this, &SkinWindow::tickClock);
}

bool SkinWindow::applyShape(const QString &folder, QString *error)
{
    m_shapedFrom.clear();
    const QString path = folder + QStringLiteral("/main.bmp");
    const QImage picture = SkinPicture::load(path, error);
    if (picture.isNull())
        return false;
    setMainPicture(picture);
    // Start-up loads the skin right after the outline is cut from the same picture.
    m_shapedFrom = path;
    QRegion shape =
        BuildShapeRegion(picture, m_desktop->twipsPerPixelX(), m_desktop->twipsPerPixelY());
    // An empty mask would mean "no mask", a whole rectangle shown; a region beside the
    // window keeps an all-white skin invisible and deaf to the mouse instead.
    if (shape.isEmpty())
        shape = QRegion(-1, -1, 1, 1);
    setMask(shape);
    return true;
}

SkinLoadResult SkinWindow::LoadSkin(const QString &folder)
{
    SkinLoadResult result;
    // The picture the outline was cut from serves once, for the load that follows it.
    const QString mainPath = folder + QStringLiteral("/main.bmp");
    const bool shown = mainPath == m_shapedFrom;
    m_shapedFrom.clear();
    const SkinIniResult ini = SkinIni::read(folder + QStringLiteral("/skin.ini"));
    applyLayout(ini.layout, ini.linesRead);
    result.linesApplied = ini.linesRead;
    if (!ini.ok()) {
        result.error = ini.error;
        return result;
    }
    if (!loadButtonPictures(folder, &result.error))
        return result;
    if (!shown) {
        const QImage picture = SkinPicture::load(mainPath, &result.error);
        if (picture.isNull())
            return result;
        setMainPicture(picture);
    }
    result.ok = true;
    return result;
}

void SkinWindow::applyLayout(const SkinLayout &layout, int lines)
{
    m_layout = SkinLayout::merged(m_layout, layout, lines);
    placeControls();
}

bool SkinWindow::loadButtonPictures(const QString &folder, QString *error)
{
    for (int i = 0; i < skinButtonCount; ++i) {
        const QString stem = QString::fromLatin1(skinButtonInfo(SkinButtonId(i)).stem);
        for (const bool pressed : {true, false}) {
            const QString name =
                stem + (pressed ? QStringLiteral("_pres.bmp") : QStringLiteral("_mouse.bmp"));
            QString why;
            const QImage picture = SkinPicture::load(folder + u'/' + name, &why);
            if (picture.isNull()) {
                if (error)
                    *error = name + QStringLiteral(": ") + why;
                return false;
            }
            if (pressed)
                m_buttons[i]->setPressedPicture(QPixmap::fromImage(picture));
            else
                m_buttons[i]->setHoverPicture(QPixmap::fromImage(picture));
        }
    }
    return true;
}

void SkinWindow::setMainPicture(const QImage &picture)
{
    m_surface->setPicture(QPixmap::fromImage(picture));
}

void SkinWindow::setPageToolTip(const QString &currentPagePath)
{
    button(SkinButtonId::List)
        ->setToolTip(currentPagePath.left(qMax(0, currentPagePath.size() - 4)));
}

void SkinWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tickClock();
}

void SkinWindow::hideEvent(QHideEvent *event)
{
    // Nobody sees the clock while the window is hidden; it costs nothing then.
    m_clockTimer.stop();
    QWidget::hideEvent(event);
}

void SkinWindow::closeEvent(QCloseEvent *event)
{
    // Closing the frame is the way out of the program, with the page saved first.
    event->ignore();
    emit exitRequested();
}

QRect SkinWindow::pixelRect(const SkinRect &r) const
{
    const double tx = m_desktop->twipsPerPixelX();
    const double ty = m_desktop->twipsPerPixelY();
    return QRect(Twips::toPixels(r.left, tx), Twips::toPixels(r.top, ty),
                 qMax(0, Twips::toPixels(r.width, tx)), qMax(0, Twips::toPixels(r.height, ty)));
}

void SkinWindow::placeControls()
{
    const double tx = m_desktop->twipsPerPixelX();
    const double ty = m_desktop->twipsPerPixelY();
    m_dragArea->setGeometry(pixelRect(m_layout.dragArea));
    for (int i = 0; i < skinButtonCount; ++i)
        m_buttons[i]->setGeometry(pixelRect(m_layout.buttons[i]));
    m_clock->move(Twips::toPixels(m_layout.clockLeft, tx), Twips::toPixels(m_layout.clockTop, ty));
    // Nothing beyond the picture surface is ever shown, so a skin that asks for a larger
    // window gets the surface's size rather than a huge window (and backing store).
    const QSize surface = m_surface->size();
    // Fixed, as the text window's: tiling window managers then float it.
    setFixedSize(qBound(1, Twips::toPixels(m_layout.skinWidth, tx), surface.width()),
                 qBound(1, Twips::toPixels(m_layout.skinHeight, ty), surface.height()));
}

void SkinWindow::tickClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_clock->setText(ClockText(now.time(), QLocale::system()));
    const int toNextSecond = 1000 - now.time().msec();
    m_clockTimer.start(toNextSecond + 1);
}
