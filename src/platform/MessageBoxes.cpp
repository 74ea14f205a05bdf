#include "platform/MessageBoxes.h"

#include "platform/BoxTitle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

// The window that had the keyboard last, followed from the first box object on: boxes
// that open while another program is active still find the window the user left.
QPointer<QWidget> &lastActive()
{
    static QPointer<QWidget> window;
    return window;
}

bool usableOwner(const QWidget *w)
{
    return w && w->isWindow() && w->isVisible() && !w->isMinimized() &&
           w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
}

// QMessageBox fixes its own size when shown, after Qt placed it by its earlier size: the
// title is given room and the box is put over its owner again.
class TitledMessageBox : public QMessageBox
{
public:
    explicit TitledMessageBox(QWidget *owner) : QMessageBox(owner) {}

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        BoxTitle::widen(this);
        place();
    }
    // The box lays itself out again on some changes (a style or font of the desktop's),
    // fixing its width to its text once more.
    bool event(QEvent *event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && isVisible())
            BoxTitle::widen(this);
        return handled;
    }

private:
    // Centred over the owner, or on the screen, and whole on the screen either way: a
    // box whose title bar lies off screen cannot be moved back by the user.
    void place()
    {
        const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect area = screen->availableGeometry();
        const QPoint centre = usableOwner(owner) ? owner->frameGeometry().center() : area.center();
        QRect box(QPoint(0, 0), frameGeometry().size());
        box.moveCenter(centre);
        box.moveLeft(
            qBound(area.left(), box.left(), qMax(area.left(), area.right() - box.width())));
        box.moveTop(qBound(area.top(), box.top(), qMax(area.top(), area.bottom() - box.height())));
        move(box.topLeft());
    }
};

void prepare(QMessageBox *box, const QString &title, const QString &text)
{
    box->setObjectName(QStringLiteral("MessageBox"));
    box->setWindowTitle(title);
    // Page names, paths and task messages are the user's text: "<b>" stays "<b>".
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
}

// The owner takes the keyboard back: the box's closing would otherwise leave it to
// whatever window the window manager picks.
void giveBack(QWidget *owner)
{
    if (usableOwner(owner)) {
        owner->raise();
        owner->activateWindow();
    }
}

} // namespace

MessageBoxes::MessageBoxes()
{
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QObject::connect(app, &QApplication::focusChanged, app, [](QWidget *, QWidget *now) {
            if (now && usableOwner(now->window()) &&
                now->window()->objectName() != QLatin1String("MessageBox"))
                lastActive() = now->window();
        });
    }
}

QWidget *MessageBoxes::ownerNow()
{
    for (QWidget *w :
         {QApplication::activeModalWidget(), QApplication::activeWindow(), lastActive().data()}) {
        if (usableOwner(w))
            return w;
    }
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (usableOwner(w) && w->objectName() == QLatin1String("First"))
            return w;
    }
    return nullptr;
}

std::unique_ptr<QMessageBox> MessageBoxes::create(Icon icon, const QString &title,
                                                  const QString &text, QWidget *owner)
{
    std::unique_ptr<QMessageBox> box = std::make_unique<TitledMessageBox>(owner);
    prepare(box.get(), title, text);
    switch (icon) {
    case Warning:
        box->setIcon(QMessageBox::Warning);
        break;
    case Information:
        box->setIcon(QMessageBox::Information);
        break;
    case Stop:
        box->setIcon(QMessageBox::Critical);
        break;
    case Question:
        box->setIcon(QMessageBox::Question);
        break;
    case NoIcon:
        box->setIcon(QMessageBox::NoIcon);
        break;
    }
    box->addButton(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    return box;
}

void MessageBoxes::show(Icon icon, const QString &title, const QString &text)
{
    QPointer<QWidget> owner = ownerNow();
    std::unique_ptr<QMessageBox> box = create(icon, title, text, owner);
    // The owner may go while the box is open (the program ends): it takes the box along.
    QPointer<QMessageBox> guard = box.get();
    box->exec();
    if (!guard)
        (void)box.release();
    box.reset();
    giveBack(owner);
}

bool MessageBoxes::ask(const QString &title, const QString &text)
{
    QPointer<QWidget> owner = ownerNow();
    auto *box = new TitledMessageBox(owner);
    QPointer<QMessageBox> guard = box;
    prepare(box, title, text);
    box->setIcon(QMessageBox::Question);
    QPushButton *yes = box->addButton(QCoreApplication::translate("MessageBoxes", "Да"), QMessageBox::YesRole);
    box->addButton(QCoreApplication::translate("MessageBoxes", "Нет"), QMessageBox::NoRole);
    box->setDefaultButton(yes);
    box->exec();
    const bool answer = guard && box->clickedButton() == yes;
    delete guard.data();
    giveBack(owner);
    return answer;
}
