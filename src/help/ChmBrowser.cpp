/*
 * Feeds a text browser from the help archive under its own URL scheme. Links and resources are
 * first resolved against the current page; those with the scheme are read from the archive, and
 * other links are handed to the desktop.
 */
#include "help/ChmBrowser.h"

#include "help/ChmArchive.h"
#include "platform/Desktop.h"

#include <QStringConverter>
#include <QTextDocument>

ChmBrowser::ChmBrowser(const ChmArchive *archive, Desktop *desktop, QWidget *parent)
    : QTextBrowser(parent), m_archive(archive), m_desktop(desktop)
{
    // With its own link handling off, the browser only reports a click, and follow() decides where
    // it goes.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &ChmBrowser::follow);
}

QUrl ChmBrowser::pageUrl(const QString &local)
{
    QUrl url;
    url.setScheme(QLatin1String(scheme));
    const QString path = ChmArchive::normalized(local);
    url.setPath(path);
    // normalized() drops the anchor from the path, so it is taken from `local` again.
    if (const qsizetype hash = local.indexOf(QLatin1Char('#')); hash >= 0)
        url.setFragment(local.mid(hash + 1));
    return url;
}

QVariant ChmBrowser::loadResource(int type, const QUrl &name)
{
    // On chm:/a/b.html, "pic.gif" becomes chm:/a/pic.gif.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() != QLatin1String(scheme))
        return {};
    const QByteArray data = m_archive->read(url.path());
    if (data.isEmpty())
        return {};
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource) {
        // The pages declare their encoding; UTF-8 when they do not.
        const auto encoding = QStringConverter::encodingForHtml(data);
        QStringDecoder decode(encoding.value_or(QStringConverter::Utf8));
        return QString(decode(data));
    }
    return data;
}

void ChmBrowser::follow(const QUrl &link)
{
    const QUrl url = link.isRelative() ? source().resolved(link) : link;
    if (url.scheme() == QLatin1String(scheme)) {
        setSource(url);
        return;
    }
    m_desktop->openExternally(url.toString());
}
