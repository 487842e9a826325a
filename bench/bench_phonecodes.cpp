// Opening the telephone section and one quick-search keystroke over the full city list.
#include "controls/WindowFont.h"
#include "phonecodes/CodeTable.h"
#include "phonecodes/OtherNames.h"
#include "phonecodes/PhoneCodesWindow.h"
#include "phonecodes/QuickSearch.h"
#include "phonecodes/Tables.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeView>
#include <benchmark/benchmark.h>

using namespace phonecodes;

namespace {

phonecodes::CodeTable loadCityTable() {
    CodeTable table =
        CityTable(ReadResourceRecords(TableResourceId, CityResourceType, CityFieldCount));
    table.sortBy(0);
    return table;
}

// The window's controls, found by name as a user-level driver does.
template <typename T> T* child(const QWidget& form, const char* name) {
    return form.findChild<T*>(QString::fromLatin1(name));
}

// What the shell keeps between openings of the section.
TelState telState;

// The first opening in a run, once: it also pays for starting the Windows-1251 converter and
// for the section's pictures. The main window has already brought up the widget classes and
// the font by then (see warmUpLikeTheMainWindow).
void BM_OpenSectionFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        PhoneCodesWindow form(telState);
        form.load();
        benchmark::DoNotOptimize(child<QTreeView>(form, "ListView1")->model()->rowCount());
    }
}
BENCHMARK(BM_OpenSectionFirstTime)->Iterations(1)->Unit(benchmark::kMillisecond);

// The whole opening as the main window does it: create the window and load it (read the
// city table from memory, build the list, sort it).
void BM_OpenSection(benchmark::State& state) {
    for (auto _ : state) {
        PhoneCodesWindow form(telState);
        form.load();
        benchmark::DoNotOptimize(child<QTreeView>(form, "ListView1")->model()->rowCount());
    }
}
BENCHMARK(BM_OpenSection)->Unit(benchmark::kMillisecond);

// The same up to the first painted frame.
void BM_OpenSectionAndPaint(benchmark::State& state) {
    for (auto _ : state) {
        PhoneCodesWindow form(telState);
        form.load();
        benchmark::DoNotOptimize(form.grab());
    }
}
BENCHMARK(BM_OpenSectionAndPaint)->Unit(benchmark::kMillisecond);

// The table part alone, straight from the embedded bytes: decode, read 20,047 records, give
// them their other names, upper-case and fold, sort.
void BM_LoadCityTable(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(loadCityTable().rowCount());
}
BENCHMARK(BM_LoadCityTable)->Unit(benchmark::kMillisecond);

// Sorting the city table by name and by code (the permutation only).
void BM_SortCityTable(benchmark::State& state) {
    static CodeTable table = loadCityTable();
    int field = 0;
    for (auto _ : state) {
        field = field == 0 ? 2 : 0;
        table.sortBy(field);
    }
}
BENCHMARK(BM_SortCityTable)->Unit(benchmark::kMillisecond);

// The countries page shown for the first time.
void BM_OpenCountries(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<PhoneCodesWindow>(telState);
        form->load();
        state.ResumeTiming();
        form->loadCountries();
        benchmark::DoNotOptimize(child<QTreeView>(*form, "ListView2")->model()->rowCount());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCountries)->Unit(benchmark::kMillisecond);

// Re-sorting the city list by code ("По коду города").
void BM_SortCitiesByCode(benchmark::State& state) {
    PhoneCodesWindow form(telState);
    form.load();
    int k = 0;
    for (auto _ : state) {
        k = k == 2 ? 0 : 2;
        child<QRadioButton>(form, k == 0 ? "Option1(0)" : "Option1(2)")->setChecked(true);
    }
}
BENCHMARK(BM_SortCitiesByCode)->Unit(benchmark::kMillisecond);

// Worst keystrokes: nothing matches, so every row of the city list is compared. Through the
// window: the box's text changes, the search runs, nothing is selected.
void BM_KeystrokeNoMatchWindow(benchmark::State& state) {
    PhoneCodesWindow form(telState);
    form.load();
    const QString texts[] = {QStringLiteral("ъъъ"), QStringLiteral("ъъъъ")};
    int i = 0;
    auto* box = child<QLineEdit>(form, "Text1");
    for (auto _ : state)
        box->setText(texts[i++ & 1]);
    if (!child<QTreeView>(form, "ListView1")->selectionModel()->selectedRows().isEmpty())
        state.SkipWithError("a row matched");
}
BENCHMARK(BM_KeystrokeNoMatchWindow)->Unit(benchmark::kMicrosecond);

// The same in the table alone, for typed texts of several shapes: a plain prefix that fails
// at once, one that fails late, a leading "*" that makes every row scan to its end (and its
// other names), a list, a Ukrainian letter read as Russian; then what only a script or a paste
// can give: 10,000 characters, of one letter, of stars, of "?" and stars, of a name repeated.
void BM_KeystrokeNoMatchTable(benchmark::State& state) {
    static const CodeTable table = loadCityTable();
    static const QString typed[] = {QStringLiteral("ъъъ"),
                                    QStringLiteral("москва (я"),
                                    QStringLiteral("*ъъ"),
                                    QStringLiteral("[ъь]"),
                                    QStringLiteral("київ (я"),
                                    QString(10000, u'ъ'),
                                    QString(10000, u'*') + QStringLiteral("ъъ"),
                                    QStringLiteral("?*").repeated(5000) + u'ъ',
                                    QStringLiteral("киев ").repeated(2000)};
    const QString& text = typed[state.range(0)];
    state.SetLabel(
        text.size() > 20
            ? QStringLiteral("%1 characters: %2…").arg(text.size()).arg(text.left(6)).toStdString()
            : text.toStdString());
    for (auto _ : state) {
        const int row = QuickFind(table, text, 0);
        if (row >= 0)
            state.SkipWithError("a row matched");
        benchmark::DoNotOptimize(row);
    }
}
BENCHMARK(BM_KeystrokeNoMatchTable)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

} // namespace

// What the main window has done before any section opens: fonts found, widgets of the same
// classes created, polished and painted once.
void warmUpLikeTheMainWindow() {
    QWidget shell;
    shell.setFont(tahomaFont());
    new QTreeView(&shell);
    new QLineEdit(&shell);
    new QRadioButton(QStringLiteral("Пищевые добавки"), &shell);
    shell.grab();
}

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!qEnvironmentVariableIsSet("BENCH_PHONECODES_COLD"))
        warmUpLikeTheMainWindow();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
