// Reading a barcode from a photo: a whole 12- or 24-megapixel photo (shrunk first, as the
// program does), one without a code, a small crop around the code, and a JPEG file opened and
// read as a drop does.
#include "../tests/barcodes/CodePictures.h"
#include "../tests/barcodes/DataCodePictures.h"
#include "../tests/barcodes/HostilePictures.h"
#include "ChildCpu.h"
#include "barcodes/ReadBarCode.h"
#include "barcodes/ReaderCodes.h"
#include "pictures/LoadPicture.h"
#include "pictures/ReaderJob.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

using namespace codepictures;

namespace {

// A shelf photo with an EAN-13 code about a quarter of the width, slightly tilted.
QImage shelfPhoto(QSize size) {
    QImage picture = photo(size);
    placeCode(picture, drawn("EAN-13", "4601234567893 ", 4),
              {size.width() * 0.55, size.height() * 0.45}, size.width() * 0.25, 6);
    return picture;
}

void expectCode(benchmark::State& state, const QImage& picture) {
    const auto code = barcodes::ReadBarCode(picture);
    if (!code || code->digits != QLatin1String("4601234567893"))
        state.SkipWithError("the code was not read");
}

QSize photoSize(int megapixels) {
    return megapixels == 24 ? QSize(6000, 4000) : QSize(4000, 3000);
}

void BM_ReadPhoto(benchmark::State& state) {
    const QImage picture = shelfPhoto(photoSize(int(state.range(0))));
    expectCode(state, picture);
    for (auto _ : state)
        benchmark::DoNotOptimize(barcodes::ReadBarCode(picture));
}
BENCHMARK(BM_ReadPhoto)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

// The longest case: no code anywhere, so the photo is also read the second, finer time.
void BM_ReadPhotoWithoutCode(benchmark::State& state) {
    const QImage picture = photo(photoSize(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(barcodes::ReadBarCode(picture));
}
BENCHMARK(BM_ReadPhotoWithoutCode)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

// A 1200 x 800 crop of the 12-megapixel photo around the code: under the scaling threshold.
void BM_ReadCrop(benchmark::State& state) {
    const QImage picture = shelfPhoto({4000, 3000}).copy(QRect(2200 - 600, 1350 - 400, 1200, 800));
    expectCode(state, picture);
    for (auto _ : state)
        benchmark::DoNotOptimize(barcodes::ReadBarCode(picture));
}
BENCHMARK(BM_ReadCrop)->Unit(benchmark::kMillisecond);

// A JPEG photo as bytes: decoded, shrunk and read, as a dropped file is.
void BM_LoadAndReadJpeg(benchmark::State& state) {
    const QByteArray jpeg = encoded(shelfPhoto(photoSize(int(state.range(0)))), "JPG", 90);
    expectCode(state, pictures::LoadPicture(jpeg));
    for (auto _ : state)
        benchmark::DoNotOptimize(barcodes::ReadBarCode(pictures::LoadPicture(jpeg)));
}
BENCHMARK(BM_LoadAndReadJpeg)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

// A phone's largest photo, 8160 x 6120 (50 megapixels), as a JPEG: decoded at a reduced scale.
void BM_LoadAndReadLargestPhoto(benchmark::State& state) {
    const QByteArray jpeg = hostile::largePhotoJpeg("EAN-13", "4601234567893");
    expectCode(state, pictures::LoadPicture(jpeg));
    for (auto _ : state)
        benchmark::DoNotOptimize(barcodes::ReadBarCode(pictures::LoadPicture(jpeg)));
}
BENCHMARK(BM_LoadAndReadLargestPhoto)->Unit(benchmark::kMillisecond);

// What the reader process adds: starting it and reading a small drawn code through it.
void BM_ReaderSmallPicture(benchmark::State& state) {
    pictures::SetReaderProgram(QStringLiteral(MARQUETRIX_READER));
    const pictures::PictureSource source{{}, encoded(drawn("EAN-13", "4601234567893 "), "PNG")};
    for (auto _ : state)
        if (!barcodes::CodeFrom(pictures::ReadPicture(pictures::BarcodeRequest, source)))
            state.SkipWithError("the code was not read");
}
BENCHMARK(BM_ReaderSmallPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same small code read in this process, for comparison.
void BM_InProcessSmallPicture(benchmark::State& state) {
    const QByteArray png = encoded(drawn("EAN-13", "4601234567893 "), "PNG");
    for (auto _ : state)
        benchmark::DoNotOptimize(barcodes::ReadBarCode(pictures::LoadPicture(png)));
}
BENCHMARK(BM_InProcessSmallPicture)->Unit(benchmark::kMillisecond);

// The largest photo through the reader, as the window reads a dropped file.
void BM_ReaderLargestPhoto(benchmark::State& state) {
    pictures::SetReaderProgram(QStringLiteral(MARQUETRIX_READER));
    const pictures::PictureSource source{{}, hostile::largePhotoJpeg("EAN-13", "4601234567893")};
    for (auto _ : state)
        if (!barcodes::CodeFrom(pictures::ReadPicture(pictures::BarcodeRequest, source)))
            state.SkipWithError("the code was not read");
}
BENCHMARK(BM_ReaderLargestPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 24-megapixel JPEG photo with no code, handed to the reader process as a dropped file is:
// the longest wait before "not found". cpu_ms is the reader's own processor time per run,
// start to answer; the goal is under 120 ms.
void BM_ReaderPhotoWithoutCode(benchmark::State& state) {
    pictures::SetReaderProgram(QStringLiteral(MARQUETRIX_READER));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(encoded(photo(photoSize(24)), "JPG", 90)) <= 0) {
        state.SkipWithError("the photo was not written");
        return;
    }
    file.close();
    const pictures::PictureSource source{path, {}};
    const double before = childCpuSeconds();
    for (auto _ : state)
        if (barcodes::CodeFrom(pictures::ReadPicture(pictures::BarcodeRequest, source)))
            state.SkipWithError("a code was read from a photo without one");
    state.counters["cpu_ms"] = (childCpuSeconds() - before) * 1000 /
                               double(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_ReaderPhotoWithoutCode)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same 12-megapixel JPEG photo of a pack, once with an EAN-13 and once with a marking
// code's DataMatrix (drawn by zint, dot printed) in its place, read by the reader process as a
// dropped photo is: the product code by a barcode request, the DataMatrix by a marking request.
// cpu_ms is the reader's processor time per run; the goal is the DataMatrix within 1.3 times
// the EAN-13.
void readerPhoto(benchmark::State& state, const QImage& code, const char* request) {
    pictures::SetReaderProgram(QStringLiteral(MARQUETRIX_READER));
    if (code.isNull()) {
        state.SkipWithError("zint is not installed");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pack.jpg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(datacodes::photographed(code, photoSize(12), 420, 17, 0.2)) <= 0) {
        state.SkipWithError("the photo was not written");
        return;
    }
    file.close();
    const pictures::PictureSource source{path, {}};
    const double before = childCpuSeconds();
    for (auto _ : state)
        if (!pictures::CodeOf(pictures::ReadPicture(request, source)))
            state.SkipWithError("the code was not read");
    state.counters["cpu_ms"] = (childCpuSeconds() - before) * 1000 /
                               double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void BM_ReaderPackPhotoEan13(benchmark::State& state) {
    readerPhoto(state, drawn("EAN-13", "4601234567893 ", 2), pictures::BarcodeRequest);
}
BENCHMARK(BM_ReaderPackPhotoEan13)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReaderPackPhotoDataMatrix(benchmark::State& state) {
    readerPhoto(
        state,
        datacodes::dotPrintedDataMatrix(QStringLiteral("[01]04601234567893[21]Ab1!x2[93]Zx9y")),
        pictures::MarkingRequest);
}
BENCHMARK(BM_ReaderPackPhotoDataMatrix)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
