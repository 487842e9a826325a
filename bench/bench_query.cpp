// marquetrix-query barcode --check over one million generated codes. tools/bench also sets it
// against md5sum (processor time, at most 5 times). A plain read of the same file shows
// what the disk and the pipe alone cost.
#include "ChildCpu.h"
#include "barcodes/CheckDigits.h"
#include "query/BarcodeCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <sys/resource.h>

namespace {

constexpr int CodeCount = 1'000'000;

// Codes as a price list holds them: mostly EAN-13, some EAN-8, every twentieth with a wrong
// check digit, prefixes all over the table.
QByteArray generatedCodes(int count) {
    QByteArray all;
    all.reserve(qsizetype(count) * 14);
    quint64 seed = 88172645463325252ull;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    for (int i = 0; i < count; ++i) {
        const bool ean8 = i % 10 == 9;
        const int digits = ean8 ? 7 : 12;
        QString code;
        quint64 r = next();
        for (int d = 0; d < digits; ++d, r /= 10)
            code += QChar(u'0' + int(r % 10));
        code += ean8 ? barcodes::CheckDigitEan8(code) : barcodes::CheckDigitEan13(code);
        if (i % 20 == 7)
            code[code.size() - 1] = QChar(u'0' + (code.back().unicode() - u'0' + 1) % 10);
        all += code.toLatin1() + '\n';
    }
    return all;
}

struct CodeFile {
    QTemporaryDir dir;
    QString path;
    qint64 bytes = 0;
    int lines = 0;

    explicit CodeFile(int count) : path(dir.filePath(QStringLiteral("codes.txt"))), lines(count) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        bytes = file.write(generatedCodes(count));
    }
};

CodeFile& codeFile(int count) {
    static CodeFile small(10'000);
    static CodeFile large(CodeCount);
    return count == small.lines ? small : large;
}

// The file read in blocks and its lines counted: the floor under any check.
void BM_PlainRead(benchmark::State& state) {
    const CodeFile& codes = codeFile(CodeCount);
    QByteArray block(64 * 1024, Qt::Uninitialized);
    for (auto _ : state) {
        QFile file(codes.path);
        file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        qint64 lines = 0;
        for (qint64 n; (n = file.read(block.data(), block.size())) > 0;)
            for (const char* p = block.constData();
                 (p = static_cast<const char*>(
                      std::memchr(p, '\n', size_t(block.constData() + n - p))));
                 ++p)
                ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * codes.lines);
    state.SetBytesProcessed(state.iterations() * codes.bytes);
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

// The check in this process, results to /dev/null; the argument is 1 for --json.
void BM_CheckLines(benchmark::State& state) {
    const CodeFile& codes = codeFile(CodeCount);
    FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        QFile file(codes.path);
        file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        query::Output out(sink, state.range(0) == 1);
        const query::Status status = query::CheckLines(file, std::nullopt, false, out, nullptr);
        benchmark::DoNotOptimize(status);
    }
    std::fclose(sink);
    state.SetItemsProcessed(state.iterations() * codes.lines);
    state.SetBytesProcessed(state.iterations() * codes.bytes);
}
BENCHMARK(BM_CheckLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The program as a script runs it, timed by the clock. Its own processor time gives the codes
// per second of one core; max_rss_kb is the largest resident size of any run so far, the same
// for ten thousand and for a million codes when memory stays constant.
void BM_CheckProgram(benchmark::State& state) {
    const CodeFile& codes = codeFile(int(state.range(0)));
    const double cpuBefore = childCpuSeconds();
    for (auto _ : state) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral(MARQUETRIX_QUERY),
                {QStringLiteral("barcode"), QStringLiteral("--check"), codes.path});
        p.waitForFinished(-1);
        if (p.exitCode() != 1)
            state.SkipWithError("unexpected exit status");
    }
    const double codesRun = double(state.iterations()) * codes.lines;
    state.counters["codes_per_cpu_s"] = codesRun / (childCpuSeconds() - cpuBefore);
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["max_rss_kb"] = double(usage.ru_maxrss);
    state.SetItemsProcessed(state.iterations() * codes.lines);
}
BENCHMARK(BM_CheckProgram)
    ->Arg(10'000)
    ->Arg(CodeCount)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
