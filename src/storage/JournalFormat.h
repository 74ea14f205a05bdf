#pragma once

#include <QByteArray>
#include <QString>

// The recovery journal of a page: a hidden file in the journal folder (JournalPlace) that
// keeps the text typed since the page was last saved, so a crash, a kill or a power cut
// loses at most the last moments of typing. The file is a header followed by records;
// each record is checked by its own checksum, so a record torn by a crash ends the journal
// without spoiling what came before it.
//
//   file    = "PLUMKAJR" version:u32 headerLength:u32 header headerCrc:u32 record*
//   header  = nameLength:u16 page(UTF-8) base
//   base    = exists:u8 size:i64 modifiedMs:i64 sha256:32 bytes, the page file the
//             journal was begun against, and journalStartMs:i64
//   record  = kind:u8 sequence:u32 payloadLength:u32 payload crc:u32
//   kind 'S': payload = the whole page text as RTF
//   kind 'D': payload = offset:u32 removed:u32 newLength:u32 newCrc:u32 inserted bytes,
//             a splice of the previous text that gives the next one
// Numbers are little-endian; the crcs are CRC-32 over the bytes before them.
namespace JournalFormat {

constexpr quint32 version = 1;
inline const QByteArray magic = QByteArrayLiteral("PLUMKAJR");

// What the page file was when the journal began: the journal's text was typed over it.
struct PageState
{
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedMs = 0;
    QByteArray sha256; // 32 bytes when the file exists

    bool sameContent(const PageState &other) const
    {
        return exists == other.exists && size == other.size && sha256 == other.sha256;
    }
};

struct Header
{
    // The page: its bare file name when it lies in the program folder, else its absolute
    // path (only ever applied when it is the page the program opened).
    QString page;
    PageState base;
    qint64 startedMs = 0;
};

struct Contents
{
    enum Status {
        Ok,
        NotJournal,    // empty, too short or another kind of file
        OtherVersion,  // written by a program that keeps journals another way
        DamagedHeader, // the page it belongs to cannot be told
        NoText,        // the header is sound but not even the first text survived
    };
    Status status = NotJournal;
    quint32 version = 0;
    Header header;
    QByteArray text;          // the last whole text the journal holds (RTF)
    int records = 0;          // records read and applied
    bool damagedTail = false; // bytes after the last good record
    qint64 goodLength = 0;    // bytes up to the end of the last good record
};

QByteArray begin(const Header &header);
QByteArray snapshot(quint32 sequence, const QByteArray &text);
// The smallest single splice that turns `before` into `after`.
QByteArray delta(quint32 sequence, const QByteArray &before, const QByteArray &after);
Contents parse(const QByteArray &file);

// How a journal names a page, and back. A bare name never leaves the program folder.
QString pageReference(const QString &programFolder, const QString &pagePath);
QString pagePath(const QString &programFolder, const QString &reference);
bool isPageReference(const QString &reference);
// The hidden journal of one editing session of a page, named after the page and the
// session's start so that no session overwrites another's; never a page itself (it does
// not end in .rtf).
QString fileNameFor(const QString &pageFileName, qint64 startedMs);
bool isJournalFileName(const QString &name);

quint32 crc32(const char *data, qsizetype size, quint32 crc = 0);
inline quint32 crc32(const QByteArray &data)
{
    return crc32(data.constData(), data.size());
}

// Reads the state of a page file; a missing file gives exists == false.
PageState pageState(const QString &path);
QByteArray sha256(const QByteArray &data);

} // namespace JournalFormat
