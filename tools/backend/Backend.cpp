#include "tools/backend/Backend.h"

#include <sys/socket.h>

#include <chrono>
#include <memory>
#include <thread>

#include <httplib.h>

#include "tools/backend/AccountService.h"
#include "tools/backend/Accounts.h"
#include "tools/backend/EconomyService.h"
#include "tools/backend/FileService.h"
#include "tools/backend/LeaderboardService.h"
#include "tools/backend/NoticeService.h"
#include "tools/backend/ProfileService.h"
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
    std::unique_ptr<httplib::Server> server;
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

int Backend::Start(int port) {
    std::lock_guard lock(impl_->mutex);
    auto& ctx = impl_->ctx;
    if (impl_->server) return ctx.port.load();
    try {
        if (!EnsureStore()) return 0;
        const std::size_t files = ctx.content.Scan(ctx.options.content_folder, ctx.options.cdn_version);
        if (!ctx.options.content_folder.empty() && !std::filesystem::is_directory(ctx.options.content_folder))
            ctx.log.Warning("content folder " + ctx.options.content_folder.string() +
                            " does not exist; serving no files");

        auto server = std::make_unique<httplib::Server>();
        const int threads = std::max(2, ctx.options.worker_threads);
        server->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
        server->set_payload_max_length(ctx.options.max_body_bytes);
        server->set_keep_alive_max_count(1000);
        server->set_keep_alive_timeout(2);
        server->set_read_timeout(5, 0);
        server->set_write_timeout(5, 0);
        server->set_tcp_nodelay(true);
        // The packaged HTTP library listens with a backlog of 5, so a burst of new connections (a client
        // starting several calls at once) loses SYNs and stalls for a 1 s retransmit. Remember the
        // listening socket and widen its queue once it is bound.
        auto listen_socket = std::make_shared<socket_t>(INVALID_SOCKET);
        server->set_socket_options([listen_socket](socket_t sock) {
            httplib::default_socket_options(sock);
            *listen_socket = sock;
        });
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            impl_->router.Dispatch(req, res);
        };
        for (const char* pattern : {".*"}) {
            server->Get(pattern, handler);
            server->Post(pattern, handler);
            server->Put(pattern, handler);
            server->Delete(pattern, handler);
            server->Patch(pattern, handler);
        }
        server->set_exception_handler([this](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
            impl_->ctx.log.Error(req.method + " " + req.path + ": unexpected failure in the HTTP layer");
            res.status = 500;
            res.set_content(R"({"success":false,"error":"internal error"})", "application/json");
        });

        // Loopback only: nothing outside the machine can reach this server.
        const int bound =
            port == 0 ? server->bind_to_any_port("127.0.0.1") : (server->bind_to_port("127.0.0.1", port) ? port : -1);
        if (bound <= 0) {
            impl_->last_error = "cannot bind 127.0.0.1:" + std::to_string(port);
            ctx.log.Error(impl_->last_error);
            return 0;
        }
        if (*listen_socket != INVALID_SOCKET) ::listen(*listen_socket, SOMAXCONN);
        ctx.port = bound;
        httplib::Server* raw = server.get();
        impl_->thread = std::thread([raw] { raw->listen_after_bind(); });
        // Stop() only works on a listening server, so wait until it is.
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
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    {
        std::lock_guard lock(impl_->mutex);
        server = std::move(impl_->server);
        thread = std::move(impl_->thread);
    }
    if (server) server->stop();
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
