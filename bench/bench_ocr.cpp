// Reading the text on a 12-megapixel photo of a label, as the picture reader does: preparing
// the picture and recognising it with Tesseract, in processor time on one core; and the whole
// reader process on the photo as a JPEG file, as a dropped photo is read.
#include "ChildCpu.h"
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

// A 4000 x 3000 photo: a label's ingredient list filling most of the frame, grey paper.
QImage labelPhoto() {
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(236, 232, 224));
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(80);
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 30));
    const QStringList lines{
        QStringLiteral("Состав: вода питьевая, сахар, масло"),
        QStringLiteral("подсолнечное, яичный желток, крахмал,"),
        QStringLiteral("соль, регулятор кислотности лимонная"),
        QStringLiteral("кислота (Е330), уксусная кислота,"),
        QStringLiteral("загустители: ксантановая камедь,"),
        QStringLiteral("гуаровая камедь; консерванты: бензоат"),
        QStringLiteral("натрия, сорбат калия (E202); краситель"),
        QStringLiteral("бета-каротин, усилитель вкуса глутамат"),
        QStringLiteral("натрия (E 621), эмульгатор Е-471."),
    };
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(300, 500 + i * 220, lines[i]);
    return photo;
}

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
