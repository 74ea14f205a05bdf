/*
 * Builds journal bytes and replays them, and maps pages to the names used inside and outside a
 * journal. A journal is begin(), then snapshot() with sequence 0, then delta() with 1, 2 and so
 * on, each made against the text of the record before it. parse() walks the same order and stops
 * at the first record that does not fit, keeping the text reached so far. Nothing is remembered
 * between calls: the caller holds the sequence number and the previous text.
 */
#include "storage/JournalFormat.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <array>

namespace JournalFormat {

namespace {

constexpr qsizetype hashSize = 32;
// Kind, sequence, length and checksum: 13 bytes around each payload.
constexpr qsizetype recordOverhead = 1 + 4 + 4 + 4;
const QString suffix = QStringLiteral(".journal");

const std::array<quint32, 256> &crcTable()
{
    // Built on the first call and then shared; the language makes this initialisation safe across
    // threads.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            // Each step shifts out one low bit and folds in the reflected CRC-32 polynomial when
            // that bit was set, so eight steps cover one byte value.
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

void putU8(QByteArray &out, quint8 v)
{
    out.append(char(v));
}

template <typename T> void put(QByteArray &out, T v)
{
    char bytes[sizeof(T)];
    qToLittleEndian(v, bytes);
    out.append(bytes, sizeof(T));
}

// Reads numbers and byte runs within bounds; any read past the end fails and stays failed.
class Reader
{
public:
    Reader(const QByteArray &data, qsizetype pos = 0) : m_data(data), m_pos(pos) {}
    bool ok() const { return m_ok; }
    qsizetype pos() const { return m_pos; }
    qsizetype left() const { return m_data.size() - m_pos; }

    // take() has already moved the position, so the number is read from just behind it. A failed
    // read gives zero, which lets callers read a whole row of fields and check ok() once at the
    // end.
    template <typename T> T get()
    {
        if (!take(sizeof(T)))
            return T();
        return qFromLittleEndian<T>(m_data.constData() + m_pos - qsizetype(sizeof(T)));
    }
    QByteArray bytes(qsizetype n)
    {
        if (n < 0 || !take(n))
            return QByteArray();
        return m_data.mid(m_pos - n, n);
    }

private:
    bool take(qsizetype n)
    {
        // Comparing with what is left, instead of adding n to the position, cannot overflow on a
        // huge length.
        if (!m_ok || n > left()) {
            m_ok = false;
            return false;
        }
        m_pos += n;
        return true;
    }
    // Held by reference, so the array must outlive the reader.
    const QByteArray &m_data;
    qsizetype m_pos;
    bool m_ok = true;
};

QByteArray record(char kind, quint32 sequence, const QByteArray &payload)
{
    QByteArray out;
    out.reserve(payload.size() + recordOverhead);
    putU8(out, quint8(kind));
    put<quint32>(out, sequence);
    put<quint32>(out, quint32(payload.size()));
    out.append(payload);
    // At this point out holds kind, sequence, length and payload, so the checksum covers all of
    // them.
    put<quint32>(out, crc32(out));
    return out;
}

bool parseHeader(const QByteArray &payload, Header *header)
{
    Reader r(payload);
    const quint16 nameLength = r.get<quint16>();
    const QByteArray name = r.bytes(nameLength);
    header->base.exists = r.get<quint8>() != 0;
    header->base.size = r.get<qint64>();
    header->base.modifiedMs = r.get<qint64>();
    header->base.sha256 = r.bytes(hashSize);
    header->startedMs = r.get<qint64>();
    // Bytes left over after the last field are refused as well as missing ones.
    if (!r.ok() || r.left() != 0)
        return false;
    header->page = QString::fromUtf8(name);
    // Invalid UTF-8 decodes to replacement characters and does not encode back to the same bytes,
    // so the round trip catches it.
    if (header->page.toUtf8() != name || !isPageReference(header->page))
        return false;
    // begin() stores an absent hash as 32 zero bytes. Resetting the state makes the hash empty
    // again, so sameContent() matches a page that is still missing.
    if (!header->base.exists)
        header->base = PageState();
    return true;
}

// Applies a splice record to the text so far; false when it does not fit that text.
bool applyDelta(const QByteArray &payload, QByteArray *text)
{
    Reader r(payload);
    const quint32 offset = r.get<quint32>();
    const quint32 removed = r.get<quint32>();
    const quint32 newLength = r.get<quint32>();
    const quint32 newCrc = r.get<quint32>();
    // The sum is made in 64 bits because two large 32-bit values could wrap round and pass the
    // bounds check.
    if (!r.ok() || qint64(offset) + qint64(removed) > text->size())
        return false;
    const QByteArray inserted = r.bytes(r.left());
    if (text->size() - qint64(removed) + inserted.size() != qint64(newLength))
        return false;
    QByteArray next = *text;
    next.replace(offset, removed, inserted);
    // The checksum of the whole result catches a splice that fits by length but was made from
    // another text. The caller's text is replaced only after this check, so a refused record
    // leaves it as it was.
    if (crc32(next) != newCrc)
        return false;
    *text = std::move(next);
    return true;
}

} // namespace

quint32 crc32(const char *data, qsizetype size, quint32 crc)
{
    const auto &table = crcTable();
    // Inverting on entry and on exit lets a caller pass an earlier result as crc and continue over
    // the next bytes.
    crc = ~crc;
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ quint8(data[i])) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

QByteArray begin(const Header &header)
{
    const QByteArray name = header.page.toUtf8();
    QByteArray payload;
    put<quint16>(payload, quint16(name.size()));
    payload.append(name);
    putU8(payload, header.base.exists ? 1 : 0);
    put<qint64>(payload, header.base.size);
    put<qint64>(payload, header.base.modifiedMs);
    // The field has a fixed width: a missing or short hash is filled up with zeros to 32 bytes.
    QByteArray hash = header.base.sha256.left(hashSize);
    hash.append(QByteArray(hashSize - hash.size(), '\0'));
    payload.append(hash);
    put<qint64>(payload, header.startedMs);

    QByteArray out = magic;
    QByteArray checked;
    // The checksum covers version, length and payload but not the magic; parse() must take exactly
    // the same range.
    put<quint32>(checked, version);
    put<quint32>(checked, quint32(payload.size()));
    checked.append(payload);
    out.append(checked);
    put<quint32>(out, crc32(checked));
    return out;
}

QByteArray snapshot(quint32 sequence, const QByteArray &text)
{
    return record('S', sequence, text);
}

QByteArray delta(quint32 sequence, const QByteArray &before, const QByteArray &after)
{
    const qsizetype shorter = qMin(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // The suffix may not reach into the prefix, or shared bytes would be counted twice. From
    // "abab" to "ab" the prefix is 2 and shorter is 2, so the suffix stays 0: offset 2, removed 2,
    // nothing inserted.
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    QByteArray payload;
    put<quint32>(payload, quint32(prefix));
    put<quint32>(payload, quint32(before.size() - prefix - suffix));
    put<quint32>(payload, quint32(after.size()));
    put<quint32>(payload, crc32(after));
    payload.append(after.constData() + prefix, after.size() - prefix - suffix);
    return record('D', sequence, payload);
}

Contents parse(const QByteArray &file)
{
    Contents c;
    if (!file.startsWith(magic))
        return c;
    Reader r(file, magic.size());
    c.version = r.get<quint32>();
    if (!r.ok())
        return c;
    // Checked before the rest of the header, whose layout is known only for this version.
    if (c.version != version) {
        c.status = Contents::OtherVersion;
        return c;
    }
    // Set ahead of the checks, so every early return below reports the damage.
    c.status = Contents::DamagedHeader;
    const quint32 headerLength = r.get<quint32>();
    const QByteArray payload = r.bytes(headerLength);
    const quint32 headerCrc = r.get<quint32>();
    // ok() comes first: it proves that the whole header lies in the file before the checksum runs
    // over it. The 8 is the version and length fields.
    if (!r.ok() || crc32(file.constData() + magic.size(), 8 + headerLength) != headerCrc ||
        !parseHeader(payload, &c.header))
        return c;

    c.status = Contents::NoText;
    c.goodLength = r.pos();
    while (r.left() > 0) {
        const qsizetype start = r.pos();
        const quint8 kind = r.get<quint8>();
        const quint32 sequence = r.get<quint32>();
        const QByteArray body = r.bytes(r.get<quint32>());
        const quint32 crc = r.get<quint32>();
        // The sequence must equal the number of records applied so far, so a lost, repeated or
        // reordered record ends the replay even when its own checksum is right.
        const bool sound = r.ok() && crc32(file.constData() + start, r.pos() - start - 4) == crc &&
                           sequence == quint32(c.records);
        bool applied = false;
        // A snapshot counts only as the first record and a splice only after it; any other kind or
        // order stops the loop.
        if (sound && kind == 'S' && c.records == 0) {
            c.text = body;
            applied = true;
        } else if (sound && kind == 'D' && c.records > 0) {
            applied = applyDelta(body, &c.text);
        }
        // Later splices build on this one's text, so nothing after a bad record can be used.
        if (!applied)
            break;
        ++c.records;
        c.goodLength = r.pos();
    }
    c.damagedTail = c.goodLength < file.size();
    if (c.records > 0)
        c.status = Contents::Ok;
    return c;
}

QString pageReference(const QString &programFolder, const QString &pagePath)
{
    const QString clean = QDir::cleanPath(QFileInfo(pagePath).absoluteFilePath());
    const QFileInfo info(clean);
    // Only a page directly in the folder gets a bare name: for /a/prog, /a/prog/x.rtf becomes
    // x.rtf, while /a/prog/sub/x.rtf keeps its whole path.
    if (info.absolutePath() == QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath()))
        return info.fileName();
    return clean;
}

QString pagePath(const QString &programFolder, const QString &reference)
{
    if (reference.startsWith(QLatin1Char('/')))
        return reference;
    return QDir(programFolder).filePath(reference);
}

bool isPageReference(const QString &reference)
{
    if (reference.isEmpty() || reference.toUtf8().size() > 4096)
        return false;
    for (const QChar ch : reference) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
            return false;
    }
    // An absolute path must already be in clean form, so /a/../b is refused.
    if (reference.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(reference) == reference && reference != QLatin1String("/");
    return !reference.contains(QLatin1Char('/')) && reference != QLatin1String(".") &&
           reference != QLatin1String("..");
}

QString fileNameFor(const QString &pageFileName, qint64 startedMs)
{
    // Page x.rtf started at 5 gives .x.rtf.5.journal.
    const QString tail = QLatin1Char('.') + QString::number(startedMs) + suffix;
    const QString plain = QLatin1Char('.') + pageFileName + tail;
    if (plain.toUtf8().size() <= 255)
        return plain;
    // A page name near the file system's limit leaves no room for the marks around it.
    const QByteArray hash =
        QCryptographicHash::hash(pageFileName.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral(".plumka-") + QString::fromLatin1(hash) + tail;
}

bool isJournalFileName(const QString &name)
{
    // The length check refuses a name with nothing between the leading dot and the suffix, such as
    // .journal itself.
    return name.startsWith(QLatin1Char('.')) && name.endsWith(suffix) &&
           name.size() > suffix.size() + 1;
}

QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

PageState pageState(const QString &path)
{
    PageState state;
    QFile file(path);
    const QFileInfo info(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return state;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return state;
    state.exists = true;
    // Taken from the bytes read, so size and hash describe the same data.
    state.size = data.size();
    state.modifiedMs = info.lastModified().toMSecsSinceEpoch();
    state.sha256 = sha256(data);
    return state;
}

} // namespace JournalFormat
