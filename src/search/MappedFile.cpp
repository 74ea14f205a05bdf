#include "search/MappedFile.h"

#include <QFile>

#include <mutex>
#include <unordered_set>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The files mapped now, so that a search done can let them all go at once.
std::mutex g_mappedLock;
std::unordered_set<const MappedFile *> &mapped()
{
    static std::unordered_set<const MappedFile *> files;
    return files;
}
} // namespace

MappedFile::MappedFile(const char *data, qsizetype size) : m_data(data), m_size(size)
{
    const std::lock_guard lock(g_mappedLock);
    mapped().insert(this);
}

std::shared_ptr<const MappedFile> MappedFile::open(const QString &path, qint64 maxBytes)
{
    // Non-blocking, so that a pipe put in the file's place does not hold the open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {};
    struct stat st
    {
    };
    void *data = MAP_FAILED;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= maxBytes)
        data = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd); // the mapping keeps the file
    if (data == MAP_FAILED)
        return {};
    return std::shared_ptr<const MappedFile>(
        new MappedFile(static_cast<const char *>(data), qsizetype(st.st_size)));
}

MappedFile::~MappedFile()
{
    {
        const std::lock_guard lock(g_mappedLock);
        mapped().erase(this);
    }
    ::munmap(const_cast<char *>(m_data), size_t(m_size));
}

void MappedFile::release(qsizetype from, qsizetype length) const
{
    const qsizetype page = qsizetype(::sysconf(_SC_PAGESIZE));
    const qsizetype start = (from + page - 1) / page * page;
    const qsizetype end = qMin(from + length, m_size) / page * page;
    if (end > start)
        ::madvise(const_cast<char *>(m_data) + start, size_t(end - start), MADV_DONTNEED);
}

void MappedFile::releaseAll()
{
    const std::lock_guard lock(g_mappedLock);
    for (const MappedFile *file : mapped())
        file->release(0, file->m_size);
}
