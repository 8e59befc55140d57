#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace mx {

class QueueItemsProgressFreeze;

// The content-update panel of the main menu. When enabled it picks its panel once from the queue: the
// checking panel while the version list or the data files are queued, nothing at all when no main
// bundle is queued, the download question (with the size) when the queue waits paused, the progress
// otherwise. The yes button resumes the queue and shows the progress. A freeze of the queue is passed
// on as OnProgressFreeze for the scene's try-again state. Main thread only.
class UIGameUpdate : public engine::MonoBehaviour {
public:
    static constexpr const char* ReadyDownloadTerm = "MainMenu/ReadyDownload";
    static constexpr float QuestionDelay = 0.3f;

    UIGameUpdate();
    UIGameUpdate(const UIGameUpdate& other);

    engine::Ref<engine::GameObject> CheckPanel;
    engine::Ref<engine::GameObject> QuestionPanel;
    engine::Ref<engine::GameObject> BundleProgress;
    engine::Ref<engine::GameObject> TryAgainWrap;
    engine::Ref<engine::Button> YesDownload;
    engine::Ref<engine::Text> QuestionTMP;
    engine::Event<> OnProgressFreeze;

    void ShowCheckPanel();
    // After QuestionDelay, the question.
    void ShowQuestionPanel();
    void ShowQuestionPanelImmediate();
    // The progress panel; the queue resumes.
    void ShowBundleProgress();
    void QuestionHide();

    // The question's text for the queued main bundles: their size in megabytes, or, when the sizes are
    // no real sizes (below 1 MB in all), an estimate of 4 to 4.3 MB per bundle.
    static std::string QuestionText();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFreeze(const QueueItemsProgressFreeze& event);
    static void SetActive(const engine::Ref<engine::GameObject>& panel, bool active);

    bool _listening = false;
};

}  // namespace mx
