/*
 * Works out what a division card shows from the division's economy record and the service
 * container, and starts its downloads. The functions are static and keep no state: services are
 * looked up anew on each call. A missing service gives a fallback, such as no trophies, a size of
 * zero or all bundles counted as missing. The list from MissingBundles is what DownloadMegabytes
 * measures, and its result is the size OpenDownloadDialog displays.
 */
#include "src/levels/menus/DivisionCardRules.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/TextGraphic.h"
#include "src/content/holders/UIDownloadDivision.h"
#include "src/frame/AllServices.h"
#include "src/frame/Singleton.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/StandardPopup.h"
#include "src/frame/ui/TwinablePopup.h"
#include "src/levels/Division.h"
#include "src/levels/ICurrencyAccounts.h"
#include "src/levels/IDivisionDownloads.h"
#include "src/levels/MenuLevels.h"
#include "src/content/holders/BundleGroupDownloadHandler.h"
#include "src/content/holders/UIBundleLoader.h"

namespace mx {

int DivisionCardRules::TrophiesSum(LevelDisciplineMode discipline) {
    auto* accounts = AllServices::Container().Single<ICurrencyAccounts>();
    return accounts != nullptr ? accounts->TrophiesSum(discipline) : 0;
}

bool DivisionCardRules::IsTrophyLocked(const Division& division, int trophiesSum) {
    const auto& info = division.GeneralInfoDto();
    // With a cost of 50, division 2 is locked at 49 trophies and open at 50.
    return info && info->Number >= 2 && trophiesSum < info->TropheyCost;
}

bool DivisionCardRules::IsTrophyLocked(const Division& division) {
    return IsTrophyLocked(division, TrophiesSum(division.Discipline()));
}

bool DivisionCardRules::IsPracticeNotBought(Division& division) {
    const auto& info = division.GeneralInfoDto();
    // Number 1 and a division without an economy record are never reported as unbought.
    return info && info->Number >= 2 && !division.GetPracticeUnlock();
}

int DivisionCardRules::TrophiesToUnlock(const Division& division, int trophiesSum) {
    const auto& info = division.GeneralInfoDto();
    // A cost of 50 against a sum of 30 gives 20; a sum of 70 gives 0 and not -20.
    return info ? std::max(0, info->TropheyCost - trophiesSum) : 0;
}

int DivisionCardRules::HeldTrophies(const Division& division) {
    const auto& info = division.GeneralInfoDto();
    if (!info) return 0;
    auto* accounts = AllServices::Container().Single<ICurrencyAccounts>();
    // Accounts are asked for by number less one, so division 1 reads index 0. With 120 held and a
    // capacity of 100 the result is 100.
    const int held = accounts != nullptr ? accounts->DivisionTrophies(division.Discipline(), info->Number - 1) : 0;
    return std::min(held, info->TropheyCapacity);
}

std::string DivisionCardRules::DivisionTitle(const std::string& name) {
    int number = 0;
    const char* end = name.data() + name.size();
    const auto parsed = std::from_chars(name.data(), end, number);
    // The whole name has to parse: "12" and "012" both give 12, while "3b" or a number too large
    // for an int comes back unchanged.
    if (name.empty() || parsed.ec != std::errc() || parsed.ptr != end) return name;
    return engine::LocalizationManager::GetTranslation("Division/Division") + " " + std::to_string(number);
}

std::vector<std::string> DivisionCardRules::MissingBundles(const Division& division) {
    auto* downloads = AllServices::Container().Single<IDivisionDownloads>();
    // Without the bundle catalogue nothing is known to be current.
    return downloads != nullptr ? downloads->GetNotUpdatedBundles(division.GetAllBundles()) : division.GetAllBundles();
}

float DivisionCardRules::DownloadMegabytes(const std::vector<std::string>& missing) {
    auto* downloads = AllServices::Container().Single<IDivisionDownloads>();
    return UIDownloadDivision::Megabytes(downloads != nullptr ? downloads->GetDownloadSize(missing) : 0);
}

std::vector<std::string> DivisionCardRules::LoadGroups(const Division& division) {
    auto* downloads = AllServices::Container().Single<IDivisionDownloads>();
    return downloads != nullptr ? downloads->GetGroups(division.GetAllBundles()) : std::vector<std::string>{};
}

void DivisionCardRules::ResumeQueue() {
    if (auto* downloads = AllServices::Container().Single<IDivisionDownloads>()) downloads->ResumeQueue();
}

void DivisionCardRules::QueueDownload(UIBundleLoader* loader, PlayMode mode,
                                      const std::string& divisionIdByDisciplines) {
    // The reset comes before the request, so the card does not go on showing an earlier download's
    // progress.
    if (loader != nullptr) loader->ResetProgress();
    if (MenuLevels* menus = MenuLevels::Instance()) menus->Download(mode, divisionIdByDisciplines);
}

bool DivisionCardRules::ShowDownloadView(const std::string& downloadId, UIBundleLoader* loader,
                                         BundleGroupDownloadHandler* handler) {
    MenuLevels* menus = MenuLevels::Instance();
    // A false return leaves both the loader and the handler untouched.
    if (menus == nullptr || !menus->CheckDownloadableDivision(downloadId)) return false;
    if (loader != nullptr) loader->set_enabled(true);
    if (handler != nullptr) {
        // Listeners are added before the handler is enabled, so it is already subscribed when it
        // becomes active.
        handler->AddAllListeners();
        handler->set_enabled(true);
    }
    return true;
}

void DivisionCardRules::WriteText(engine::Object* target, const std::string& text) {
    // The cast of a null target gives null, so an empty optional slot writes nothing. A text takes
    // the string itself; a game object passes it to a text found among its children.
    if (auto* graphic = dynamic_cast<engine::TextGraphic*>(target)) {
        graphic->set_text(text);
    } else if (auto* go = dynamic_cast<engine::GameObject*>(target)) {
        if (auto* child = go->GetComponentInChildren<engine::TextGraphic>(true)) child->set_text(text);
    }
}

void DivisionCardRules::OpenDownloadDialog(float megabytes, std::function<void()> download) {
    auto* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    StandardPopupData data;
    data.YesButtonCallback = std::move(download);
    // The size is captured by value, because the callback may run after this function has
    // returned.
    data.OptionalCallbacks.push_back(
        [megabytes](engine::Object* target) { WriteText(target, UIDownloadDivision::SizeText(megabytes)); });
    popups->ShowPopup(PopupInfo<StandardPopup>(popups->GetPopupByType(TwinablePopup::DivisionDownloadDialog), false),
                      std::move(data));
}

std::vector<GameLevel> DivisionCardRules::RaceLevels(const Division& division) {
    // The levels are copied, so the caller may keep or change the list without touching the
    // division.
    std::vector<GameLevel> levels;
    for (const GameLevel& level : division.Levels()) {
        if (!level.IsOnlyPracticeAccess()) levels.push_back(level);
    }
    return levels;
}

IMultiplayerReplaysLoader* DivisionCardRules::MatchFlow() {
    auto* flow = AllServices::Container().Single<IMultiplayerReplaysLoader>();
    // Callers still have to test for null; the log entry only explains why the series did not
    // start.
    if (flow == nullptr) engine::Debug::LogError("No match flow: the series is not started");
    return flow;
}

}  // namespace mx
