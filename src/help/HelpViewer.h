#pragma once

#include "help/ChmArchive.h"
#include "help/HelpContents.h"

#include <QColor>
#include <QWidget>

class ChmBrowser;
class Desktop;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The program's help window: the table of contents beside the page, with back and
// forward. It reads the compiled help file itself, so no outside viewer is needed.
class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    // The page's own colours, those its style sheet is written for.
    static inline const QColor pageBackground{0xFF, 0xFF, 0xFF};
    static inline const QColor pageText{0x20, 0x20, 0x20};
    static inline const QColor pageLink{0x1A, 0x4F, 0xA0};

    explicit HelpViewer(Desktop *desktop, QWidget *parent = nullptr);

    // False when the file cannot be read as a help file; the window then shows nothing.
    bool openFile(const QString &path);
    QString fileName() const { return m_fileName; }

    // Shows the table of contents and the start page.
    void showContents();
    // Shows the page of that title in the contents; false when there is none.
    bool showTopic(const QString &title);

    const HelpContents &contents() const { return m_contents; }
    ChmBrowser *page() const { return m_page; }
    QTreeWidget *contentsTree() const { return m_tree; }

private:
    void fillTree(QTreeWidgetItem *parent, const QList<HelpTopic> &topics);
    void topicChosen(QTreeWidgetItem *item);
    void pageShown(const QUrl &url);

    ChmArchive m_archive;
    HelpContents m_contents;
    QString m_fileName;
    ChmBrowser *m_page;
    QTreeWidget *m_tree;
    QToolButton *m_back;
    QToolButton *m_forward;
    QToolButton *m_toc;
};
