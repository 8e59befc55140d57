/*
 * Opens single popups with default-constructed data, so a popup's look can be tried without real
 * content.
 */
#include "src/frame/ui/TwinableTests.h"

#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/StandardPopup.h"

namespace mx {

namespace {

// Looks the popup up by id in the controller, and does nothing when no controller exists.
void ShowEmpty(TwinablePopup id) {
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    popups->ShowPopup(PopupInfo<StandardPopup>(popups->GetPopupByType(id), false), StandardPopupData{});
}

}  // namespace

void TwinableTests::ShowLoaderPopup() {
    ShowEmpty(TwinablePopup::DivisionDownloadDialog);
}

void TwinableTests::ShowStartOpeningLootboxPopup() {
    ShowEmpty(TwinablePopup::StartLootboxOpeningPopup);
}

}  // namespace mx
