#pragma once

#include "engine/core/MonoBehaviour.h"

namespace mx {

// Sits on a save button: each click uploads the profile and the synced preferences
// (ProfileManager::SaveToServer). The manager is looked up at the click, so a manager made again
// after a scene change is the one that saves.
class SubscribeSaveToServer : public engine::MonoBehaviour {
public:
    void Start() override;
    void OnClick();
};

}  // namespace mx
