// Decoding and composing codes, and drawing their barcodes; the budget is under 1 ms.
#include "barcodes/BarcodeType.h"
#include "barcodes/BarcodesWindow.h"
#include "barcodes/Compose.h"
#include "barcodes/Decode.h"
#include "barcodes/DrawBarCode.h"
#include "barcodes/PrefixTable.h"
#include "controls/XPButton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <benchmark/benchmark.h>

using namespace barcodes;

namespace {

// One code of each type, in type order (the benchmark's argument picks the type).
const char* const Codes[] = {"4601234567893", "46012340", "012345678905"};

BarcodeType typeArgument(const benchmark::State& state) {
    return AllTypes[size_t(state.range(0))];
}

void BM_Decode(benchmark::State& state) {
    const BarcodeType type = typeArgument(state);
    const QString code = QString::fromLatin1(Codes[state.range(0)]);
    for (auto _ : state) {
        const DecodeResult result = Decode(type, code, true);
        benchmark::DoNotOptimize(result.verdict.size());
    }
}
BENCHMARK(BM_Decode)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Indexing a type's prefix table, which the program does once per type.
void BM_BuildPrefixTable(benchmark::State& state) {
    const QStringList rows = PrefixRows(typeArgument(state));
    for (auto _ : state) {
        const PrefixIndex table(rows);
        benchmark::DoNotOptimize(table.rowOf(QStringLiteral("46")));
    }
}
BENCHMARK(BM_BuildPrefixTable)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// The reference work of one decoding as the window does it: decode, then draw.
void BM_DecodeAndDraw(benchmark::State& state) {
    const BarcodeType type = typeArgument(state);
    const QString code = QString::fromLatin1(Codes[state.range(0)]);
    for (auto _ : state) {
        const DecodeResult result = Decode(type, code, true);
        const QImage picture = RenderBarCode(DrawingOf(result));
        benchmark::DoNotOptimize(result.verdict.size());
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_DecodeAndDraw)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The generation page's fields for the internal-use range (row 1) and its first prefix.
struct ComposeInput {
    QString prefix, maker, product;
};
ComposeInput internalUse(BarcodeType type) {
    const QString prefix = RangePrefixes(PrefixTable(type), 1).value(0);
    return {prefix, QStringLiteral("12345").left(MakerLength(type, prefix)),
            QStringLiteral("67890").left(ProductLength(type))};
}

// Composing an EAN-13 (type 0) and an EAN-8 (type 1) code.
void BM_Compose(benchmark::State& state) {
    const BarcodeType type = typeArgument(state);
    const ComposeInput in = internalUse(type);
    for (auto _ : state) {
        const ComposeResult result = Compose(type, in.prefix, in.maker, in.product);
        benchmark::DoNotOptimize(result.code.size());
    }
}
BENCHMARK(BM_Compose)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_ComposeAndDraw(benchmark::State& state) {
    const BarcodeType type = typeArgument(state);
    const ComposeInput in = internalUse(type);
    for (auto _ : state) {
        const ComposeResult result = Compose(type, in.prefix, in.maker, in.product);
        const QImage picture = RenderBarCode({type, result.code, false});
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_ComposeAndDraw)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// The same through the window: the decode button's handler fills the four result labels and
// redraws the picture. Controls are found by name, as a user-level test finds them.
void BM_WindowDecode(benchmark::State& state) {
    BarcodesWindow form;
    form.load();
    form.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("4601234567893"));
    auto* button = form.findChild<XPButton*>(QStringLiteral("Command1"));
    const auto* verdict = form.findChild<QLabel*>(QStringLiteral("Label3(3)"));
    for (auto _ : state) {
        button->click();
        benchmark::DoNotOptimize(verdict->text().size());
    }
}
BENCHMARK(BM_WindowDecode)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
