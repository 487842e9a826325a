// Explaining a marking code as the marking-code page does: reading its elements, checking
// them and saying what each means. The goal is under 0.2 ms for a code of 150 characters.
#include "barcodes/MarkReading.h"

#include <benchmark/benchmark.h>

using namespace barcodes;

namespace {

// A code with the four groups of (91) and (92) and a long serial, 150 characters in all.
QString longMarkingCode() {
    QString code = QStringLiteral("0104601234567893") + QStringLiteral("21") +
                   QStringLiteral("AbCdEfGhIjKlMnOpQrSt") + QChar(u'\x1d') +
                   QStringLiteral("91EE05") + QChar(u'\x1d') + QStringLiteral("92");
    while (code.size() < 150)
        code += QChar(char16_t(u'a' + code.size() % 26));
    return code;
}

void BM_ExplainMarkingCode(benchmark::State& state) {
    const QString code = longMarkingCode();
    const QDate today(2026, 12, 18);
    for (auto _ : state) {
        const MarkReading r = ReadMark(code, today);
        benchmark::DoNotOptimize(r.rows.size());
    }
    state.SetLabel(QStringLiteral("%1 characters, %2 elements")
                       .arg(code.size())
                       .arg(ReadMark(code, today).rows.size())
                       .toStdString());
}
BENCHMARK(BM_ExplainMarkingCode)->Unit(benchmark::kMicrosecond);

// A box's GS1-128 with dates and a weight: every value explained.
void BM_ExplainBoxCode(benchmark::State& state) {
    const QString code = QStringLiteral("(01)04601234567893(10)L2024-7(11)240615(17)270131"
                                        "(3103)012500(422)643");
    const QDate today(2026, 12, 18);
    for (auto _ : state) {
        const MarkReading r = ReadMark(code, today);
        benchmark::DoNotOptimize(r.rows.size());
    }
}
BENCHMARK(BM_ExplainBoxCode)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
