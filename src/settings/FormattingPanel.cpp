#include "settings/FormattingPanel.h"

#include "controls/TwipsPlacer.h"
#include "platform/BoxTitle.h"
#include "platform/Twips.h"
#include "platform/WindowHints.h"
#include "settings/FormattingPictures.h"

#include <QAction>
#include <QScreen>
#include <QToolBar>

namespace {

struct Button
{
    int index;
    FormatOperation operation;
    const char *tip;
};

const Button buttons[] = {
    {1, FormatOperation::AlignLeft, QT_TRANSLATE_NOOP("FormattingPanel", "Выранвивание по левому краю")},
    {2, FormatOperation::AlignCentre, QT_TRANSLATE_NOOP("FormattingPanel", "Выравнивание по центру")},
    {3, FormatOperation::AlignRight, QT_TRANSLATE_NOOP("FormattingPanel", "Выравнивание по правому краю")},
    {5, FormatOperation::Font, QT_TRANSLATE_NOOP("FormattingPanel", "Выбрать шрифт")},
    {6, FormatOperation::TextColor, QT_TRANSLATE_NOOP("FormattingPanel", "Цвет шрифта")},
    {7, FormatOperation::BackColor, QT_TRANSLATE_NOOP("FormattingPanel", "Цвет фона")},
    {9, FormatOperation::SavePage, QT_TRANSLATE_NOOP("FormattingPanel", "Сохранить текст")},
    {10, FormatOperation::Print, QT_TRANSLATE_NOOP("FormattingPanel", "Печать")},
};

} // namespace

FormattingPanel::FormattingPanel(QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Panel1"));
    setWindowTitle(tr("Панель инструментов"));
    setAttribute(Qt::WA_DeleteOnClose);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(FormattingPictures::iconSize, FormattingPictures::iconSize));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    int next = 1;
    for (const Button &b : buttons) {
        for (; next < b.index; ++next)
            Toolbar1->addSeparator();
        QAction *action = Toolbar1->addAction(
            QIcon(QPixmap::fromImage(FormattingPictures::icon(b.operation))), QString());
        action->setToolTip(tr(b.tip));
        const int index = b.index;
        connect(action, &QAction::triggered, this, [this, index] { buttonClicked(index); });
        ++next;
    }
    TwipsPlacer placer(Twips::perPixel(logicalDpiX()));
    placer.setForm(this, 3045, 360);
    placer.place(Toolbar1, 0, 0, 3045, 360);
    placer.fitToCaptions({Toolbar1});
    // A fixed size keeps the window manager from offering to maximise the panel; it is
    // widened where the caption would otherwise be cut.
    setFixedSize(size());
    BoxTitle::widen(this);
    Toolbar1->resize(width(), Toolbar1->height());
}

FormattingPanel *FormattingPanel::open(QWidget *parent)
{
    // The search stops at direct children, so a panel deeper in the tree is not taken. Without a
    // parent each call makes a new panel.
    auto *panel = parent
                      ? parent->findChild<FormattingPanel *>(QString(), Qt::FindDirectChildrenOnly)
                      : nullptr;
    if (!panel) {
        panel = new FormattingPanel(parent);
        // Only a new panel is centred; one already open stays where the user moved it.
        if (const QScreen *screen = parent ? parent->screen() : panel->screen()) {
            QRect frame = panel->frameGeometry();
            frame.moveCenter(screen->geometry().center());
            panel->move(frame.topLeft());
        }
    }
    WindowHints::bringForward(panel);
    return panel;
}

void FormattingPanel::buttonClicked(int index)
{
    if (const auto op = panelOperation(index))
        emit operation(*op);
}
