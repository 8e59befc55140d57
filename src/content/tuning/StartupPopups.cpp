/*
 * Fills popup data for the start-up notices and hands it to the popup controller, and can stop the
 * scene's running coroutines. Texts travel as callbacks that write into whatever text object the
 * popup passes them.
 */
#include "src/content/tuning/StartupPopups.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/TextGraphic.h"
#include "src/frame/Singleton.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/PopupInfo.h"
#include "src/frame/ui/StandardPopup.h"
#include "src/frame/ui/StandardPopupData.h"
#include "src/frame/ui/TwinablePopup.h"

namespace mx {

namespace {

// The closure owns its text, so it can run after the caller's strings are gone. An object that is
// not a text graphic is left alone.
std::function<void(engine::Object*)> SetText(std::string text) {
    return [text = std::move(text)](engine::Object* object) {
        if (auto* graphic = dynamic_cast<engine::TextGraphic*>(object)) graphic->set_text(text);
    };
}

void Show(TwinablePopup id, StandardPopupData data) {
    auto* popups = Singleton<PopupController>::Instance();
    // Without a popup controller nothing is shown, and the yes callback is dropped with the data.
    if (popups == nullptr) return;
    popups->ShowPopup(PopupInfo<StandardPopup>(popups->GetPopupByType(id), false), std::move(data));
}

}  // namespace

void StartupPopups::ShowNewVersion(const std::string& neededText, const std::string& currentText,
                                   std::function<void()> onYes) {
    StandardPopupData data;
    // The order matters: needed version first, current version second.
    data.OptionalCallbacks = {SetText(neededText), SetText(currentText)};
    // The yes button opens the store; the popup closes itself on every one of its buttons.
    data.YesButtonCallback = std::move(onYes);
    Show(TwinablePopup::NewVersionPanel, std::move(data));
}

void StartupPopups::ShowServerDisconnect() {
    StandardPopupData data;
    data.OptionalCallbacks = {SetText("")};
    Show(TwinablePopup::SeverDisconnect, std::move(data));
}

void StartupPopups::StopAllRoutines() {
    // Behaviours that are inactive or disabled are skipped, so their coroutines are not stopped
    // here.
    for (engine::MonoBehaviour* behaviour : engine::Object::FindObjectsOfType<engine::MonoBehaviour>()) {
        if (behaviour != nullptr && behaviour->isActiveAndEnabled()) behaviour->StopAllCoroutines();
    }
}

}  // namespace mx
