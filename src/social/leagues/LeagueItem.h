#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/content/LeagueInfo.h"

namespace mx {

// One league of the all-leagues list: icon, title, lootbox bonus and weekly salary.
class LeagueItem : public engine::MonoBehaviour {
public:
    LeagueItem() = default;
    LeagueItem(const LeagueItem&) = default;

    engine::Ref<engine::Image> _selector;
    engine::Ref<engine::Image> _rankIcon;
    engine::Ref<engine::Text> _rankText;
    engine::Ref<engine::Text> _rankBonus;
    engine::Ref<engine::Text> _rankSalary;
    engine::Ref<engine::Text> _bonusDescription;

    void Initialize(const Data::LeagueInfo& league, bool isMyPosition);
};

}  // namespace mx
