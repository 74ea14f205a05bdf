/*
 * Opens a compiled help file through chmlib and hands out its objects as byte arrays. Opening
 * drops the previous file, reads the system records for the contents file, start page and title,
 * and searches the file list when no contents file was recorded. Lookups by callers go through
 * normalized(), so relative paths, backslashes and anchors are accepted. While the chmlib handle
 * is null, lookups find nothing and the file list is empty.
 */
#include "help/ChmArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <chm_lib.h>

namespace {

// Help files of this program are small; a larger object is not read whole.
constexpr qint64 maxObjectSize = 64 * 1024 * 1024;

// chmlib calls this once per object; `context` is the list that files() passes in. Names ending in
// "/" are folders, and "/#" and "/$" mark internal objects, so both are left out.
int collect(chmFile *, chmUnitInfo *info, void *context)
{
    auto *names = static_cast<QStringList *>(context);
    const QString path = QString::fromUtf8(info->path);
    if (path.startsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('/')) &&
        !path.startsWith(QLatin1String("/#")) && !path.startsWith(QLatin1String("/$")))
        names->append(path);
    return CHM_ENUMERATOR_CONTINUE;
}

} // namespace

ChmArchive::~ChmArchive()
{
    close();
}

bool ChmArchive::open(const QString &path)
{
    // Closing first means that a failed open leaves an empty archive, not the previous file's
    // names and handle.
    close();
    // chmlib takes any readable file; a folder or a missing file is refused here.
    if (!QFileInfo(path).isFile())
        return false;
    m_file = chm_open(QFile::encodeName(path).constData());
    if (!m_file)
        return false;
    readSystemRecords();
    if (m_contentsFile.isEmpty()) {
        for (const QString &name : files()) {
            if (name.endsWith(QLatin1String(".hhc"), Qt::CaseInsensitive)) {
                m_contentsFile = name;
                break;
            }
        }
    }
    return true;
}

void ChmArchive::close()
{
    if (m_file)
        chm_close(m_file);
    m_file = nullptr;
    m_contentsFile.clear();
    m_defaultTopic.clear();
    m_title.clear();
}

bool ChmArchive::contains(const QString &path) const
{
    chmUnitInfo info;
    return m_file && chm_resolve_object(m_file, normalized(path).toUtf8().constData(), &info) ==
                         CHM_RESOLVE_SUCCESS;
}

QByteArray ChmArchive::read(const QString &path) const
{
    return readObject(normalized(path).toUtf8());
}

QByteArray ChmArchive::readObject(const QByteArray &name) const
{
    chmUnitInfo info;
    if (!m_file || chm_resolve_object(m_file, name.constData(), &info) != CHM_RESOLVE_SUCCESS)
        return {};
    // The length is checked before the buffer is allocated, so an oversized object costs no memory
    // and reads as empty.
    if (info.length > static_cast<LONGUINT64>(maxObjectSize))
        return {};
    QByteArray data(static_cast<qsizetype>(info.length), Qt::Uninitialized);
    const LONGINT64 got = chm_retrieve_object(
        m_file, &info, reinterpret_cast<unsigned char *>(data.data()), 0, info.length);
    if (got <= 0)
        return {};
    // The buffer starts uninitialized, so it is cut to the bytes that were really delivered.
    data.truncate(static_cast<qsizetype>(got));
    return data;
}

QStringList ChmArchive::files() const
{
    QStringList names;
    if (m_file)
        chm_enumerate(m_file, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, collect, &names);
    return names;
}

QString ChmArchive::normalized(const QString &path)
{
    // "a\..\b.html#x" loses its anchor, becomes "/a/../b.html" and ends as "/b.html". An empty
    // path becomes "/".
    QString p = path;
    const int hash = p.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        p.truncate(hash);
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!p.startsWith(QLatin1Char('/')))
        p.prepend(QLatin1Char('/'));
    return QDir::cleanPath(p);
}

// The compiler's records: a 4-byte version, then (code, length, data) records. Code 0 names
// the contents file, 2 the start page, 3 the title.
void ChmArchive::readSystemRecords()
{
    const QByteArray sys = readObject("/#SYSTEM");
    qsizetype at = 4;
    while (at + 4 <= sys.size()) {
        const quint16 code = qFromLittleEndian<quint16>(sys.constData() + at);
        const quint16 length = qFromLittleEndian<quint16>(sys.constData() + at + 2);
        at += 4;
        // A record that runs past the end stops the reading, and values found earlier are kept. In
        // 20 bytes, a record at 4 of length 6 ends at 14; the next header ends at 18, so a length
        // of 5 would reach 23 and is refused.
        if (at + length > sys.size())
            break;
        QByteArray value = sys.mid(at, length);
        if (const qsizetype nul = value.indexOf('\0'); nul >= 0)
            value.truncate(nul);
        at += length;
        const QString text = QString::fromUtf8(value);
        // Empty text is skipped because normalized() would turn it into "/", and open() would then
        // not search for a contents file.
        if (code == 0 && !text.isEmpty())
            m_contentsFile = normalized(text);
        else if (code == 2 && !text.isEmpty())
            m_defaultTopic = normalized(text);
        else if (code == 3)
            m_title = text;
    }
}
