// Reading the text on a 12-megapixel photo of a label, as the picture reader does: preparing
// the picture and recognising it with Tesseract, in processor time on one core; and the whole
// reader process on the photo as a JPEG file, as a dropped photo is read.
#include "ChildCpu.h"
#include "LabelPhoto.h"
#include "pictures/ReaderJob.h"
#include "reader/TextRequest.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

using benchpictures::labelPhoto;

void BM_RecognizeLabelPhoto(benchmark::State& state) {
    const QImage photo = labelPhoto();
    for (auto _ : state) {
        QString text;
        benchmark::DoNotOptimize(
            reader::RecognizeText(reader::PreparedForRecognition(photo), &text));
        benchmark::DoNotOptimize(text);
    }
}
// Goal: under 2 s of processor time on one core.
BENCHMARK(BM_RecognizeLabelPhoto)
    ->MeasureProcessCPUTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The photo as a phone's JPEG file, read by the reader process: opening, decoding, preparing,
// starting Tesseract and recognising. cpu_ms is the reader's own processor time per run; the
// goal is under 2 s.
void BM_ReaderLabelPhoto(benchmark::State& state) {
    pictures::SetReaderProgram(QStringLiteral(MARQUETRIX_READER));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.jpg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !labelPhoto().save(&file, "JPG", 90)) {
        state.SkipWithError("the photo was not written");
        return;
    }
    file.close();
    const double before = childCpuSeconds();
    for (auto _ : state) {
        const std::optional<QString> text =
            pictures::TextFrom(pictures::ReadPicture(pictures::TextRequest, {path, {}}));
        if (!text || !text->contains(QStringLiteral("сорбат калия")))
            state.SkipWithError("the label was not read");
    }
    state.counters["cpu_ms"] = (childCpuSeconds() - before) * 1000 /
                               double(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_ReaderLabelPhoto)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
