// Loopback throughput and tail latency of the local backend. Several client threads, each with its own
// keep-alive connection and player, hit one in-process server with its shipped settings. Counters:
// "req_per_s" (all threads together), "p99_ms" (99th percentile of every single request of the run,
// all threads together) and "unanswered" (requests that got no reply or a failure status; every one should be
// answered). The target: at least 20,000 authorized requests/s with 64 connections, p99 under 5 ms.
// Each authorized read runs twice: flat out (every connection sends again as soon as it is answered,
// which finds the most the server can take; its p99 is then the queue that 64 waiting connections
// make) and paced (the target's 20,000 requests/s spread evenly over the connections, each request
// timed from when it was due, so falling behind counts). A bare cpp-httplib server (BareHttpServer)
// runs the same clients in the same process for both, so a busy machine meets both alike; the summary
// at the end holds them side by side.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "BareHttpServer.h"
#include "RawHttpClient.h"
#include "tools/backend/Backend.h"

namespace {

constexpr int kMaxThreads = 64;
constexpr double kTargetRate = 20000.0;   // requests/s of the paced runs, all connections together
constexpr int kPacedPerConnection = 640;  // about 2 s at the target rate

struct Fixture {
    std::filesystem::path dir;
    std::unique_ptr<backend::Backend> server;
    int port = 0;
    std::vector<std::string> tokens;  // one player per client thread
    std::unique_ptr<BareHttpServer> bare;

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
        // The bare server answers as many bytes as the backend's profile reply holds.
        httplib::Client probe("127.0.0.1", port);
        auto reply = probe.Get("/profile", {{"Authorization", "Bearer " + tokens[0]}});
        if (!reply || reply->status != 200) std::abort();
        bare = std::make_unique<BareHttpServer>(kMaxThreads + 8, reply->body.size());
    }
    ~Fixture() {
        bare.reset();
        server->Stop();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Every thread's request times of one run, so that p99 is taken over all requests together, and the
// CPU the run took: the client threads' own and the whole process's (the rest is the server's).
struct RunSamples {
    std::mutex mutex;
    std::vector<double> all;
    int started = 0;
    int reported = 0;
    double process_cpu_start = 0.0;
    double client_cpu = 0.0;
};

RunSamples& Pool() {
    static RunSamples pool;
    return pool;
}

class Latencies {
public:
    Latencies() {
        auto& pool = Pool();
        std::lock_guard lock(pool.mutex);
        if (pool.started++ == 0) pool.process_cpu_start = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        thread_cpu_start_ = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    }
    template <class F>
    bool Time(F&& request) {
        return TimeFrom(std::chrono::steady_clock::now(), request);
    }
    // Times a request from `due`, when it should have gone out (a paced request that waits for the
    // one before it is charged for the wait).
    template <class F>
    bool TimeFrom(std::chrono::steady_clock::time_point due, F&& request) {
        const bool ok = request();
        samples_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - due).count());
        return ok;
    }
    void Fail() { ++failures_; }
    void Report(benchmark::State& state) {
        state.counters["unanswered"] = benchmark::Counter(static_cast<double>(failures_));
        state.counters["req_per_s"] =
            benchmark::Counter(static_cast<double>(samples_.size()), benchmark::Counter::kIsRate);
        const double thread_cpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread_cpu_start_;
        auto& pool = Pool();
        std::lock_guard lock(pool.mutex);
        pool.all.insert(pool.all.end(), samples_.begin(), samples_.end());
        pool.client_cpu += thread_cpu;
        if (++pool.reported < state.threads()) return;
        // The last thread of the run reports for all of them (thread counters are summed).
        if (!pool.all.empty()) {
            std::sort(pool.all.begin(), pool.all.end());
            auto quantile = [&](double q) {
                return pool.all[std::min(pool.all.size() - 1, static_cast<std::size_t>(pool.all.size() * q))];
            };
            state.counters["p50_ms"] = benchmark::Counter(quantile(0.5));
            state.counters["p99_ms"] = benchmark::Counter(quantile(0.99));
            state.counters["max_ms"] = benchmark::Counter(pool.all.back());
            const double n = static_cast<double>(pool.all.size());
            const double process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - pool.process_cpu_start;
            state.counters["client_cpu_us"] = benchmark::Counter(pool.client_cpu / n * 1e6);
            state.counters["server_cpu_us"] = benchmark::Counter((process - pool.client_cpu) / n * 1e6);
        }
        pool.all.clear();
        pool.started = pool.reported = 0;
        pool.client_cpu = 0.0;
    }

private:
    double thread_cpu_start_ = 0.0;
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

// One connection's authorized profile reads against `port`, through the lean client: flat out when `rate` is 0, else
// this connection's share of `rate` requests/s, its first one offset so the connections take turns.
void ProfileReads(benchmark::State& state, int port, double rate) {
    auto& f = Shared();
    RawHttpClient client(port);
    client.Get("/status", "");  // connected before the timed loop, as Connect does
    const std::string bearer =
        "Authorization: Bearer " + f.tokens[static_cast<std::size_t>(state.thread_index())] + "\r\n";
    auto request = [&] { return client.Get("/profile", bearer) == 200 && !client.body().empty(); };
    Latencies latencies;
    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(rate > 0.0 ? state.threads() / rate : 0.0));
    Clock::time_point due{};
    for (auto _ : state) {
        bool ok = false;
        if (rate > 0.0) {
            // The schedule starts once every connection is open (the loop starts them together).
            if (due == Clock::time_point{}) due = Clock::now() + interval * state.thread_index() / state.threads();
            std::this_thread::sleep_until(due);
            ok = latencies.TimeFrom(due, request);
            due += interval;
        } else {
            ok = latencies.Time(request);
        }
        if (!ok) latencies.Fail();
    }
    latencies.Report(state);
}

void BM_AuthorizedProfileRead(benchmark::State& state) {
    ProfileReads(state, Shared().port, 0.0);
}

void BM_BareHttplibRead(benchmark::State& state) {
    ProfileReads(state, Shared().bare->port(), 0.0);
}

void BM_AuthorizedProfileReadPaced(benchmark::State& state) {
    ProfileReads(state, Shared().port, kTargetRate);
}

void BM_BareHttplibReadPaced(benchmark::State& state) {
    ProfileReads(state, Shared().bare->port(), kTargetRate);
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
BENCHMARK(BM_BareHttplibRead)->UseRealTime()->Threads(1)->Threads(8)->Threads(16)->Threads(64);
BENCHMARK(BM_AuthorizedProfileReadPaced)->UseRealTime()->Iterations(kPacedPerConnection)->Threads(kMaxThreads);
BENCHMARK(BM_BareHttplibReadPaced)->UseRealTime()->Iterations(kPacedPerConnection)->Threads(kMaxThreads);
BENCHMARK(BM_AuthorizationThenProfile)->UseRealTime()->Threads(1)->Threads(8);
BENCHMARK(BM_ReplayPostThenOpponent)->UseRealTime()->Threads(1)->Threads(8);

// Picks the 64-connection reads out of the runs for a summary of the backend beside the bare server.
class Summary : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const std::string name = r.benchmark_name();
            if (name.find("threads:64") == std::string::npos) continue;
            for (const char* bench : {"BM_AuthorizedProfileRead/", "BM_BareHttplibRead/",
                                      "BM_AuthorizedProfileReadPaced/", "BM_BareHttplibReadPaced/"})
                if (name.rfind(bench, 0) == 0) lines_[bench] = r.counters;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Print() const {
        auto line = [&](const char* what, const char* backend, const char* bare) {
            const auto a = lines_.find(backend);
            const auto b = lines_.find(bare);
            if (a == lines_.end() || b == lines_.end()) return;
            auto at = [](const benchmark::UserCounters& c, const char* key) {
                const auto it = c.find(key);
                return it == c.end() ? 0.0 : it->second.value;
            };
            std::printf(
                "64 connections, %s: backend %.0f req/s, p99 %.2f ms, %.0f unanswered, server %.1f us CPU a request; "
                "bare cpp-httplib %.0f req/s, p99 %.2f ms, server %.1f us; clients %.1f us CPU a request\n",
                what, at(a->second, "req_per_s"), at(a->second, "p99_ms"), at(a->second, "unanswered"),
                at(a->second, "server_cpu_us"), at(b->second, "req_per_s"), at(b->second, "p99_ms"),
                at(b->second, "server_cpu_us"), at(a->second, "client_cpu_us"));
        };
        line("flat out", "BM_AuthorizedProfileRead/", "BM_BareHttplibRead/");
        line("paced at 20,000 req/s", "BM_AuthorizedProfileReadPaced/", "BM_BareHttplibReadPaced/");
        std::printf(
            "(target: at least 20,000 authorized req/s with 64 connections, every one answered, p99 under 5 ms)\n");
    }

private:
    std::map<std::string, benchmark::UserCounters> lines_;
};

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Summary reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Print();
    benchmark::Shutdown();
    return 0;
}
