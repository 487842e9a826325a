#include "core/LargePages.h"

#include <QFile>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool systemOffersLargePages() {
    QFile mode(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return mode.open(QIODevice::ReadOnly) && !mode.readAll().contains("[never]");
}

// The "THPeligible" value of the mapping that holds `address`, or -1 when the system does not
// say.
int largePageEligible(const void* address) {
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    const auto where = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    // Read whole: the file says it is empty, so QFile never sees more lines coming.
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QByteArray first = line.left(line.indexOf(' '));
        if (first.endsWith(':')) {
            // A field of the mapping above: "Name: value".
            if (inside && first == "THPeligible:")
                return line.mid(first.size()).trimmed().toInt();
            continue;
        }
        // A mapping's first line: "start-end perms offset device inode path".
        const qsizetype dash = first.indexOf('-');
        bool startOk = false, endOk = false;
        const auto start = first.left(dash).toULongLong(&startOk, 16);
        const auto end = first.mid(dash + 1).toULongLong(&endOk, 16);
        inside = dash > 0 && startOk && endOk && start <= where && where < end;
    }
    return -1;
}

} // namespace

class TestCoreLargePages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void blocksAfterTheCallMayUseLargePages();
};

// A block the size of the window's picture of itself would otherwise get a mapping of its own
// in small pages; after the call it comes from the heap's stretch marked for large pages.
void TestCoreLargePages::blocksAfterTheCallMayUseLargePages() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's allocator places blocks itself");
#endif
    if (!systemOffersLargePages())
        QSKIP("this system offers no large pages");
    core::allocateInLargePages(8 << 20);

    constexpr std::size_t pictureBytes = 673 * 461 * 4;
    auto* picture = static_cast<unsigned char*>(std::malloc(pictureBytes));
    auto* list = static_cast<unsigned char*>(std::malloc(256 << 10));
    QVERIFY(picture && list);
    const int eligible = largePageEligible(picture);
    if (eligible < 0)
        QSKIP("this system does not say which mappings may use large pages");
    QCOMPARE(eligible, 1);
    QCOMPARE(largePageEligible(list), 1);

    // Ordinary memory for all that: written, read back and freed.
    std::memset(picture, 0xA5, pictureBytes);
    std::memset(list, 0x5A, 256 << 10);
    QCOMPARE(picture[pictureBytes - 1], 0xA5);
    QCOMPARE(list[0], 0x5A);
    std::free(list);
    std::free(picture);
}

QTEST_GUILESS_MAIN(TestCoreLargePages)
#include "test_core_largepages.moc"
