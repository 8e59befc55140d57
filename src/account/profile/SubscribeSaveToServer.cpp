#include "src/account/profile/SubscribeSaveToServer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/account/profile/ProfileManager.h"

namespace mx {

void SubscribeSaveToServer::Start() {
    auto* button = GetComponent<engine::Button>();
    if (button == nullptr) {
        engine::Debug::LogWarning("SubscribeSaveToServer on '" + gameObject()->name() + "' has no button");
        return;
    }
    button->onClick.Add(this, &SubscribeSaveToServer::OnClick);
}

void SubscribeSaveToServer::OnClick() {
    if (ProfileManager* profile = ProfileManager::Instance()) profile->SaveToServer();
}

}  // namespace mx
