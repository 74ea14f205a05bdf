#pragma once

#include "skin/SkinButton.h"
#include "skin/SkinLayout.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>

class Desktop;
class ClockFace;
class SkinSurface;
class WindowFollower;

// What LoadSkin managed: lines 1..linesApplied of "skin.ini" are in force; `ok` only when
// the layout, all twenty button pictures and the main picture were loaded.
struct SkinLoadResult
{
    int linesApplied = 0;
    bool ok = false;
    QString error; // for the developer; the user is told by the caller
};

// The skin window `Full`: a frameless window outside the task bar, cut to the outline of
// the skin's main picture, with ten picture buttons, a drag area and a clock. Button
// actions leave as signals; the window decides only how its buttons look.
class SkinWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SkinWindow(const Desktop *desktop, QWidget *parent = nullptr);

    // The shape step of start-up: folder/main.bmp becomes the surface's picture and the
    // window's outline is cut from it. False (and nothing changed) when it cannot be read.
    bool applyShape(const QString &folder, QString *error = nullptr);

    // Reads folder/skin.ini and applies what it could read, then loads the button pictures
    // in order and finally main.bmp as the surface's picture; each step only when the
    // previous ones succeeded.
    SkinLoadResult LoadSkin(const QString &folder);

    // Lines 1..lines of `layout` take effect on the controls; the rest stay as they were.
    void applyLayout(const SkinLayout &layout, int lines);
    const SkinLayout &layout() const { return m_layout; }

    // For each stem in order, stem_pres.bmp then stem_mouse.bmp; stops at the first file
    // that cannot be loaded, keeping those loaded before it.
    bool loadButtonPictures(const QString &folder, QString *error = nullptr);
    void setMainPicture(const QImage &picture);

    SkinButton *button(SkinButtonId id) const { return m_buttons[static_cast<int>(id)]; }
    QWidget *dragArea() const { return m_dragArea; }
    ClockFace *clock() const { return m_clock; }
    SkinSurface *surface() const { return m_surface; }

    void ResetButtonPictures();
    // Runs a button's release as a left release at (0, 0): the key table's way in.
    void runReleaseAction(SkinButtonId id);
    // A button's action without the mouse: the press action of the page and copy buttons
    // (the page menu beside the button), the release action of the others.
    void activateButton(SkinButtonId id);
    // The page button's tip: the page's path without its ".rtf".
    void setPageToolTip(const QString &currentPagePath);
    // The follower whose leadership a press on the drag area changes.
    void setFollower(WindowFollower *follower);

signals:
    void pageMenuRequested(QPoint globalPos); // show the page menu there, then setPageToolTip
    void copyRequested();
    void cutRequested();
    void pasteRequested();
    void findRequested();
    void switchModeRequested();
    void optionsRequested();
    void helpRequested();
    void trayRequested();
    void exitRequested(); // also when the window system asks the window to close
    // A character typed while this window is active, for the text window's key handler.
    void characterKeyPressed(const QString &text, int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buttonMoved(SkinButton *button, Qt::MouseButtons held);
    void buttonPressed(SkinButtonId id, Qt::MouseButton which, QPoint globalPos);
    void buttonReleased(SkinButtonId id, Qt::MouseButton which);
    void dragAreaPressed(Qt::MouseButton which, QPoint globalPos);
    void placeControls();
    QRect pixelRect(const SkinRect &rect) const;
    void tickClock();

    const Desktop *m_desktop;
    SkinLayout m_layout;
    SkinSurface *m_surface;
    QWidget *m_dragArea;
    ClockFace *m_clock;
    std::array<SkinButton *, skinButtonCount> m_buttons{};
    QTimer m_clockTimer;
    // main.bmp the outline was cut from, shown on the surface already.
    QString m_shapedFrom;
    QPointer<WindowFollower> m_follower;
};
