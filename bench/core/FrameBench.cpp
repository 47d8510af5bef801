#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace {

class Empty : public Engine::Component {
protected:
    void Update() override {}
};

// One frame with N components that each have an empty Update (and no fixed step due).
void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    Engine::ManualRealClock real;
    Engine::RuntimeOptions options;
    options.realClock = &real;
    options.fixedDeltaTime = 1000.0f;  // keep fixed steps out of the measurement
    Engine::Runtime runtime(options);
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) runtime.ActiveScene().CreateObject("o").AddComponent<Empty>();
    runtime.Step(1.0f / 60.0f);
    for (auto _ : state) runtime.Step(1.0f / 60.0f);
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
