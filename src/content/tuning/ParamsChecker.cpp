/*
 * Hides an object while waiting and shows it when the tuning file's download is announced. The
 * listener lives only from OnEnable to OnDisable, and enabling again hides the object until the
 * next such event.
 */
#include "src/content/tuning/ParamsChecker.h"

#include "src/content/PathKeys.h"
#include "src/content/tuning/LoadedParameters.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"

namespace mx {

void ParamsChecker::OnEnable() {
    if (engine::GameObject* shown = ToShow.Get()) shown->SetActive(false);
    EventManager::Instance().AddListener<DownloadSuccess>(this, &ParamsChecker::OnDownloadSuccess);
}

void ParamsChecker::OnDisable() {
    EventManager::Instance().RemoveListener<DownloadSuccess>(this, &ParamsChecker::OnDownloadSuccess);
}

void ParamsChecker::OnDownloadSuccess(const DownloadSuccess& event) {
    // The event covers other downloads too, so the path decides.
    if (event.FileName != PathKeys::GetJsonResourcePath(LoadedParameters::Name)) return;
    if (engine::GameObject* shown = ToShow.Get()) shown->SetActive(true);
}

}  // namespace mx
