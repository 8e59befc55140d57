#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/account/protocol/RankData.h"

namespace mx {

// The player's league icon beside an avatar, refreshed with every ranking the league keeper handles.
class AvatarIcons : public engine::MonoBehaviour {
public:
    AvatarIcons() = default;
    AvatarIcons(const AvatarIcons&) = default;

    engine::Ref<engine::Image> _rankIcon;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLeagueDataLoaded(const RankData& data);
    bool _listening = false;
};

}  // namespace mx
