#include "help/AboutBox.h"

#include "controls/DsButton.h"
#include "help/HTMLHelp.h"
#include "help/LinkLabel.h"
#include "help/PlumLogo.h"
#include "platform/Desktop.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <tuple>

namespace {

// In twips: at 15 twips per pixel the box is 530 x 201 pixels.
constexpr int boxWidth = 7950;
constexpr int boxHeight = 3015;
const QColor logoInk(0x1D, 0x1D, 0x1D);
const QColor backing(0xE0, 0xE0, 0xE0);

// The grey shapes under the two buttons.
class Background : public QFrame
{
public:
    using QFrame::QFrame;
    // Rectangles in this frame's own pixels, filled in once the layout is final.
    QList<QRect> backings;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(backing);
        for (const QRect &r : std::as_const(backings))
            p.drawRoundedRect(r, 6, 6);
    }
};

QFont logoFont(const QFont &base)
{
    QFont f = base;
    // Qt takes the second family where the first is not installed.
    f.setFamilies({QStringLiteral("Small Fonts"), QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(6.75);
    return f;
}

} // namespace

AboutBox::AboutBox(Desktop *desktop, Messages *messages, const QString &helpFile, QWidget *parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_desktop(desktop), m_messages(messages), m_helpFile(helpFile),
      m_twipsPerPixel(Twips::perPixel(logicalDpiX()))
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("О программе..."));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    QFont small = font();
    small.setPointSizeF(8.25);
    setFont(small);

    auto *background = new Background(this);
    m_background = background;
    m_background->setFrameShape(QFrame::NoFrame);
    m_background->setMouseTracking(true);
    m_background->installEventFilter(this);
    place(m_background, 0, 0, boxWidth, boxHeight);

    Image1 = new QLabel(m_background);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::Box);
    Image1->setLineWidth(1);
    place(Image1, 120, 120, 2130, 720);
    for (auto [text, left, top, width] :
         {std::tuple{tr("записная книжка"), 1000, 490, 1230},
          std::tuple{tr("Версия"), 1400, 655, 560},
          std::tuple{version, 2010, 655, 230}}) {
        QLabel *caption = label(text, left, top, width, 165);
        caption->setFont(logoFont(font()));
        QPalette ink = caption->palette();
        ink.setColor(QPalette::WindowText, logoInk);
        caption->setPalette(ink);
    }

    QFont bold = font();
    bold.setBold(true);
    QLabel *notice =
        label(tr("Plumka — записная книжка на рабочем столе"), 2520, 150, 5300, 255);
    notice->setFont(bold);
    QLabel *credits =
        label(tr("Программа, скин, значки и справка: команда Plumka, 2026"), 2520, 480,
              5300, 255);
    credits->setAlignment(Qt::AlignCenter);
    QLabel *licence = label(tr("Свободная программа: GNU GPL версии 3\n"
                                           "или любой более поздней версии.\n"
                                           "Без каких-либо гарантий."),
                            4080, 1080, 3750, 690);
    licence->setObjectName(QStringLiteral("lLicence"));
    licence->setAlignment(Qt::AlignCenter);

    QLabel *siteHeading = label(tr("Plumka в Интернете:"), 240, 1080, 3600, 255);
    siteHeading->setFont(bold);
    GoToSite = new LinkLabel(siteAddress, m_background);
    GoToSite->setObjectName(QStringLiteral("GoToSite"));
    place(GoToSite, 240, 1350, 3600, 255);
    QLabel *mailHeading = label(tr("Поддержка пользователей:"), 240, 1770, 3600, 255);
    mailHeading->setFont(bold);
    Mail = new LinkLabel(mailAddress, m_background);
    Mail->setObjectName(QStringLiteral("Mail"));
    place(Mail, 240, 2040, 3600, 255);
    for (auto [heading, link, address] : {std::tuple{siteHeading, GoToSite, siteAddress},
                                          std::tuple{mailHeading, static_cast<LinkLabel *>(Mail),
                                                     mailAddress}}) {
        const bool shown = realAddress(address);
        heading->setVisible(shown);
        link->setVisible(shown);
    }

    bHelp = new DsButton(tr("Справка"), m_background);
    bHelp->setObjectName(QStringLiteral("bHelp"));
    place(bHelp, 4680, 2460, 1335, 375);
    Command1 = new DsButton(tr("Закрыть"), m_background);
    Command1->setObjectName(QStringLiteral("Command1"));
    place(Command1, 6300, 2460, 1335, 375);

    fitToCaptions();
    Image1->setPixmap(QPixmap::fromImage(PlumLogo::paint(Image1->contentsRect().size())));
    for (const DsButton *b : {bHelp, Command1})
        background->backings.append(b->geometry().adjusted(-4, -4, 4, 4));

    connect(bHelp, &DsButton::clicked, this, &AboutBox::showHelp);
    connect(Command1, &DsButton::clicked, this, &QWidget::hide);
    connect(GoToSite, &LinkLabel::clicked, this, &AboutBox::openSite);
    connect(Mail, &LinkLabel::clicked, this, &AboutBox::openMail);
}

void AboutBox::centreOnScreen()
{
    // Subtracting the box's own centre gives its top left corner. On a free area of 1920 x 1040 at
    // the origin, a box of 530 x 201 goes to (959 - 264, 519 - 100) = (695, 419).
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

// Escape pressed anywhere in the box discards it; the keys reach the box before any of
// its controls acts on them, since none of them takes Escape.
void AboutBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool AboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_background && event->type() == QEvent::MouseMove)
        resetLinks();
    // The move is only observed, not swallowed, so the background still receives it.
    return QDialog::eventFilter(watched, event);
}

void AboutBox::showHelp()
{
    // Creating the viewer once also makes the connection once; a second one would forward every
    // helpWindowCreated twice. The file is set again on each press.
    if (!m_help) {
        m_help = new HTMLHelp(m_desktop, m_messages, this);
        connect(m_help, &HTMLHelp::helpWindowCreated, this, &AboutBox::helpWindowCreated);
    }
    m_help->setCHMFile(m_helpFile);
    m_help->HHDisplayContents(nullptr);
}

bool AboutBox::realAddress(const QString &address)
{
    QString host = address.trimmed().toLower();
    if (host.isEmpty())
        return false;
    host = host.mid(host.lastIndexOf(u'@') + 1);
    const qsizetype scheme = host.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        host = host.mid(scheme + 3);
    host = host.left(host.indexOf(u'/')).section(u':', 0, 0);
    if (host.isEmpty())
        return false;
    for (const char *reserved : {"example.org", "example.com", "example.net", "example",
                                 "invalid", "localhost"}) {
        const QString r = QLatin1String(reserved);
        if (host == r || host.endsWith(u'.' + r))
            return false;
    }
    return true;
}

void AboutBox::openSite()
{
    // Opens exactly the shown text.
    m_desktop->openExternally(GoToSite->text());
    GoToSite->setHot(false);
}

void AboutBox::openMail()
{
    // The scheme is added here, so the link can show the bare address.
    m_desktop->openExternally(QStringLiteral("mailto:") + mailAddress);
    Mail->setHot(false);
}

void AboutBox::resetLinks()
{
    GoToSite->setHot(false);
    Mail->setHot(false);
}

QLabel *AboutBox::label(const QString &text, int left, int top, int width, int height)
{
    auto *l = new QLabel(text, m_background);
    l->setAttribute(Qt::WA_TranslucentBackground);
    place(l, left, top, width, height);
    return l;
}

void AboutBox::place(QWidget *widget, int left, int top, int width, int height)
{
    // The twips are recorded because pixel geometry is recomputed from them when the scale
    // changes. A widget positioned without this method would keep its old place and size.
    m_placed.append({widget, QRect(left, top, width, height)});
    widget->setGeometry(rectTwips(left, top, width, height));
}

// The layout is drawn for narrow Windows fonts; when a caption of ours does not fit, the
// box is drawn at a larger scale, as on a screen of higher resolution.
void AboutBox::fitToCaptions()
{
    double scale = 1;
    // The widest overflow decides for the whole box. At 15 twips per pixel a caption of 3750 twips
    // has 250 pixels; if it needs 300, the scale is 1.2, twips per pixel fall to 12.5, and 3750 /
    // 12.5 gives the 300. Heights are not looked at.
    for (const auto &[widget, twips] : std::as_const(m_placed)) {
        if (auto *l = qobject_cast<QLabel *>(widget); l && !l->text().isEmpty())
            scale = qMax(scale, double(l->sizeHint().width()) / l->width());
    }
    // Caps the box at twice its drawn size, however wide a caption is.
    scale = qMin(scale, 2.0);
    if (scale > 1)
        m_twipsPerPixel /= scale;
    // Both the box and the background use the new scale, the background as the first entry of
    // m_placed, so they keep the same size.
    setFixedSize(rectTwips(0, 0, boxWidth, boxHeight).size());
    for (const auto &[widget, twips] : std::as_const(m_placed))
        widget->setGeometry(rectTwips(twips.x(), twips.y(), twips.width(), twips.height()));
}

QRect AboutBox::rectTwips(int left, int top, int width, int height) const
{
    return QRect(Twips::toPixels(left, m_twipsPerPixel), Twips::toPixels(top, m_twipsPerPixel),
                 Twips::toPixels(width, m_twipsPerPixel), Twips::toPixels(height, m_twipsPerPixel));
}
