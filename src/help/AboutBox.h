#pragma once

#include "help/Addresses.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QRect>

class Desktop;
class DsButton;
class HTMLHelp;
class LinkLabel;
class Messages;
class QFrame;
class QLabel;

// The About box `About`: the logo with the version, our notice and credits, the support
// site and mail links and the buttons "Справка" and "Закрыть". "Закрыть" only hides the
// box; Escape and the frame's close button discard it.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    static inline const QString siteAddress = QStringLiteral(PLUMKA_HOMEPAGE_URL);
    static inline const QString mailAddress = QStringLiteral(PLUMKA_SUPPORT_EMAIL);
    static inline const QString version = QStringLiteral("1.6");

    AboutBox(Desktop *desktop, Messages *messages, const QString &helpFile,
             QWidget *parent = nullptr);

    // Whether an address names a real place: a build given none, or one under the
    // reserved example domains, shows no link that leads nowhere.
    static bool realAddress(const QString &address);

    QLabel *Image1;
    LinkLabel *GoToSite;
    LinkLabel *Mail;
    DsButton *bHelp;
    DsButton *Command1;

    QFrame *background() const { return m_background; }
    // The box's help, made on the first use of "Справка".
    HTMLHelp *help() const { return m_help; }
    void centreOnScreen();

signals:
    void helpWindowCreated(QWidget *window);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showHelp();
    void openSite();
    void openMail();
    void resetLinks();
    QLabel *label(const QString &text, int left, int top, int width, int height);
    void place(QWidget *widget, int left, int top, int width, int height);
    void fitToCaptions();
    QRect rectTwips(int left, int top, int width, int height) const;

    Desktop *m_desktop;
    Messages *m_messages;
    QString m_helpFile;
    double m_twipsPerPixel;
    QFrame *m_background;
    HTMLHelp *m_help = nullptr;
    QList<QPair<QWidget *, QRect>> m_placed;
};
