#include "settings/TextTab.h"

#include "controls/DrawWhenSeen.h"
#include "controls/DsButton.h"
#include "controls/TwipsPlacer.h"
#include "settings/FormattingPictures.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

TextTab::TextTab(TwipsPlacer &placer, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TextTab"));
    PanelShow = new QLabel(this);
    PanelShow->setObjectName(QStringLiteral("PanelShow"));
    PanelShow->setToolTip(tr("Показать как панель инструментов"));
    PanelShow->setCursor(Qt::PointingHandCursor);
    PanelShow->installEventFilter(this);
    placer.place(PanelShow, 705, 120, 3045, 510);
    // Drawn at the size the dialog's scale has given it by then.
    new DrawWhenSeen(PanelShow, [this] {
        PanelShow->setPixmap(QPixmap::fromImage(FormattingPictures::panel(PanelShow->size())));
    });

    m_shape = new QWidget(this);
    placer.place(m_shape, 120, 780, 4215, 4035);
    auto *alignCaption = new QLabel(tr("Выравнивание:"), this);
    placer.place(alignCaption, 240, 900, 3975, 255);
    bALeft = button(QStringLiteral("bALeft"), tr("По левому краю"),
                    FormatOperation::AlignLeft);
    placer.place(bALeft, 240, 1200, 3975, 375);
    bAlCenter = button(QStringLiteral("bAlCenter"), tr("По центру"),
                       FormatOperation::AlignCentre);
    placer.place(bAlCenter, 240, 1635, 3975, 375);
    bAlRight = button(QStringLiteral("bAlRight"), tr("По правому краю"),
                      FormatOperation::AlignRight);
    placer.place(bAlRight, 240, 2070, 3975, 375);

    auto *fontCaption = new QLabel(tr("Шрифт:"), this);
    placer.place(fontCaption, 240, 2565, 3975, 255);
    bFont = button(QStringLiteral("bFont"), tr("Выбрать шрифт"), FormatOperation::Font);
    placer.place(bFont, 240, 2865, 3975, 375);
    bFontCol = button(QStringLiteral("bFontCol"), tr("Цвет шрифта"),
                      FormatOperation::TextColor);
    placer.place(bFontCol, 240, 3300, 3975, 375);
    bFill =
        button(QStringLiteral("bFill"), tr("Цвет фона"), FormatOperation::BackColor);
    placer.place(bFill, 240, 3735, 3975, 375);

    bSave = button(QStringLiteral("bSave"), tr("Сохранить текст"),
                   FormatOperation::SavePage);
    bSave->setToolTip(tr("Сохранить текущую страницу"));
    placer.place(bSave, 240, 4290, 1935, 375);
    dsButton1 =
        button(QStringLiteral("dsButton1"), tr("Печать"), FormatOperation::Print);
    placer.place(dsButton1, 2280, 4290, 1935, 375);
}

// Makes a button as a direct child of the tab, which owns it and which paintEvent relies on when
// it looks for the buttons to ring.
DsButton *TextTab::button(const QString &name, const QString &caption, FormatOperation operation)
{
    auto *b = new DsButton(caption, this);
    b->setObjectName(name);
    // The parameter hides the signal of the same name inside the lambda, so the signal has to be
    // reached through `this`.
    connect(b, &DsButton::clicked, this, [this, operation] { emit this->operation(operation); });
    return b;
}

// Counts a click when the left button is released inside the picture. The label keeps receiving
// the mouse while the button is held, so a release after dragging off it arrives here too and is
// dropped by the rect test. The event type is tested before the casts, which are valid only for
// mouse events.
bool TextTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == PanelShow && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        PanelShow->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
        emit panelRequested();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The buttons stand on a grey shape, as the find dialog's boxes do. Their face is that
// grey too: each gets an edge of the dialog's own background around it, the edge the
// dialog's other buttons show against it.
void TextTab::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0xE0, 0xE0));
    p.drawRoundedRect(m_shape->geometry(), 8, 8);
    // The buttons paint their faces over this, leaving the ring around them.
    constexpr int edge = 2;
    // Children are painted after their parent, so only the 2 pixels outside each button stay
    // visible: a 100 x 20 button gets a 104 x 24 rectangle beneath it.
    for (const DsButton *b : findChildren<DsButton *>(QString(), Qt::FindDirectChildrenOnly))
        p.fillRect(b->geometry().adjusted(-edge, -edge, edge, edge), palette().window());
}
