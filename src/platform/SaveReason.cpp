#include "platform/SaveReason.h"

#include "platform/DeferredText.h"
#include "platform/FileAccess.h"
#include "platform/SafeSave.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const DeferredText noSpace{"SaveReason", QT_TRANSLATE_NOOP("SaveReason", "На диске нет свободного места")};
const DeferredText readOnlyDisk{"SaveReason", QT_TRANSLATE_NOOP("SaveReason", "Диск доступен только для чтения")};
const DeferredText readOnlyFile{"SaveReason", QT_TRANSLATE_NOOP("SaveReason", "Файл доступен только для чтения")};
const DeferredText noPermission{"SaveReason", QT_TRANSLATE_NOOP("SaveReason", "Нет прав на запись в эту папку или файл")};

// The texts a write failing with `number` may carry: the system's own, in the language of
// the session, and the one Qt gives for some numbers whatever the language.
bool says(const QString &error, int number, const char *qtText = nullptr)
{
    if (error.contains(QString::fromLocal8Bit(std::strerror(number)), Qt::CaseInsensitive))
        return true;
    return qtText && error.contains(QLatin1String(qtText), Qt::CaseInsensitive);
}

} // namespace

namespace SaveReason {

QString describe(const QString &path, const QString &error)
{
    if (says(error, ENOSPC, "No space left on device") || says(error, EDQUOT))
        return noSpace;
    if (says(error, EROFS))
        return readOnlyDisk;
    if (error == QLatin1String("file is read-only") || SafeSave::isReadOnly(path))
        return readOnlyFile;
    if (says(error, EACCES, "Permission denied") || says(error, EPERM))
        return noPermission;
    // The write's own text named nothing known (a buffered write that failed on its
    // flush says little): the file's place tells.
    const QString folder = QFileInfo(path).absolutePath();
    struct statvfs st = {};
    if (::statvfs(QFile::encodeName(folder).constData(), &st) == 0) {
        if (st.f_flag & ST_RDONLY)
            return readOnlyDisk;
        if (st.f_bavail == 0)
            return noSpace;
    }
    const bool fileWritable = FileAccess::kind(path) == FileAccess::Kind::Regular &&
                              ::access(QFile::encodeName(path).constData(), W_OK) == 0;
    if (!fileWritable && ::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return noPermission;
    return error;
}

QString withReason(const QString &message, const QString &path, const QString &error)
{
    const QString reason = describe(path, error);
    return reason.isEmpty() ? message : message + QLatin1Char('\n') + reason;
}

} // namespace SaveReason
