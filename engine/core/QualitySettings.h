#pragma once
#include <string>
#include <vector>

namespace engine {

class QualitySettings {
public:
    static int GetQualityLevel();
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);  // clamped to the names
    static std::vector<std::string> names();
};

}  // namespace engine
