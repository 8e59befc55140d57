#pragma once
// Settings of one Runtime. Defaults suit a headless, deterministic run.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, WebGLPlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct RuntimeSettings {
    // Loop
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // bound on one frame's scaled time: fixed-step catch-up limit
    float frameDeltaTime = 1.0f / 60.0f;   // default frame length of Step()/RunFor() on the virtual clock
    float timeScale = 1.0f;
    int randomSeed = 12345;
    bool headless = true;

    // Application services
    std::string productName = "Korvo MX";
    std::string companyName = "Korvo";
    std::string version = "0.1.0";
    std::string identifier = "com.korvo.mx";
    RuntimePlatform platform = RuntimePlatform::Android;  // the game's target; headless runs pretend it
    // Empty: the MX_PERSISTENT_DATA_PATH environment variable, else <XDG data home>/<company>/<product>.
    std::string persistentDataPath;
    // Empty: the MX_DATA_PATH environment variable, else "data" beside the executable (see Application),
    // else "data" under the working directory.
    std::string dataPath;
    std::string temporaryCachePath;      // empty: <system temp>/<identifier>
    std::string deviceUniqueIdentifier;  // empty: derived once from the machine id
    std::string deviceModel = "Headless";
    std::string operatingSystem = "Linux";
    int screenWidth = 1920;
    int screenHeight = 1080;
    float screenDpi = 326.0f;
    int targetFrameRate = 60;
    int processorCount = 0;         // 0: detect
    int graphicsMemorySize = 2048;  // MB
    int systemMemorySize = 4096;    // MB
    std::string graphicsDeviceName = "Null Device";
    std::vector<std::string> qualityNames = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    int qualityLevel = 3;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool logToConsole = true;
};

}  // namespace engine
