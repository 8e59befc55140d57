// Cost of one headless frame with many scripts, routines and timed calls, and of Ref resolution.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"

namespace {

struct Mover : engine::MonoBehaviour {
    Mover() { RegisterMethod("Tick", &Mover::Tick); }
    void FixedUpdate() override { v += 0.01f; }
    void Update() override { transform()->set_localPosition({v, 0, 0}); }
    void Tick() { ++ticks; }
    engine::Routine Wander() {
        // The routine never finishes, so each script keeps one live timed wait for the whole run.
        for (;;) co_await engine::WaitForSeconds(0.1f);
    }
    float v = 0;
    int ticks = 0;
};

void BM_Frame(benchmark::State& state) {
    engine::RuntimeSettings s;
    s.logToConsole = false;
    engine::Runtime rt(s);
    for (int i = 0; i < state.range(0); ++i) {
        auto* m = engine::GameObject::Create("M")->AddComponent<Mover>();
        m->StartCoroutine(m->Wander());
        m->InvokeRepeating("Tick", 0.0f, 0.05f);
    }
    // One untimed step first, so work done only on a new object's first frame stays out of the
    // figure.
    rt.Step(0.02f);
    // A frame of about 0.0167 s is shorter than both timers: Tick comes due about every third
    // frame and Wander about every sixth.
    for (auto _ : state) rt.Step(1.0f / 60);
    // One item is one script for one frame.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000);

void BM_RefGet(benchmark::State& state) {
    engine::RuntimeSettings s;
    s.logToConsole = false;
    engine::Runtime rt(s);
    engine::Ref<engine::Transform> r = engine::GameObject::Create("A")->transform();
    for (auto _ : state) benchmark::DoNotOptimize(r.Get());
}
BENCHMARK(BM_RefGet);

}  // namespace

BENCHMARK_MAIN();
