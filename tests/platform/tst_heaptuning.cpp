#include "platform/HeapTuning.h"

#include <QFile>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace {

constexpr size_t bigBlock = 64 << 20;

// Kept where the compiler cannot see it, so no allocation is optimised away.
void *volatile held = nullptr;
void *volatile pin = nullptr;

size_t mappedBlockBytes()
{
    return mallinfo2().hblkhd;
}

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : -1;
}

} // namespace

class TestHeapTuning : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { HeapTuning::keepLargeBlocks(); }

    // A layout's glyph arrays come from the heap, where the next layout finds them again,
    // not from a fresh mapping the kernel clears page by page.
    void largeBlocksComeFromTheHeap()
    {
        const size_t before = mappedBlockBytes();
        held = std::malloc(bigBlock);
        QVERIFY(held);
        std::memset(held, 1, bigBlock);
        QCOMPARE(mappedBlockBytes(), before);
        void *first = held;
        pin = std::malloc(64);
        std::free(held);
        held = std::malloc(bigBlock);
        QCOMPARE(static_cast<void *>(held), first);
        std::free(held);
        std::free(pin);
        HeapTuning::releaseUnused();
    }

    // What the heap kept while the user worked goes back once they pause.
    void releaseGivesPagesBack()
    {
        held = std::malloc(bigBlock);
        QVERIFY(held);
        std::memset(held, 1, bigBlock);
        pin = std::malloc(64);
        std::free(held);
        const qint64 kept = residentBytes();
        QVERIFY(kept > 0);
        HeapTuning::releaseUnused();
        const qint64 after = residentBytes();
        QVERIFY2(kept - after > qint64(bigBlock) / 2,
                 qPrintable(QStringLiteral("%1 -> %2 bytes").arg(kept).arg(after)));
        std::free(pin);
    }
};

QTEST_GUILESS_MAIN(TestHeapTuning)
#include "tst_heaptuning.moc"
