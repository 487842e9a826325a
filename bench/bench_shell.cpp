// Start of the main window: built, remembered section opened, shown and painted once.
#include "shell/AppFonts.h"
#include "shell/MainWindow.h"
#include "shell/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Notes the first paint of the watched window.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// From constructing MainWindow (its load opens the stored section) to its first paint; the
// argument is the stored section number.
void BM_StartToFirstPaint(benchmark::State& state) {
    settings::SaveSetting(QStringLiteral("Orvel_Programming"), QStringLiteral("Marquetrix"),
                          QStringLiteral("LastMod"), QString::number(state.range(0)));
    for (auto _ : state) {
        PaintWatch watch;
        MainWindow form;
        form.installEventFilter(&watch);
        form.show();
        QElapsedTimer guard;
        guard.start();
        while (!watch.painted && guard.elapsed() < 5000)
            QCoreApplication::processEvents();
        if (!watch.painted)
            state.SkipWithError("the main window was never painted");
    }
}
BENCHMARK(BM_StartToFirstPaint)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// One switch between two light sections through the menu's handler.
void BM_SwitchSection(benchmark::State& state) {
    settings::SaveSetting(QStringLiteral("Orvel_Programming"), QStringLiteral("Marquetrix"),
                          QStringLiteral("LastMod"), QStringLiteral("2"));
    MainWindow form;
    form.show();
    QCoreApplication::processEvents();
    short next = 3;
    for (auto _ : state) {
        form.showSection(next);
        next = next == 3 ? 2 : 3;
    }
}
BENCHMARK(BM_SwitchSection)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Keep the user's remembered section out of it.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    setUpFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
