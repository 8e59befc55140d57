#pragma once
#include <string>

namespace engine {

class SystemInfo {
public:
    static std::string deviceUniqueIdentifier();  // stable per machine unless set in the settings
    static std::string deviceModel();
    static std::string deviceName();
    static std::string operatingSystem();
    static int processorCount();
    static int graphicsMemorySize();  // MB
    static int systemMemorySize();    // MB
    static std::string graphicsDeviceName();
};

}  // namespace engine
