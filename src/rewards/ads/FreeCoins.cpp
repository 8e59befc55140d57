/*
 * Offers a coin pack for watching a rewarded video. WaitForReady polls the ads manager and wires
 * the button, a click opens the popup, its yes callback starts the video, and a Finished result
 * runs AddCoins, which animates and then grants. The callbacks hold a Ref to the component,
 * because it may be gone by the time they run.
 */
#include "src/rewards/ads/FreeCoins.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/account/economy/IncreaseCurrency.h"
#include "src/account/economy/ui/CoinsAnimation.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/Singleton.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/PopupInfo.h"
#include "src/frame/ui/StandardPopup.h"
#include "src/frame/ui/StandardPopupData.h"
#include "src/rewards/ads/AdsManager.h"

namespace mx {

void FreeCoins::Start() {
    StartCoroutine(WaitForReady());
}

engine::Routine FreeCoins::WaitForReady() {
    while (true) {
        engine::Button* button = _freeCoinsButton.Get();
        if (button == nullptr) co_return;
        if (AdsManager::Instance()->IsReady(true)) {
            button->gameObject()->SetActive(true);
            button->onClick.Add([self = engine::Ref<FreeCoins>(this)] {
                if (FreeCoins* f = self.Get()) f->ShowPopup();
            });
            // Ending the coroutine here keeps the listener from being added twice; the button is
            // not hidden again if the ad later becomes unavailable.
            co_return;
        }
        button->gameObject()->SetActive(false);
        co_await engine::WaitForSeconds(1.0f);
    }
}

void FreeCoins::ShowPopup() {
    auto* popups = Singleton<PopupController>::Instance();
    engine::Ref<FreeCoins> self(this);
    StandardPopupData data;
    data.YesButtonCallback = [self] {
        AdsManager::Instance()->ShowAd(true, [self](engine::ShowResult result) {
            FreeCoins* f = self.Get();
            if (f != nullptr && result == engine::ShowResult::Finished) f->StartCoroutine(f->AddCoins());
        });
    };
    // Writes the amount of coin pack 0 into a text found under the object the popup passes in,
    // inactive children included.
    data.OptionalCallbacks.push_back([](engine::Object* object) {
        auto* go = dynamic_cast<engine::GameObject*>(object);
        if (go == nullptr) return;
        if (auto* text = go->GetComponentInChildren<engine::Text>(true)) {
            text->set_text(std::to_string(PrefsKeys::GetCoinPack(0)));
        }
    });
    popups->ShowPopup(PopupInfo<StandardPopup>(popups->GetPopupByType(TwinablePopup::FreeCoins), false), data);
}

engine::Routine FreeCoins::AddCoins() {
    // Works on a copy, so the template stays as it is for the next grant; without a template the
    // coins are still granted.
    if (CoinsAnimation* tpl = _coinsAnimation.Get()) {
        engine::GameObject* copy = engine::Object::Instantiate(tpl->gameObject(), tpl->transform()->parent());
        copy->SetActive(true);
        if (auto* anim = copy->GetComponent<CoinsAnimation>()) anim->StartBumpsCoins(true);
        engine::Object::Destroy(copy, 3.0f);
    }
    co_await engine::WaitForSeconds(1.0f);
    IncreaseCurrency::Instance()->BoughtCoinsPack(0);
}

}  // namespace mx
