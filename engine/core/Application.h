#pragma once
// Application services of the running Runtime (values come from RuntimeSettings).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RuntimeSettings.h"

namespace engine {

class Application {
public:
    // Created on first use. Setting, else MX_PERSISTENT_DATA_PATH, else <XDG data home>/<company>/<product>.
    static std::string persistentDataPath();
    // Shipped read-only data ("streaming assets"): setting, else MX_DATA_PATH, else the first folder of
    // <exe>/data, <exe>/../data, <exe>/../share/korvo-mx/data that exists, else ./data.
    static std::string streamingAssetsPath();
    static std::string dataPath();
    static std::string temporaryCachePath();
    static RuntimePlatform platform();
    static bool isMobilePlatform();
    static bool isEditor() { return false; }
    static bool isPlaying();  // a Runtime is running
    static bool isHeadless();
    static std::string version();
    static std::string identifier();
    static std::string productName();
    static std::string companyName();
    static int targetFrameRate();
    static void set_targetFrameRate(int fps);
    static NetworkReachability internetReachability();
    static void set_internetReachability(NetworkReachability r);  // tests simulate going offline
    // Headless: logged and recorded, nothing is started. Never run through a shell.
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& openedURLs();
    // Asks the loop to stop (RunFor/RunUntil end after the current frame).
    static void Quit();

    static Event<> quitting;
};

}  // namespace engine
