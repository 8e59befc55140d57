/*
 * Answers questions about the game from one process-wide state that holds the settings, the
 * recorded URLs and a resolved folder path. The folder lookups take the setting first and then go
 * through their fallbacks until one gives a non-empty path. ResetApp installs new settings and
 * drops what was gathered under the old ones. Whether a game is playing, and the request to quit,
 * concern the runtime object instead.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/detail/AppState.h"
#include "engine/core/detail/RuntimeImpl.h"

namespace engine {

Event<> Application::quitting;

namespace detail {
AppState& App() {
    // Allocated on first use and never deleted, so it can still be used while other static objects
    // are destroyed at exit.
    static AppState* s = new AppState();
    return *s;
}
void ResetApp(const RuntimeSettings& s) {
    AppState& a = App();
    a.settings = s;
    a.sleepTimeout = -2;
    a.fullScreen = true;
    a.openedUrls.clear();
    // Without this, persistentDataPath would go on returning the folder resolved from the previous
    // settings.
    a.resolvedPersistentPath.clear();
}
}  // namespace detail

namespace {
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The shipped data beside the executable, so a built or installed game runs from any working folder:
// <exe>/data, <exe>/../data (the build tree: app/ beside data/), <exe>/../share/korvo-mx/data (installed).
std::string DataBesideExecutable() {
    std::error_code ec;
    // This link exists on Linux; where it cannot be read, the result is empty and the caller moves
    // on to its next fallback.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    const std::filesystem::path dir = exe.parent_path();
    for (const std::filesystem::path& candidate :
         {dir / "data", dir.parent_path() / "data", dir.parent_path() / "share" / "korvo-mx" / "data"}) {
        // For /opt/game/bin/run the first two candidates are /opt/game/bin/data and
        // /opt/game/data.
        if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal().string();
    }
    return {};
}

// An existing folder is no error. A failure is logged but not returned, so callers hand out the
// path either way.
void EnsureFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) Debug::LogError("Cannot create folder '" + path + "': " + ec.message());
}
}  // namespace

std::string Application::persistentDataPath() {
    detail::AppState& a = detail::App();
    if (!a.resolvedPersistentPath.empty()) return a.resolvedPersistentPath;
    std::string path = a.settings.persistentDataPath;
    if (path.empty()) path = Env("MX_PERSISTENT_DATA_PATH");
    if (path.empty()) {
        std::string base = Env("XDG_DATA_HOME");
        if (base.empty()) {
            std::string home = Env("HOME");
            base = home.empty() ? std::filesystem::temp_directory_path().string() : home + "/.local/share";
        }
        // With HOME at /home/me and nothing else set, this gives /home/me/.local/share followed by
        // the company and product folders.
        path = base + "/" + a.settings.companyName + "/" + a.settings.productName;
    }
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    EnsureFolder(path);
    // Later calls return this value, so changes to the setting or environment go unnoticed until
    // ResetApp.
    a.resolvedPersistentPath = path;
    return path;
}

// Resolved anew on each call and, unlike the persistent folder, never created here.
std::string Application::streamingAssetsPath() {
    const auto& s = detail::App().settings;
    std::string path = s.dataPath;
    if (path.empty()) path = Env("MX_DATA_PATH");
    if (path.empty()) path = DataBesideExecutable();
    if (path.empty()) {
        std::error_code ec;
        auto cwd = std::filesystem::current_path(ec);
        path = (ec ? std::string(".") : cwd.string()) + "/data";
    }
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string Application::dataPath() {
    return streamingAssetsPath();
}

std::string Application::temporaryCachePath() {
    const auto& s = detail::App().settings;
    std::string path = s.temporaryCachePath;
    if (path.empty()) path = (std::filesystem::temp_directory_path() / s.identifier).string();
    EnsureFolder(path);
    return path;
}

RuntimePlatform Application::platform() {
    return detail::App().settings.platform;
}
bool Application::isMobilePlatform() {
    auto p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
bool Application::isPlaying() {
    return detail::Impl() != nullptr;
}
bool Application::isHeadless() {
    return detail::App().settings.headless;
}
std::string Application::version() {
    return detail::App().settings.version;
}
std::string Application::identifier() {
    return detail::App().settings.identifier;
}
std::string Application::productName() {
    return detail::App().settings.productName;
}
std::string Application::companyName() {
    return detail::App().settings.companyName;
}
int Application::targetFrameRate() {
    return detail::App().settings.targetFrameRate;
}
void Application::set_targetFrameRate(int fps) {
    detail::App().settings.targetFrameRate = fps;
}
NetworkReachability Application::internetReachability() {
    return detail::App().settings.internetReachability;
}
void Application::set_internetReachability(NetworkReachability r) {
    detail::App().settings.internetReachability = r;
}

void Application::OpenURL(std::string_view url) {
    std::string u(url);
    bool printable = !u.empty();
    for (unsigned char c : u)
        if (c < 0x20 || c == 0x7F) printable = false;
    auto starts = [&](const char* p) { return u.rfind(p, 0) == 0; };
    bool knownScheme =
        starts("http://") || starts("https://") || starts("mailto:") || starts("market://") || starts("itms-apps://");
    if (!printable || !knownScheme) {
        Debug::LogWarning("OpenURL refused an address it cannot open safely");
        return;
    }
    // Nothing is started here: a windowed build hands the address to the platform without a shell.
    Debug::Log("OpenURL: " + u);
    // The move comes after the log line, which still needs the text.
    detail::App().openedUrls.push_back(std::move(u));
}

// Returns a reference to the live list, which later OpenURL calls extend and ResetApp empties.
const std::vector<std::string>& Application::openedURLs() {
    return detail::App().openedUrls;
}

// Only sets a flag on the runtime, and does nothing when none exists.
void Application::Quit() {
    if (detail::RuntimeImpl* rt = detail::Impl()) rt->quitRequested = true;
}

}  // namespace engine
