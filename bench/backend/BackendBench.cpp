// Loopback throughput and tail latency of the local backend. Several client threads, each with its own
// keep-alive connection and player, hit one in-process server with its shipped settings. Counters:
// "req_per_s" (all threads together), "p99_ms" (99th percentile of every single request of the run,
// all threads together) and "unanswered" (requests that got no reply or a failure status; every one should be
// answered). The target: at least 20,000 authorized requests/s with 64 connections, p99 under 5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "tools/backend/Backend.h"

namespace {

constexpr int kMaxThreads = 64;

struct Fixture {
    std::filesystem::path dir;
    std::unique_ptr<backend::Backend> server;
    int port = 0;
    std::vector<std::string> tokens;  // one player per client thread

    Fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mx_backend_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        backend::BackendOptions options;
        options.data_folder = dir / "data";
        options.content_folder = dir / "content";
        options.recorded_request_limit = 0;
        server = std::make_unique<backend::Backend>(options);
        server->SetLogSink([](backend::LogLevel, std::string_view) {});
        for (int i = 0; i < kMaxThreads; ++i) {
            backend::PlayerSeed seed;
            seed.device_id = "bench-device-" + std::to_string(i);
            seed.device_hash = "hash-" + std::to_string(i);
            seed.nickname = "Bench" + std::to_string(i);
            tokens.push_back(server->SeedPlayer(seed).access_token);
        }
        port = server->Start();
        if (port == 0) std::abort();
    }
    ~Fixture() {
        server->Stop();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

// Every thread's request times of one run, so that p99 is taken over all requests together.
struct RunSamples {
    std::mutex mutex;
    std::vector<double> all;
    int reported = 0;
};

RunSamples& Pool() {
    static RunSamples pool;
    return pool;
}

class Latencies {
public:
    template <class F>
    bool Time(F&& request) {
        const auto start = std::chrono::steady_clock::now();
        const bool ok = request();
        samples_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        return ok;
    }
    void Fail() { ++failures_; }
    void Report(benchmark::State& state) {
        state.counters["unanswered"] = benchmark::Counter(static_cast<double>(failures_));
        state.counters["req_per_s"] =
            benchmark::Counter(static_cast<double>(samples_.size()), benchmark::Counter::kIsRate);
        auto& pool = Pool();
        std::lock_guard lock(pool.mutex);
        pool.all.insert(pool.all.end(), samples_.begin(), samples_.end());
        if (++pool.reported < state.threads()) return;
        // The last thread of the run reports for all of them (thread counters are summed).
        if (!pool.all.empty()) {
            std::sort(pool.all.begin(), pool.all.end());
            const std::size_t at = std::min(pool.all.size() - 1, static_cast<std::size_t>(pool.all.size() * 0.99));
            state.counters["p99_ms"] = benchmark::Counter(pool.all[at]);
        }
        pool.all.clear();
        pool.reported = 0;
    }

private:
    std::vector<double> samples_;
    std::int64_t failures_ = 0;
};

// Connects before the timed loop: the HTTP library listens with a short backlog, so a burst of
// simultaneous connects can wait for a SYN retry, which is set-up cost rather than request latency.
httplib::Client Connect(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);  // as the game's HTTP client does; otherwise small POSTs wait on delayed ACKs
    client.Get("/status");
    return client;
}

std::string AuthBody(int thread) {
    nlohmann::ordered_json body;
    body["appId"] = "com.korvo.mx";
    body["deviceId"] = "bench-device-" + std::to_string(thread);
    body["deviceHash"] = "hash-" + std::to_string(thread);
    body["socialAuthHash"] = "";
    body["eraseData"] = "";
    body["keepData"] = "";
    return body.dump();
}

void BM_AuthorizedProfileRead(benchmark::State& state) {
    auto& f = Shared();
    auto client = Connect(f.port);
    const httplib::Headers bearer{
        {"Authorization", "Bearer " + f.tokens[static_cast<std::size_t>(state.thread_index())]}};
    Latencies latencies;
    for (auto _ : state) {
        const bool ok = latencies.Time([&] {
            auto r = client.Get("/profile", bearer);
            return r && r->status == 200;
        });
        if (!ok) latencies.Fail();
    }
    latencies.Report(state);
}

void BM_AuthorizationThenProfile(benchmark::State& state) {
    auto& f = Shared();
    auto client = Connect(f.port);
    const int thread = state.thread_index();
    const std::string body = AuthBody(thread);
    Latencies latencies;
    for (auto _ : state) {
        std::string token;
        bool ok = latencies.Time([&] {
            auto r = client.Post("/auth", body, "application/json");
            if (!r || r->status != 200) return false;
            token = nlohmann::json::parse(r->body)["accessToken"];
            return true;
        });
        ok = ok && latencies.Time([&] {
            auto r = client.Get("/profile", {{"Authorization", "Bearer " + token}});
            return r && r->status == 200;
        });
        if (!ok) latencies.Fail();
    }
    // Later benchmarks use the seeded tokens; a new authorization retires them, so refresh ours.
    auto r = client.Post("/auth", body, "application/json");
    if (r && r->status == 200)
        f.tokens[static_cast<std::size_t>(thread)] = nlohmann::json::parse(r->body)["accessToken"];
    latencies.Report(state);
}

void BM_ReplayPostThenOpponent(benchmark::State& state) {
    auto& f = Shared();
    auto client = Connect(f.port);
    const int thread = state.thread_index();
    const httplib::Headers bearer{{"Authorization", "Bearer " + f.tokens[static_cast<std::size_t>(thread)]}};
    // Every thread posts to the same track, so each finds the others' runs; a rival seeds it for one thread.
    static std::once_flag rival;
    std::call_once(rival, [&] {
        auto other = Connect(f.port);
        nlohmann::ordered_json post{{"trackId", "bench_track"},
                                    {"vehicleId", "1975"},
                                    {"division", 1},
                                    {"mode", 0},
                                    {"encodedReplay", std::string(2048, 'r')},
                                    {"playerId", 0},
                                    {"pathNum", 0},
                                    {"replayDuration", 60.0}};
        other.Post("/replay", {{"Authorization", "Bearer " + f.tokens[kMaxThreads - 1]}}, post.dump(),
                   "application/json");
    });
    nlohmann::ordered_json post{{"trackId", "bench_track"},
                                {"vehicleId", "1975"},
                                {"division", 1},
                                {"mode", 0},
                                {"encodedReplay", std::string(2048, 'a' + thread % 26)},
                                {"playerId", 0},
                                {"pathNum", 0},
                                {"replayDuration", 60.0}};
    const std::string body = post.dump();
    const std::string query =
        "/replay?trackId=bench_track&division=1&mode=0&playerId=0&vehicleId=1975&suddenTrackId=bench_sd";
    Latencies latencies;
    for (auto _ : state) {
        bool ok = latencies.Time([&] {
            auto r = client.Post("/replay", bearer, body, "application/json");
            return r && r->status == 200;
        });
        ok = ok && latencies.Time([&] {
            auto r = client.Get(query, bearer);
            return r && r->status == 200;
        });
        if (!ok) latencies.Fail();
    }
    latencies.Report(state);
}

}  // namespace

BENCHMARK(BM_AuthorizedProfileRead)->UseRealTime()->Threads(1)->Threads(8)->Threads(16)->Threads(64);
BENCHMARK(BM_AuthorizationThenProfile)->UseRealTime()->Threads(1)->Threads(8);
BENCHMARK(BM_ReplayPostThenOpponent)->UseRealTime()->Threads(1)->Threads(8);

BENCHMARK_MAIN();
