/*
 * Writes the waiting line from the static ghost data on each enable, clearing the label first so
 * that an earlier opponent's name does not stay when there is no data.
 */
#include "src/replays/fmx/UpdatePeepingGhostNick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TextGraphic.h"
#include "src/replays/MultiplayerReplaysLoader.h"

namespace mx {

void UpdatePeepingGhostNick::OnEnable() {
    engine::TextGraphic* label = GetComponent<engine::TextGraphic>();
    if (label == nullptr) return;
    label->set_text("");
    if (const std::optional<ReplayData>& data = MultiplayerReplaysLoader::GhostData)
        label->set_text(data->ReplayObject.playerNickname.value_or("") + " turn. Please wait.");
}

}  // namespace mx
