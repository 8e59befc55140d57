/*
 * Holds the data of one division and runs the purchase of its practice. The bought state lives in
 * two places: a flag in memory and the integer 1 in the preferences, under a key made from the Id.
 * BuyPractice makes its own checks before it spends, then records the unlock through
 * SetPracticeUnlock and asks the profile to save. The bundle methods only gather names from the
 * stored lists.
 */
#include "src/levels/Division.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Debug.h"
#include "src/frame/AllServices.h"
#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/PrefsHelper.h"
#include "src/levels/ICurrencyAccounts.h"

namespace mx {
namespace {

constexpr std::string_view BackPrefix = "bg_";

// Empty names (a level without a bundle) are no bundle to fetch.
void AddOnce(std::vector<std::string>& list, const std::string& name) {
    if (!name.empty() && std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

}  // namespace

// The key is built from the members _levels and _id, because the parameter levels has been moved
// from by then. This relies on the class declaring _idByDisciplines after both, as members are
// initialised in declaration order.
Division::Division(int id, std::string name, LevelDisciplineMode discipline,
                   std::optional<DivisionInfoDTO> generalInfoDto, std::string skyboxBundle,
                   std::vector<std::string> additionalBundles, std::vector<GameLevel> levels,
                   std::optional<GameLevel> suddenDeathLevel)
    : _id(id),
      _name(std::move(name)),
      _discipline(discipline),
      _generalInfoDto(std::move(generalInfoDto)),
      _skyboxBundle(std::move(skyboxBundle)),
      _additionalBundles(std::move(additionalBundles)),
      _levels(std::move(levels)),
      _suddenDeathLevel(std::move(suddenDeathLevel)),
      _idByDisciplines(CreateIdByLevelDisciplines(_levels, _id)) {}

// The set sorts the numbers and drops repeats: levels of disciplines 2, 0 and 2 with id 7 give
// "0_2_7". Without levels the key is "_7".
std::string Division::CreateIdByLevelDisciplines(const std::vector<GameLevel>& levels, int id) {
    std::set<int> disciplines;
    for (const GameLevel& level : levels) disciplines.insert(level.Discipline);
    std::string key;
    for (int discipline : disciplines) {
        if (!key.empty()) key += '_';
        key += std::to_string(discipline);
    }
    return key + "_" + std::to_string(id);
}

std::string Division::GetPracticeBoughtKey() const {
    return "Division_Practice_" + std::to_string(_id) + "_Bought";
}

// Only a yes is cached. While the answer is no, each call reads the preferences again, so a
// purchase made through another Division with the same Id is noticed.
bool Division::GetPracticeUnlock() {
    if (_unlockedPractice == 1) return true;
    if (PrefsHelper::GetInt(GetPracticeBoughtKey()) != 1) return false;
    _unlockedPractice = 1;
    return true;
}

void Division::SetPracticeUnlock() {
    _unlockedPractice = 1;
    const std::string key = GetPracticeBoughtKey();
    PrefsHelper::SetInt(key, 1);
    // The unlock already holds locally here; without a profile only the queueing for upload is
    // skipped.
    if (auto* profile = AllServices::Container().Single<IProfilePrefsSync>()) {
        profile->UpdateBoughtPrefs(key);
    } else {
        engine::Debug::LogWarning("No profile to queue the bought practice " + key + " for upload");
    }
}

bool Division::BuyPractice() {
    engine::Debug::Log("Try to buy Division #" + GetPracticeBoughtKey());
    if (GetPracticeUnlock()) return false;
    if (!_generalInfoDto) {
        engine::Debug::LogWarning("Division " + _idByDisciplines + " has no economy record; its practice has no price");
        return false;
    }
    auto* accounts = AllServices::Container().Single<ICurrencyAccounts>();
    if (accounts == nullptr) {
        engine::Debug::LogError("No currency accounts to pay the practice of division " + _idByDisciplines);
        return false;
    }
    const CurrencyType currency = _generalInfoDto->IsPracticePricedInGems() ? CurrencyType::Gems : CurrencyType::Coins;
    // A negative price would be a gift; the accounts refuse negative counts, so it is refused here too.
    const int price = _generalInfoDto->PracticePrice;
    if (price < 0) {
        engine::Debug::LogError("Division " + _idByDisciplines + " has a negative practice price");
        return false;
    }
    // Spending follows the other checks because no later step can refuse the purchase or return
    // the price. A price of 0 goes through here too.
    if (!accounts->Spend(currency, price)) return false;
    SetPracticeUnlock();
    // SetPracticeUnlock has queued the key by now, so the save has to come after it.
    if (auto* profile = AllServices::Container().Single<IProfilePrefsSync>()) profile->SaveToServer();
    return true;
}

std::vector<std::string> Division::GetBackBundles() const {
    std::vector<std::string> result;
    for (const std::string& name : _additionalBundles) {
        if (name.starts_with(BackPrefix)) result.push_back(name);
    }
    return result;
}

std::vector<std::string> Division::GetAllBundles() const {
    std::vector<std::string> result;
    for (const std::string& name : _additionalBundles) AddOnce(result, name);
    for (const GameLevel& level : _levels) AddOnce(result, level.BundleName);
    if (_suddenDeathLevel) {
        AddOnce(result, _suddenDeathLevel->BundleName);
        // A sudden-death level without a background of its own adds no empty name.
        if (!_suddenDeathLevel->BackgroundBundle.empty()) AddOnce(result, _suddenDeathLevel->BackgroundBundle);
    }
    return result;
}

}  // namespace mx
