// Reading an ingredient list: analysing a 10,000-character text and a megabyte of it, and one
// keystroke in the window's field with the list updated.
#include "additives/FormE.h"
#include "additives/Ingredients.h"
#include "controls/XPButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QString>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

using namespace additives;

namespace {

// A real-looking list, repeated to the length asked for.
QString ingredientText(qsizetype length) {
    const QString list = QStringLiteral(
        "Состав: вода питьевая, сахар, масло подсолнечное рафинированное, яичный желток, "
        "крахмал кукурузный, соль, горчичный порошок, регулятор кислотности лимонная кислота "
        "(Е330), уксусная кислота, загустители: ксантановая камедь, гуаровая камедь; "
        "консерванты: бензоат натрия, сорбат калия (E202); краситель бета-каротин, "
        "ароматизатор, антиокислитель ЭДТА, усилитель вкуса глутамат натрия (E 621), "
        "эмульгатор Е-471, подсластитель аспартам, E160a(ii), E1422. ");
    QString text;
    while (text.size() < length)
        text += list;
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

// A real list of 1,000 characters in the field; each keystroke types a letter or takes it back,
// and the list is brought up to date before the keystroke returns.
void BM_Keystroke(benchmark::State& state) {
    FormE form;
    form.load();
    form.show();
    auto* tab = form.findChild<XPButton*>(QStringLiteral("TabButton(2)"));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tab, &press);
    auto* field = form.findChild<QPlainTextEdit*>(QStringLiteral("TextSostav"));
    field->setPlainText(ingredientText(1'000));
    field->moveCursor(QTextCursor::End);
    field->setFocus();
    bool type = true;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, type ? Qt::Key_A : Qt::Key_Backspace, Qt::NoModifier,
                      type ? QStringLiteral("а") : QString());
        QApplication::sendEvent(field, &key);
        type = !type;
    }
    if (form.ingredients().empty())
        state.SkipWithError("nothing found");
}
// Goal: under 5 ms.
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
