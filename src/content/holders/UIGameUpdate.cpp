/*
 * Chooses which of three panels to show from what the download queue holds, and builds the text of
 * the download question. The choice is made in OnEnable and does not follow the queue afterwards;
 * later changes come through the Show methods, the yes button among them. Each Show method turns
 * its own panel on and the other two off, so one of them is visible at a time. Queue freezes are
 * forwarded only between enable and disable.
 */
#include "src/content/holders/UIGameUpdate.h"

#include <cstdint>
#include <cstdio>

#include "engine/core/Random.h"
#include "engine/localization/LocalizationManager.h"
#include "src/content/download/LoadersQueue.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"

namespace mx {

UIGameUpdate::UIGameUpdate() {
    // ShowQuestionPanel invokes the method by this name, so the two strings must stay the same.
    RegisterMethod("ShowQuestionPanelImmediate", &UIGameUpdate::ShowQuestionPanelImmediate);
}

// _listening is not copied and starts false: the copy has no subscription of its own until its
// OnEnable adds one.
UIGameUpdate::UIGameUpdate(const UIGameUpdate& other)
    : engine::MonoBehaviour(other),
      CheckPanel(other.CheckPanel),
      QuestionPanel(other.QuestionPanel),
      BundleProgress(other.BundleProgress),
      TryAgainWrap(other.TryAgainWrap),
      YesDownload(other.YesDownload),
      QuestionTMP(other.QuestionTMP),
      OnProgressFreeze(other.OnProgressFreeze) {
    RegisterMethod("ShowQuestionPanelImmediate", &UIGameUpdate::ShowQuestionPanelImmediate);
}

void UIGameUpdate::Awake() {
    if (engine::Button* yes = YesDownload.Get()) yes->onClick.Add(this, &UIGameUpdate::ShowBundleProgress);
}

void UIGameUpdate::OnEnable() {
    LoadersQueue* queue = LoadersQueue::Instance();
    // These groups are checked first, so one queued "main1" item shows the checking panel even
    // when "main3" bundles wait too.
    if (queue != nullptr && queue->CountOfGroup("main1") + queue->CountOfGroup("main2") > 0) {
        ShowCheckPanel();
    } else if (queue == nullptr || queue->CountOfGroup("main3") == 0) {
        // Returns before subscribing; OnDisable then finds _listening false and has nothing to
        // remove.
        gameObject()->SetActive(false);
        return;
    } else if (queue->IsPause) {
        ShowQuestionPanelImmediate();
    } else {
        ShowBundleProgress();
    }
    if (!_listening) {
        _listening = true;
        EventManager::Instance().AddListener<QueueItemsProgressFreeze>(this, &UIGameUpdate::OnFreeze);
    }
}

void UIGameUpdate::OnDisable() {
    if (!_listening) return;
    _listening = false;
    EventManager::Instance().RemoveListener<QueueItemsProgressFreeze>(this, &UIGameUpdate::OnFreeze);
}

void UIGameUpdate::OnFreeze(const QueueItemsProgressFreeze&) {
    OnProgressFreeze.Invoke();
}

void UIGameUpdate::SetActive(const engine::Ref<engine::GameObject>& panel, bool active) {
    if (engine::GameObject* go = panel.Get()) go->SetActive(active);
}

void UIGameUpdate::ShowCheckPanel() {
    SetActive(CheckPanel, true);
    SetActive(BundleProgress, false);
    SetActive(QuestionPanel, false);
}

void UIGameUpdate::ShowQuestionPanel() {
    // The text is built when the delay ends, so it shows the queue's size at that moment.
    Invoke("ShowQuestionPanelImmediate", QuestionDelay);
}

void UIGameUpdate::ShowQuestionPanelImmediate() {
    SetActive(QuestionPanel, true);
    SetActive(CheckPanel, false);
    SetActive(BundleProgress, false);
    if (engine::Text* text = QuestionTMP.Get()) text->set_text(QuestionText());
}

void UIGameUpdate::ShowBundleProgress() {
    SetActive(BundleProgress, true);
    SetActive(CheckPanel, false);
    SetActive(QuestionPanel, false);
    // Also reached from OnEnable with a queue that is not paused, not only from the yes button.
    if (LoadersQueue* queue = LoadersQueue::Instance()) queue->Resume();
}

void UIGameUpdate::QuestionHide() {
    SetActive(QuestionPanel, false);
}

// 52428800 bytes give "50.00"; three bundles with no reported size give between "12.00" and
// "12.90". Without a queue both the size and the count are 0, and the text says "0.00".
std::string UIGameUpdate::QuestionText() {
    const LoadersQueue* queue = LoadersQueue::Instance();
    const std::int64_t bytes = queue != nullptr ? queue->GetSize("main3") : 0;
    float megabytes = static_cast<float>(bytes) / 1024.0f / 1024.0f;
    if (megabytes < 1.0f) {
        // The file store reports no real sizes; a typical bundle is about 4 MB.
        const int count = queue != nullptr ? queue->GetLoadCount("main3") : 0;
        // One random factor serves all the bundles and is drawn anew at each call, so the estimate
        // can differ between two showings.
        megabytes = engine::Random::Range(4.0f, 4.3f) * static_cast<float>(count);
    }
    char size[32];
    std::snprintf(size, sizeof size, "%.2f", static_cast<double>(megabytes));
    return engine::LocalizationManager::GetTranslation(ReadyDownloadTerm) + size + " mb?";
}

}  // namespace mx
