#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTextDocument>
#include <functional>
#include <memory>

#include "history/PageHistory.h"
#include "storage/ChangeDetector.h"

class Clock;
class Trash;

// One page of the page menu: the name shown and the file in the program folder. Entries
// are only added during a run; a deleted page's entry is hidden, never reused.
struct PageEntry
{
    QString name;
    QString fileName;
    bool hidden = false;
};

// The user's pages: one RTF file per page in the program folder, one of them current
// and shown in the text document. No operation ever loses the text of the current page:
// an operation that cannot save it first changes nothing.
class PageStore
{
public:
    enum class Result {
        Ok,
        Cancelled,   // an answer that creates nothing, without a message
        InvalidName, // cannot be a file name here
        NameTooLong,
        DuplicateName,      // a page of that name exists already
        FolderNotWritable,  // no new file can be made in the program folder
        SaveFailed,         // the current page could not be saved; nothing changed
        NoSuchPage,         // the chosen page's file is gone or unreadable
        MainPage,           // the main page cannot be deleted
        MainPageUnreadable, // deleting would leave no readable page to show
        DeleteFailed,       // the page file stays; nothing changed
        PageTooLarge,       // the page's file is larger than a page may be; nothing changed
    };

    // What a save did beyond saving, for the user to be told.
    struct Notice
    {
        enum Kind {
            OriginalKept,  // the page's file was copied aside before content was dropped
            TextRecovered, // text typed over a page that never loaded went to a new page
            BothKept,      // another program wrote the page while it was edited: its
                           // version went to a page of its own, the user's to the page
            Merged,        // a version made elsewhere from an older text: both in the page
            OursCopied,    // ...changing the same paragraphs: it is the page, the user's
                           // version a page of its own (the other machine chooses alike)
            LinkedOutside, // the page's file became a link out of the folder while it was
                           // edited: the text went to a new page (`page`: where it leads)
        };
        Kind kind;
        QString path; // the copy, or the new page
        QString page = {}; // the page the user's text was saved to (BothKept)
    };

    // What another program did to the current page's file, and what was done about it.
    enum class Outside {
        None,          // nothing changed
        Reloaded,      // an unedited page took up the file's new content
        BothKept,      // an edited page: the other version kept beside, the text saved
        SavedAgain,    // deleted while edited: the user's text was saved to it again
        Deleted,       // deleted while unedited: the text stays in the window, unsaved
        Failed,        // the new content could not be read or the copy not be made
        Merged,        // a version made from an older text: merged with the page's
        KeptOurs,      // an older version or a broken file: the page's text written again
        GaveWay,       // a concurrent version is the page now, the page's text a copy
    };
    // The outcomes that put another text into the document.
    static bool replacesDocument(Outside outcome)
    {
        return outcome == Outside::Reloaded || outcome == Outside::Merged ||
               outcome == Outside::GaveWay;
    }
    using NoticeHandler = std::function<void(const Notice &)>;

    PageStore(const QString &programFolder, QTextDocument *document);
    ~PageStore();
    PageStore(const PageStore &) = delete;
    PageStore &operator=(const PageStore &) = delete;
    void setNoticeHandler(NoticeHandler handler) { m_notice = std::move(handler); }
    // The clock that dates the copies of other programs' versions.
    void setClock(const Clock *clock);
    QDateTime now() const;
    // Where the versions this copy replaces are kept; none (the default) keeps none.
    void setHistory(PageHistory *history)
    {
        settleBackgroundSave(); // its thread may be keeping a version in the history
        m_history = history;
    }
    PageHistory *history() const { return m_history; }

    QString programFolder() const { return m_folder; }
    QString mainPagePath() const;
    QString pathOf(const QString &fileName) const;

    QString currentPagePath() const { return m_currentPath; }
    void setCurrentPagePath(const QString &path);
    // Whether the document holds the current page. Until it does, saving writes nothing,
    // so a page that failed to load is never overwritten by the empty text.
    bool pageLoaded() const { return m_pageLoaded; }
    void setPageLoaded(bool loaded) { m_pageLoaded = loaded; }
    // Reads the current page's file into the document; false (nothing changed) when it
    // cannot be read.
    bool loadCurrentPage() { return loadInto(m_currentPath); }
    // The loaded file holds content the page format here does not keep; before the first
    // save that would drop it, the file is copied aside once.
    bool dropsContent() const { return m_dropsContent; }
    // Where the original of a page is kept: beside it, never named like a page or a backup.
    static QString originalCopyPath(const QString &pagePath, int attempt);
    // The page that holds text typed while no page was loaded, once there is one.
    bool textRecovered() const { return m_recovered; }
    QTextDocument *document() const { return m_document; }
    // Where the current page's file leads when it is a link out of the program folder
    // (see PageLink): the page is only read then, and never written.
    QString outsideTarget() const;

    // Entries are numbered from 1, as the menu items are.
    const QList<PageEntry> &pageList() const { return m_entries; }
    const PageEntry &entry(int k) const { return m_entries.at(k - 1); }
    QString entryPath(int k) const { return pathOf(entry(k).fileName); }
    int pageCount() const { return int(m_entries.size()); }
    int currentEntry() const { return m_currentEntry; }

    // Lists the folder's page files in name order as the page entries.
    void fillPageMenu();
    // Brings the entries in line with the folder when other programs added, removed or
    // renamed pages: new files are appended (one whose entry was hidden shows it again),
    // entries whose file is gone are hidden, the current page's entry stays. Returns
    // whether anything changed.
    bool refreshPageList();
    // Looks whether another program wrote or deleted the current page's file and acts:
    // see Outside. Run when the file or the folder changed, and before every write.
    Outside checkOutside();
    // Whether another program wrote the current page's file (a look, nothing done).
    bool fileChangedOutside();
    // The same for the pages that are not open, and the sync client's conflict files of
    // every page: versions made elsewhere over the version this copy wrote last are merged
    // or kept as copies (see IncomingVersion). Needs the history.
    void settleOtherPages();
    const ChangeDetector &detector() const { return m_detector; }
    Result switchPage(int k);
    // A page file larger than the reader takes (RtfFile::maxFileBytes).
    static bool tooLarge(const QString &path);
    // The first half of a switch for a page read in the background: the checks and the save
    // of the current page. Ok when the load may begin.
    Result prepareSwitch(int k);
    // A page read in the background: from beginLoad the page at `path` is current but not
    // loaded, so nothing is saved over it; endLoad with the page in the document marks it
    // loaded, and a failed or abandoned load brings back the page that was current, when
    // the document still holds it.
    void beginLoad(const QString &path);
    void endLoad(bool loaded, bool droppedContent, bool documentChanged);
    // `name` is the user's answer; names that would replace another page's file or
    // cannot be a file in the program folder are refused before anything changes.
    Result newPage(const QString &name);
    // Deletes the current page: its file goes to the trash when there is one (else it is
    // removed; the history keeps its last text either way).
    Result deletePage();
    void setTrash(Trash *trash) { m_trash = trash; }
    // The page deleted last, while it can be brought back.
    QString deletedPage() const { return m_deleted.path; }
    // Brings the page deleted last back: its file (from the trash, or its last text from
    // the history) and its menu entry. False when its name is taken again or the file is
    // gone.
    bool undoDelete();
    bool saveCurrentPage();
    bool backupCurrentPage();

    // The save that holds up no key: `make` (run on a thread of its own, from a copy of the
    // page taken beforehand) makes the page's RTF, which is then written whole and replaces
    // the file there, and kept as the history's newest version; the rest of the save (the
    // file remembered as ours, the page marked saved unless it was edited meanwhile) is done
    // on this thread, after which `done` is told whether it saved. A file another program
    // wrote meanwhile is left as it is, the page edited and `done` untold: that change is
    // met as any other from outside. Only a plain save goes this way: whether one does is
    // asked first (see backgroundSaveFits); every other operation of the store first waits
    // for a save under way and finishes it, so none works on a file half saved.
    using Maker = std::function<QByteArray()>;
    // A loaded, edited page that is written as it is, with no other program's version and no
    // skipped content to keep first, and no background save under way.
    bool backgroundSaveFits();
    void saveInBackground(Maker make, std::function<void(bool saved)> done);
    bool backgroundSaveRunning() const { return m_background != nullptr; }
    // Waits for a background save under way and finishes it.
    void settleBackgroundSave();
    // The system's reason for the last failed save, possibly empty.
    QString lastError() const { return m_lastError; }

private:
    bool isMainPage(const QString &path) const;
    // The document holds the current page's file as it was read: nothing to save.
    bool unchangedOnDisk() const;
    bool keepOriginal();
    // Before the edited text is written: the file another program wrote is kept first.
    bool keepOtherVersion(QString *copy);
    // Writes the document to the current page's file and keeps the version written.
    bool writeCurrentPage();
    // The version just written to `path` into the history (on any thread).
    static void keepWritten(PageHistory *history, const QString &path, const QByteArray &bytes);
    struct Background;
    void finishBackgroundSave(quint64 generation);
    // The file of a page being deleted goes to the trash, its text into the history.
    bool removePageFile(const QString &path);
    // The current page's file was replaced while unedited; see IncomingVersion.
    Outside settleIncoming();
    struct Settled;
    // Settles the version at `pagePath` that replaced this copy's `ours`.
    Settled settle(const QString &pagePath, const QByteArray &ours, const QDateTime &oursTime,
                   const QByteArray &theirs, const QDateTime &theirsTime);
    void settleSyncConflict(const QString &conflictFile);
    void keepVersion(const QString &path, PageHistory::Origin origin);
    // A page just read whose file another program replaced, while this copy was not
    // running, over the version it wrote last: settled as when the program watches (the
    // document then holds what the page file holds afterwards). Else it is kept as seen.
    bool takeUpLoaded(const QString &path);
    bool saveRecovered(Notice::Kind kind = Notice::TextRecovered, const QString &target = {});
    void notify(Notice::Kind kind, const QString &path);
    int entryOf(const QString &path) const;
    bool loadInto(const QString &path);
    Result probeNewFile(const QString &path) const;

    QString m_folder;
    QPointer<QTextDocument> m_document;
    QString m_currentPath;
    QList<PageEntry> m_entries;
    int m_currentEntry = 0;
    bool m_pageLoaded = true;
    bool m_dropsContent = false;
    bool m_recovered = false;
    QString m_lastError;
    NoticeHandler m_notice;
    const Clock *m_clock = nullptr;
    ChangeDetector m_detector;
    PageHistory *m_history = nullptr;
    Trash *m_trash = nullptr;
    struct Deleted
    {
        QString path;
        QString inTrash; // empty: removed, its text in the history
    } m_deleted;
    // The other pages' files as last looked at, so a look at the folder reads only those
    // that changed.
    QHash<QString, PageIdentity> m_seen;
    struct Before
    {
        QString path;
        int entry = 0;
        bool loaded = false;
    } m_beforeLoad;
    // Edits of the document so far, told apart by count: a page edited while it was saved
    // in the background stays unsaved.
    quint64 m_edits = 0;
    QMetaObject::Connection m_editsCounted;
    std::shared_ptr<Background> m_background;
    // Lets a finished background save reach this store only while it exists.
    std::shared_ptr<PageStore *> m_self = std::make_shared<PageStore *>(this);
};
