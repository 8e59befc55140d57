/*
 * Polls for one downloaded bundle file and switches markers on as it appears and opens.
 */
#include "src/content/holders/BundlesChecker.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Waits.h"
#include "src/content/PathKeys.h"
#include "src/content/holders/BundleUnpacker.h"

namespace mx {
namespace {

void Show(const engine::Ref<engine::GameObject>& marker, bool on) {
    if (engine::GameObject* go = marker.Get()) go->SetActive(on);
}

}  // namespace

void BundlesChecker::OnEnable() {
    Show(ToShow, false);
    Show(ToShow2, false);
    Show(ToShow3, false);
    Show(ToShow4, false);
    StartCoroutine(Check());
}

engine::Routine BundlesChecker::Check() {
    const auto path = PathKeys::GetBundlesFullPath(WatchedBundle, PathType::persistent);
    // Without a path the check ends and the markers stay hidden.
    if (!path) co_return;
    while (true) {
        std::error_code error;
        // An error while looking counts as not there yet, so the next try comes 5 s later.
        if (std::filesystem::exists(*path, error)) break;
        co_await engine::WaitForSeconds(CheckInterval);
    }
    Show(ToShow3, true);
    const auto bundle = BundleUnpacker::LoadFromFile(*path);
    if (bundle) Show(ToShow4, true);
    co_await engine::WaitForSeconds(0.01f);
    // Unloaded directly, because this bundle never entered the registry and CloseUnused would not
    // find it.
    if (bundle) bundle->Unload(false);
}

}  // namespace mx
