/*
 * Times CSV splitting plus translation parsing as one unit, scaling first by the number of rows
 * and then by the size of a single quoted cell. Each benchmark builds its text before the timed
 * loop, so only the loader calls are measured, and hands its size to the complexity fit.
 */
#include <string>

#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "kit/Localizator/LocalizationSerializer.h"

namespace {

using OvLocalization::LocalizationSerializer;

// A string table of N rows in three languages, split and parsed as the loader does.
void BM_LoadTableRows(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    const auto rows = static_cast<int>(state.range(0));
    std::string csv = ",English,Russian,German\n";
    for (int i = 0; i < rows; ++i) {
        const std::string n = std::to_string(i);
        // For i = 7 the row reads key_7,Text 7,"Текст, 7","Text ""7""" so it covers a plain cell,
        // a comma inside quotes and doubled quotes.
        csv += "key_" + n + ",Text " + n + ",\"Текст, " + n + "\",\"Text \"\"" + n + "\"\"\"\n";
    }
    for (auto _ : state) {
        auto translations = LocalizationSerializer::ParseTranslations(LocalizationSerializer::SplitCsvLines(csv));
        benchmark::DoNotOptimize(translations);
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_LoadTableRows)->RangeMultiplier(10)->Range(1000, 100000)->Complexity()->Unit(benchmark::kMillisecond);

// One cell holding N typed line breaks and N doubled quotes.
void BM_LoadCellWithEscapes(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    const auto escapes = static_cast<int>(state.range(0));
    std::string cell;
    // Adds five characters a round: a, a backslash, the letter n and two quotes. The break is
    // typed as text, so the cell stays on one physical line.
    for (int i = 0; i < escapes; ++i) cell += "a\\n\"\"";
    const std::string csv = ",English\nkey,\"" + cell + "\"\n";
    for (auto _ : state) {
        auto translations = LocalizationSerializer::ParseTranslations(LocalizationSerializer::SplitCsvLines(csv));
        benchmark::DoNotOptimize(translations);
    }
    state.SetComplexityN(escapes);
}
BENCHMARK(BM_LoadCellWithEscapes)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
