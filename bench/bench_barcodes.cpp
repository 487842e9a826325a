// Decoding a code and drawing its barcode; the budget is under 1 ms.
#include "barcodes/BarcodePicture.h"
#include "barcodes/CheckDigits.h"
#include "barcodes/DrawBarCode.h"
#include "barcodes/FormEAN.h"
#include "barcodes/PrefixTable.h"
#include "controls/XPButton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <benchmark/benchmark.h>

using namespace barcodes;

namespace {

const char* const Codes[] = {"4601234567893", "46012340", "012345678905"};

// The reference work of one decoding: checks, lookups, check sum and the drawing.
void BM_DecodeAndDraw(benchmark::State& state) {
    const int type = int(state.range(0));
    const QStringList baza = Baza(type);
    const QString code = QString::fromLatin1(Codes[type]);
    for (auto _ : state) {
        const bool ok = code.size() == SetTextMax(type) && IsOnlyNums(code);
        const int country = GetCountry13(baza, code);
        const QString name = country < 0 ? QString() : GetCountryName13(baza, country);
        const QString maker = GetProductor13(baza, code);
        const int sum = ControlSum13(code);
        const QImage picture = RenderBarCode(code + u'>', TypeName(type));
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(name.size() + maker.size() + sum);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_DecodeAndDraw)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The same through the window: the decode button's handler fills the four result labels and
// redraws the picture.
void BM_WindowDecode(benchmark::State& state) {
    FormEAN form;
    form.Load();
    form.Text1->setText(QStringLiteral("4601234567893"));
    for (auto _ : state) {
        Q_EMIT form.Command1->Click();
        benchmark::DoNotOptimize(form.Label3[3]->text().size());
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
