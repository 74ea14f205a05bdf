#pragma once

#include <QTextBrowser>

class ChmArchive;
class Desktop;

// Shows the pages of a help file: pages, style sheets and pictures come from the archive;
// links into the archive stay here, other addresses go to the desktop's default program.
class ChmBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    static constexpr char scheme[] = "chm";

    ChmBrowser(const ChmArchive *archive, Desktop *desktop, QWidget *parent = nullptr);

    // The address of a page of the archive ("index.html" → chm:/index.html).
    static QUrl pageUrl(const QString &local);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    void follow(const QUrl &link);

    const ChmArchive *m_archive;
    Desktop *m_desktop;
};
