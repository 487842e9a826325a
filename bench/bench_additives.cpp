// Reading an ingredient list: analysing a 10,000-character text and a megabyte of it, one
// keystroke in the window's field with the list updated, and a megabyte pasted into it.
#include "additives/AdditivesWindow.h"
#include "additives/Ingredients.h"
#include "controls/XPButton.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QString>
#include <QTreeView>
#include <benchmark/benchmark.h>

using namespace additives;

namespace {

// A real-looking list, repeated to the length asked for: one list a line, as lists copied from
// many labels come, or all in one line.
QString ingredientText(qsizetype length, bool oneLine = false) {
    const QString list = QStringLiteral(
        "Состав: вода питьевая, сахар, масло подсолнечное рафинированное, яичный желток, "
        "крахмал кукурузный, соль, горчичный порошок, регулятор кислотности лимонная кислота "
        "(Е330), уксусная кислота, загустители: ксантановая камедь, гуаровая камедь; "
        "консерванты: бензоат натрия, сорбат калия (E202); краситель бета-каротин, "
        "ароматизатор, антиокислитель ЭДТА, усилитель вкуса глутамат натрия (E 621), "
        "эмульгатор Е-471, подсластитель аспартам, E160a(ii), E1422.");
    QString text;
    while (text.size() < length)
        text += list + (oneLine ? u' ' : u'\n');
    text.truncate(length);
    return text;
}

void BM_Analyse(benchmark::State& state) {
    const QString text = ingredientText(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalyseIngredients(text));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0) * 2);
}
// Goal: under 1 ms for 10,000 characters; a megabyte within that budget scaled (100 ms).
BENCHMARK(BM_Analyse)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// The window's ingredient page, shown, with its field holding the text.
struct IngredientsPage {
    AdditivesWindow form;
    QPlainTextEdit* field = nullptr;

    IngredientsPage() {
        form.load();
        form.show();
        // The tab switches on a click, as a button does; the page is made when first shown.
        form.findChild<XPButton*>(QStringLiteral("TabButton(2)"))->click();
        field = form.findChild<QPlainTextEdit*>(QStringLiteral("TextSostav"));
        field->setFocus();
    }
};

// A real list in the field (1,000 characters, or a megabyte pasted, one list a line or all in
// one line); each keystroke types a letter or takes it back, and the list is brought up to
// date before the keystroke returns.
void BM_Keystroke(benchmark::State& state) {
    IngredientsPage page;
    page.field->setPlainText(ingredientText(state.range(0), state.range(1) != 0));
    page.field->moveCursor(QTextCursor::End);
    bool type = true;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, type ? Qt::Key_A : Qt::Key_Backspace, Qt::NoModifier,
                      type ? QStringLiteral("а") : QString());
        QApplication::sendEvent(page.field, &key);
        type = !type;
    }
    if (page.form.ingredients().empty())
        state.SkipWithError("nothing found");
}
// Goal: under 5 ms for 1,000 characters. In a megabyte of one line, the field's own layout of
// that line takes nearly all of the time.
BENCHMARK(BM_Keystroke)
    ->Args({1'000, 0})
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->Unit(benchmark::kMicrosecond);

// Ctrl+V of a megabyte into the empty field, until the list shows what it names.
void BM_PasteMegabyte(benchmark::State& state) {
    IngredientsPage page;
    QApplication::clipboard()->setText(ingredientText(1'000'000));
    for (auto _ : state) {
        state.PauseTiming();
        page.field->clear();
        state.ResumeTiming();
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(page.field, &paste);
        QApplication::processEvents();
    }
    if (page.form.ingredients().empty())
        state.SkipWithError("nothing found");
}
// One list a line; the window must not freeze.
BENCHMARK(BM_PasteMegabyte)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
