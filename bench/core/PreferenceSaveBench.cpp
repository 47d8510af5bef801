#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

// Save with N changed keys in a store that holds a few thousand keys.
void BM_SaveChangedKeys(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    const auto dir = std::filesystem::temp_directory_path() / ("ricolith-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        Engine::PreferenceStore store(dir / "prefs.sqlite");
        for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), "value");
        store.Save();
        const auto n = static_cast<int>(state.range(0));
        int round = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++round;
            for (int i = 0; i < n; ++i) store.SetInt("key" + std::to_string(i), round);
            state.ResumeTiming();
            store.Save();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveChangedKeys)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
