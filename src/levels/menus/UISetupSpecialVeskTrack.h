#pragma once

#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/account/economy/PlayMode.h"

namespace mx {

class BundleGroupDownloadHandler;
class CheckSpecialPass;
class Division;
class UIBundleLoader;

// The special button: the password gate (asked even with an empty catalogue password, which the empty
// input then passes), the download of the event's bundles, then the special run. Main thread only.
class UISetupSpecialVeskTrack : public engine::MonoBehaviour {
public:
    UISetupSpecialVeskTrack() = default;
    UISetupSpecialVeskTrack(const UISetupSpecialVeskTrack&) = default;

    PlayMode _playMode = PlayMode::SpecialVesk;
    std::string _divisionIdByDisciplines;
    std::string _downloadId;
    std::shared_ptr<Division> _division;
    engine::Ref<engine::Button> _veskButton;
    engine::Ref<UIBundleLoader> _bundleLoader;
    engine::Ref<BundleGroupDownloadHandler> _bundleDownloadHandler;
    engine::Ref<CheckSpecialPass> _checkSpecialPass;
    float _bundlesSize = 0.0f;
    bool _isNeedDownload = false;

    // The button's click. True when the run was handed to the match flow.
    bool StartVesk();
    void Setup(PlayMode playMode, const std::shared_ptr<Division>& division);
    void CompleteCallback();
    void OpenDownloadPanel();
    void Download();
    void CheckActiveLockPanel();

    void Awake() override;
    void OnEnable() override;

private:
    void SetupLockPanel(const Division& division);
    void CheckEnableDownloadView();
};

}  // namespace mx
