#pragma once
// The start-of-race banner: the level's name (or "SUDDEN DEATH") over the race of the series.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/race/IStartLevelInfo.h"

namespace mx {

class StartLevelInfoView final : public engine::MonoBehaviour, public IStartLevelInfo {
public:
    engine::Ref<engine::GameObject> _startLevelInfoView;
    engine::Ref<engine::Text> _levelNameText;
    engine::Ref<engine::Text> _roundNOfNText;

    // The registered banner, else the first in the scene (kept).
    static StartLevelInfoView* Instance();

    void Show(const std::string& levelName, const std::string& raceText) override;
    void Hide() override;

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<StartLevelInfoView> _instance;
};

}  // namespace mx
