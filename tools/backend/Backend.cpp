#include "tools/backend/Backend.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include <httplib.h>

#include "tools/backend/AccountService.h"
#include "tools/backend/Accounts.h"
#include "tools/backend/EconomyService.h"
#include "tools/backend/ElasticTaskQueue.h"
#include "tools/backend/FileService.h"
#include "tools/backend/LeaderboardService.h"
#include "tools/backend/LoopbackServer.h"
#include "tools/backend/NoticeService.h"
#include "tools/backend/ProfileService.h"
#include "tools/backend/OpponentSeed.h"
#include "tools/backend/ReplayService.h"
#include "tools/backend/ReplyScript.h"
#include "tools/backend/RequestLog.h"
#include "tools/backend/Router.h"
#include "tools/backend/ServiceContext.h"
#include "tools/backend/SqliteStore.h"
#include "tools/backend/StandInService.h"

namespace backend {

struct Backend::Impl {
    explicit Impl(BackendOptions options)
        : ctx(std::move(options)),
          router(ctx.log, requests, script),
          accounts(ctx),
          profile(ctx),
          economy(ctx),
          leaderboards(ctx),
          replays(ctx),
          notices(ctx),
          files(ctx),
          stand_ins(ctx) {
        requests.SetLimit(ctx.options.recorded_request_limit);
        ctx.social.SetAcceptUnseeded(ctx.options.accept_unseeded_social_tokens);
        accounts.Register(router);
        profile.Register(router);
        economy.Register(router);
        leaderboards.Register(router);
        replays.Register(router);
        notices.Register(router);
        files.Register(router);
        stand_ins.Register(router);
        router.SetAuthenticator([this](std::string_view token) { return accounts.Authenticate(token); });
    }

    mutable std::mutex mutex;  // guards the lifecycle (server, thread, store) and last_error
    ServiceContext ctx;
    RequestLog requests;
    ReplyScript script;
    Router router;
    AccountService accounts;
    ProfileService profile;
    EconomyService economy;
    LeaderboardService leaderboards;
    ReplayService replays;
    NoticeService notices;
    FileService files;
    StandInService stand_ins;
    std::unique_ptr<LoopbackServer> server;
    std::thread thread;
    std::string last_error;
};

Backend::Backend(BackendOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

Backend::~Backend() {
    Stop();
}

bool Backend::EnsureStore() {
    // Called with impl_->mutex held.
    auto& ctx = impl_->ctx;
    if (ctx.store) return true;
    try {
        std::error_code ec;
        if (ctx.options.data_folder.empty()) {
            impl_->last_error = "no data folder given";
            return false;
        }
        std::filesystem::create_directories(ctx.options.data_folder, ec);
        auto store = std::make_unique<SqliteStore>();
        std::string error;
        if (!store->Open(ctx.options.data_folder / "backend.sqlite", ctx.options.durable_sync, error)) {
            impl_->last_error = "cannot open the database: " + error;
            ctx.log.Error(impl_->last_error);
            return false;
        }
        if (!store->Recovery().empty()) ctx.log.Error(store->Recovery());
        ctx.store = std::move(store);
        return true;
    } catch (const std::exception& e) {
        impl_->last_error = e.what();
        return false;
    }
}

namespace {

void BodyError(httplib::Response& res, int status, const std::string& message) {
    nlohmann::ordered_json body{{"success", false}, {"error", message}};
    res.status = status;
    res.set_content(body.dump(), "application/json");
    LoopbackServer::CloseAfterReply(res);
}

std::string TooLarge(std::size_t cap) {
    return "the body is larger than " + std::to_string(cap) + " bytes";
}

}  // namespace

int Backend::Start(int port) {
    std::lock_guard lock(impl_->mutex);
    auto& ctx = impl_->ctx;
    if (impl_->server) return ctx.port.load();
    try {
        if (!EnsureStore()) return 0;
        if (!ctx.options.opponents_folder.empty()) {
            try {
                OpponentSeed::Seed(ctx, Accounts(ctx), ctx.options.opponents_folder);
            } catch (const std::exception& e) {
                ctx.log.Error(std::string("seeding the opponents failed: ") + e.what());
            }
        }
        const std::size_t files = ctx.content.Scan(ctx.options.content_folder, ctx.options.cdn_version);
        ctx.trophies.Load(ctx.content, ctx.log);
        if (!ctx.options.content_folder.empty() && !std::filesystem::is_directory(ctx.options.content_folder))
            ctx.log.Warning("content folder " + ctx.options.content_folder.string() +
                            " does not exist; serving no files");

        auto server = std::make_unique<LoopbackServer>();
        const auto workers = static_cast<std::size_t>(std::max(2, ctx.options.worker_threads));
        server->new_task_queue = [workers] { return new ElasticTaskQueue(workers); };
        // A worker serves one HTTP connection at a time and keeps one database connection meanwhile.
        server->connection_scope = [] { return SqliteStore::ConnectionScope(); };
        const std::size_t cap = ctx.options.max_body_bytes;
        server->set_payload_max_length(cap);
        server->drain_bytes = std::max<std::size_t>(cap, 1u << 20);
        server->set_keep_alive_max_count(1000);
        server->set_keep_alive_timeout(std::max(1, ctx.options.keep_alive_seconds));
        server->set_read_timeout(5, 0);
        server->set_write_timeout(5, 0);
        server->set_tcp_nodelay(true);

        // Bodies are read by our handlers in pieces, decompressed, and refused the moment they pass the
        // cap, whatever their encoding: chunked or compressed bodies have no length to check in advance.
        auto too_long = [cap](const httplib::Request& req) {
            if (!req.has_header("Content-Length")) return false;
            const std::string& text = req.get_header_value("Content-Length");
            char* end = nullptr;
            errno = 0;
            const unsigned long long length = std::strtoull(text.c_str(), &end, 10);
            return errno != 0 || end == text.c_str() || *end != '\0' || length > cap;
        };
        // Requests without a body are answered here, before the library's routing, which matches
        // every registered pattern as a std::regex for each request.
        server->set_pre_routing_handler([this, too_long, cap](const httplib::Request& req, httplib::Response& res) {
            if (too_long(req)) {
                BodyError(res, 413, TooLarge(cap));
                return httplib::Server::HandlerResponse::Handled;
            }
            if (req.is_multipart_form_data()) {
                BodyError(res, 415, "multipart bodies are not accepted; send JSON");
                return httplib::Server::HandlerResponse::Handled;
            }
            if (req.method == "GET") {
                impl_->router.Dispatch(req, res);
                return httplib::Server::HandlerResponse::Handled;
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
        server->set_expect_100_continue_handler([too_long, cap](const httplib::Request& req, httplib::Response& res) {
            if (!too_long(req)) return 100;
            BodyError(res, 413, TooLarge(cap));
            return 413;
        });
        auto body_handler = [this, cap](const httplib::Request& req, httplib::Response& res,
                                        const httplib::ContentReader& read) {
            std::string body;
            bool over = false;
            const bool complete = read([&](const char* data, std::size_t size) {
                if (size > cap - body.size()) {
                    over = true;
                    return false;
                }
                body.append(data, size);
                return true;
            });
            if (!complete) {
                BodyError(res, over ? 413 : 400, over ? TooLarge(cap) : "the body could not be read");
                return;
            }
            httplib::Request full = req;
            full.body = std::move(body);
            impl_->router.Dispatch(full, res);
        };
        // HEAD: the library answers it with the GET route's reply headers.
        server->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            httplib::Request get = req;
            get.method = "GET";
            impl_->router.Dispatch(get, res);
        });
        server->Post(".*", body_handler);
        server->Put(".*", body_handler);
        server->Delete(".*", body_handler);
        server->Patch(".*", body_handler);
        server->set_exception_handler([this](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
            impl_->ctx.log.Error(req.method + " " + req.path + ": unexpected failure in the HTTP layer");
            res.status = 500;
            res.set_content(R"({"success":false,"error":"internal error"})", "application/json");
        });
        if (ctx.options.log_requests) {
            server->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
                char time[32];
                std::snprintf(time, sizeof time, "%.2f ms", LoopbackServer::ElapsedMs());
                impl_->ctx.log.Info(req.method + " " + (req.path.empty() ? std::string("-") : req.path) + " " +
                                    std::to_string(res.status) + " " + time);
            });
        }

        // Loopback only: nothing outside the machine can reach this server.
        std::string error;
        const int bound = server->Bind(port, error);
        if (bound <= 0) {
            impl_->last_error = error;
            ctx.log.Error(impl_->last_error);
            return 0;
        }
        ctx.port = bound;
        LoopbackServer* raw = server.get();
        impl_->thread = std::thread([raw] { raw->Serve(); });
        // Halt() only works on a listening server, so wait until it is.
        for (int i = 0; i < 5000 && !raw->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        impl_->server = std::move(server);
        ctx.log.Info("listening on " + ctx.BaseUrl() + " with " + std::to_string(files) + " content files");
        return bound;
    } catch (const std::exception& e) {
        impl_->last_error = e.what();
        ctx.log.Error(std::string("start failed: ") + e.what());
        if (impl_->thread.joinable()) impl_->thread.join();
        return 0;
    }
}

void Backend::Stop() {
    std::unique_ptr<LoopbackServer> server;
    std::thread thread;
    {
        std::lock_guard lock(impl_->mutex);
        server = std::move(impl_->server);
        thread = std::move(impl_->thread);
    }
    // Ends idle keep-alive connections at once; a request being handled still gets its reply.
    if (server) server->Halt();
    if (thread.joinable()) thread.join();
    server.reset();
    std::lock_guard lock(impl_->mutex);
    impl_->ctx.store.reset();
    impl_->ctx.port = 0;
}

bool Backend::IsRunning() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->server != nullptr;
}

int Backend::Port() const {
    return impl_->ctx.port.load();
}

std::string Backend::BaseUrl() const {
    return impl_->ctx.BaseUrl();
}

std::string Backend::LastError() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->last_error;
}

const std::filesystem::path& Backend::DataFolder() const {
    return impl_->ctx.options.data_folder;
}

const std::filesystem::path& Backend::ContentFolder() const {
    return impl_->ctx.options.content_folder;
}

void Backend::SetLogSink(BackendLog::Sink sink) {
    impl_->ctx.log.SetSink(std::move(sink));
}

void Backend::Script(const std::string& method, const std::string& path, ScriptedReply reply, int times) {
    impl_->script.Add(method, path, std::move(reply), times);
}

void Backend::ClearScript(const std::string& method, const std::string& path) {
    impl_->script.Clear(method, path);
}

void Backend::ClearScripts() {
    impl_->script.ClearAll();
}

std::vector<RecordedRequest> Backend::Requests(const std::string& path, const std::string& method) const {
    return impl_->requests.Get(path, method);
}

std::optional<RecordedRequest> Backend::LastRequest(const std::string& path, const std::string& method) const {
    auto all = impl_->requests.Get(path, method);
    if (all.empty()) return std::nullopt;
    return all.back();
}

void Backend::ClearRequests() {
    impl_->requests.Clear();
}

DirectReply Backend::Handle(const std::string& method, const std::string& target, const std::string& body,
                            const std::string& bearer_token) {
    DirectReply out;
    {
        std::lock_guard lock(impl_->mutex);
        if (!EnsureStore()) {
            out.status = 500;
            out.body = impl_->last_error;
            return out;
        }
    }
    try {
        httplib::Request req;
        req.method = method;
        req.target = target;
        const auto query = target.find('?');
        req.path = httplib::detail::decode_url(target.substr(0, query), false);
        if (query != std::string::npos) httplib::detail::parse_query_text(target.substr(query + 1), req.params);
        if (!bearer_token.empty()) req.headers.emplace("Authorization", "Bearer " + bearer_token);
        if (body.size() > impl_->ctx.options.max_body_bytes) {
            out.status = 413;
            out.body = TooLarge(impl_->ctx.options.max_body_bytes);
            return out;
        }
        req.body = body;
        httplib::Response res;
        impl_->router.Dispatch(req, res);
        out.status = res.status;
        out.body = std::move(res.body);
    } catch (const std::exception& e) {
        out.status = 500;
        out.body = e.what();
    }
    return out;
}

SeededPlayer Backend::SeedPlayer(const PlayerSeed& seed) {
    SeededPlayer out;
    std::lock_guard lock(impl_->mutex);
    if (seed.device_id.empty()) {
        out.error = "device_id is empty";
        return out;
    }
    if (!EnsureStore()) {
        out.error = impl_->last_error;
        return out;
    }
    auto& ctx = impl_->ctx;
    Accounts accounts(ctx);
    auto opt = [](const std::string& s) {
        return s.empty() ? std::optional<std::string>() : std::optional<std::string>(s);
    };
    try {
        ctx.Db().Write([&](Transaction& tx) {
            const std::int64_t player = accounts.CreatePlayer(tx, seed.is_new);
            tx.Exec(
                "UPDATE players SET nickname=?, instagram=?, country=?, city=?, facebook_id=?, apple_id=?, gsi_id=?, "
                "coins=?, gems=?, energy=?, fuel=?, energy_capacity=?, fuel_capacity=? WHERE id=?",
                {opt(seed.nickname), opt(seed.instagram), opt(seed.country), opt(seed.city), opt(seed.facebook_id),
                 opt(seed.apple_id), opt(seed.gsi_id), seed.coins, seed.gems, seed.energy, seed.fuel,
                 seed.energy_capacity, seed.fuel_capacity, player});
            accounts.BindDevice(tx, seed.device_id, player, ctx.options.app_id);
            if (!seed.device_hash.empty())
                accounts.AddDeviceLogin(tx, seed.device_id,
                                        Accounts::DeviceCredential(seed.device_id, seed.device_hash), player);
            out.access_token = accounts.IssueTokens(tx, player, seed.device_id).access;
            out.player_id = player;
        });
        out.ok = true;
    } catch (const std::exception& e) {
        out.error = e.what();
        out.access_token.clear();
        out.player_id = 0;
    }
    return out;
}

void Backend::SeedSocialIdentity(SocialNetwork network, const std::string& token, const std::string& account_id) {
    impl_->ctx.social.Seed(network, token, account_id);
}

std::int64_t Backend::AddNews(const NewsItem& item) {
    std::lock_guard lock(impl_->mutex);
    if (!EnsureStore()) return 0;
    try {
        return impl_->notices.AddNews(item);
    } catch (const std::exception& e) {
        impl_->ctx.log.Error(std::string("adding news failed: ") + e.what());
        return 0;
    }
}

bool Backend::RescanContent() {
    try {
        impl_->ctx.content.Scan(impl_->ctx.options.content_folder, impl_->ctx.options.cdn_version);
        impl_->ctx.trophies.Load(impl_->ctx.content, impl_->ctx.log);
        return true;
    } catch (const std::exception& e) {
        impl_->ctx.log.Error(std::string("content scan failed: ") + e.what());
        return false;
    }
}

void Backend::SetRunning(bool running) {
    impl_->ctx.running = running;
}

void Backend::SetClock(std::function<std::int64_t()> now_ms) {
    impl_->ctx.clock.Set(std::move(now_ms));
}

}  // namespace backend
