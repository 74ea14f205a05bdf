#include "platform/MessageBoxes.h"

#include "platform/BoxTitle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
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
        fitText();
        place();
    }
    // The box lays itself out again on some changes (a style or font of the desktop's),
    // fixing its width to its text once more.
    bool event(QEvent *event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && isVisible()) {
            BoxTitle::widen(this);
            fitText();
        }
        return handled;
    }

private:
    // The box's own sizing leaves a word wider than its limit cut off, and a fixed width
    // set afterwards may leave lines below its foot: it grows until the text fits.
    void fitText()
    {
        const QLabel *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!label)
            return;
        const int wider = label->minimumSizeHint().width() - label->width();
        if (wider > 0)
            setFixedWidth(width() + wider);
        const int taller = label->heightForWidth(label->width() + qMax(0, wider)) - label->height();
        if (taller > 0)
            setFixedHeight(height() + taller);
    }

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

// The widest a line of a box's text may be: what the box allows itself on this screen,
// less its icon and margins.
int widestLine()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int w = screen ? screen->availableGeometry().width() : 1024;
    return (w <= 1024 ? w : qMin(w - 480, 1000)) - 140;
}

// A path or word wider than a box may be gets places to break: after its slashes, and
// where a piece is still too wide, every few letters. The rest wraps at its blanks.
QString breakable(const QString &text, const QFontMetrics &metrics, int widest)
{
    const QChar zwsp(0x200B);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        QStringList words = line.split(QLatin1Char(' '));
        for (QString &word : words) {
            if (metrics.horizontalAdvance(word) <= widest)
                continue;
            QString out;
            QString piece;
            for (const QChar ch : std::as_const(word)) {
                piece += ch;
                if (ch == QLatin1Char('/') || metrics.horizontalAdvance(piece) > widest / 2) {
                    out += piece + zwsp;
                    piece.clear();
                }
            }
            word = out + piece;
        }
        line = words.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}

void prepare(QMessageBox *box, const QString &title, const QString &text)
{
    box->setObjectName(QStringLiteral("MessageBox"));
    box->setWindowTitle(title);
    // Page names, paths and task messages are the user's text: "<b>" stays "<b>".
    box->setTextFormat(Qt::PlainText);
    box->setText(breakable(text, box->fontMetrics(), widestLine()));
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
