#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

class BenchFolder {
public:
    BenchFolder() : path_(std::filesystem::temp_directory_path() / ("ricolith-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Save with N changed keys in a store that holds a few thousand keys.
void BM_SaveChangedKeys(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    BenchFolder dir;
    Engine::PreferenceStore store(dir.Path() / "prefs.sqlite");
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
BENCHMARK(BM_SaveChangedKeys)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

// The game's pattern: a few keys saved once a frame or less, for long enough that the
// write-ahead log passes its checkpoint mark several times. Each iteration is one Save; between
// saves the game thread does a frame's other work (a short sleep here), as in play. "worst_ms" is
// the slowest Save of the run: the frame a Save can cost at most.
void BM_SaveEveryFrameWorst(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    BenchFolder dir;
    Engine::PreferenceStore store(dir.Path() / "prefs.sqlite");
    for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
    store.Save();
    double worst = 0.0;
    int over1ms = 0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        store.SetInt("save", round);
        store.SetString("key" + std::to_string(round % 200), std::to_string(round));
        const auto start = std::chrono::steady_clock::now();
        store.Save();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        over1ms += seconds > 0.001;
        std::this_thread::sleep_for(std::chrono::microseconds(1000));
    }
    state.counters["worst_ms"] = worst * 1000.0;
    state.counters["saves_over_1ms"] = over1ms;
}
BENCHMARK(BM_SaveEveryFrameWorst)->Iterations(4000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
