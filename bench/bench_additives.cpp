// Reading an ingredient list: analysing a 10,000-character text and a megabyte of it.
#include "additives/Ingredients.h"

#include <QString>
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

} // namespace

BENCHMARK_MAIN();
