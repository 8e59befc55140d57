#pragma once
// The start banner until the level's HUD exists: the texts go to the log.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "src/race/IStartLevelInfo.h"

namespace mx::standin {

class StandinStartLevelInfoView final : public engine::MonoBehaviour, public IStartLevelInfo {
public:
    void Show(const std::string& title, const std::string& subtitle) override;
    void Hide() override { shown = false; }

    bool shown = false;
    std::string title;
    std::string subtitle;

    void Awake() override { IStartLevelInfo::set_Current(this); }
    void OnDestroy() override {
        if (IStartLevelInfo::Current() == this) IStartLevelInfo::set_Current(nullptr);
    }
};

}  // namespace mx::standin
