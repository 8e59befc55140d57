/*
 * Holds the Multiplayer and SpecialVesk level trees taken from the levels catalogue and answers
 * lookups in them by division key. Setup fetches both trees, on enabling if the catalogue is ready
 * and again on each catalogue change event. Download also records the division's id in a set,
 * which the progress freeze handler checks before it touches the download queue. Only the
 * registered instance subscribes to the event bus, so Awake has to run before OnEnable.
 */
#include "src/levels/MenuLevels.h"

#include <array>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/frame/AllServices.h"
#include "src/frame/EventManager.h"
#include "src/frame/Singleton.h"
#include "src/levels/IDivisionDownloads.h"
#include "src/levels/ILevelsCatalogueSource.h"

namespace mx {

// The copy shares the level trees but gets its own set of download ids. _listening is not carried
// over, since a subscription belongs to the object that made it.
MenuLevels::MenuLevels(const MenuLevels& other)
    : engine::MonoBehaviour(other),
      IMenuLevelsLookup(other),
      _multiplayer(other._multiplayer),
      _specialVesk(other._specialVesk),
      _downloadableDivisions(other._downloadableDivisions) {}

// Creates a host object only when no instance is registered or found in the scene, so a mere
// lookup can add an object.
MenuLevels* MenuLevels::Instance() {
    if (MenuLevels* held = _instance.Get()) return held;
    if (MenuLevels* found = engine::Object::FindObjectOfType<MenuLevels>()) return found;
    engine::GameObject* host = engine::GameObject::Create("MenuLevels");
    if (host == nullptr) return nullptr;
    // Its wake registers it.
    return host->AddComponent<MenuLevels>();
}

// An initialized catalogue is not enough: Setup must also have fetched the Multiplayer tree. A
// missing SpecialVesk tree does not count.
bool MenuLevels::IsInitialize() const {
    const auto* source = AllServices::Container().Single<ILevelsCatalogueSource>();
    return source != nullptr && source->Initialized() && _multiplayer != nullptr;
}

// The mode's number in front keeps equal division keys of two modes apart: with mode number 2,
// "1_7" becomes "2_1_7".
std::string MenuLevels::GetDownloadableDivisionId(PlayMode playMode, std::string_view id) {
    return std::to_string(static_cast<int>(playMode)) + "_" + std::string(id);
}

void MenuLevels::Setup() {
    const auto* source = AllServices::Container().Single<ILevelsCatalogueSource>();
    if (source == nullptr) {
        engine::Debug::LogWarning("No levels catalogue to build the level menus from");
        return;
    }
    // Replaces the trees whole. A division handed out earlier lives on through its shared pointer
    // but belongs to the old tree, so look it up again after a catalogue change.
    _multiplayer = source->GetLevelsPlayMode(PlayMode::Multiplayer);
    _specialVesk = source->GetLevelsPlayMode(PlayMode::SpecialVesk);
}

std::shared_ptr<Division> MenuLevels::FindDivisionByDisciplineId(PlayMode playMode,
                                                                 std::string_view divisionIdByDiscipline) const {
    const LevelsPlayMode* mode = nullptr;
    if (playMode == PlayMode::SpecialVesk) {
        mode = _specialVesk.get();
    } else if (playMode == PlayMode::Multiplayer) {
        mode = _multiplayer.get();
    }
    return mode != nullptr ? mode->FindDivisionByDisciplineId(divisionIdByDiscipline) : nullptr;
}

void MenuLevels::Download(PlayMode playMode, std::string_view divisionIdByDiscipline) {
    const auto division = FindDivisionByDisciplineId(playMode, divisionIdByDiscipline);
    if (!division) return;
    // Recorded before the queue is looked up, so the id is in the set with or without a queue.
    _downloadableDivisions.insert(GetDownloadableDivisionId(playMode, divisionIdByDiscipline));
    auto* downloads = AllServices::Container().Single<IDivisionDownloads>();
    if (downloads == nullptr) {
        engine::Debug::LogWarning("No download queue for the bundles of division " + division->IdByDisciplines());
        return;
    }
    downloads->DownloadGroups(downloads->GetGroups(division->GetAllBundles()));
}

bool MenuLevels::CheckDownloadableDivision(std::string_view downloadId) const {
    return _downloadableDivisions.find(downloadId) != _downloadableDivisions.end();
}

void MenuLevels::RemoveDownlodableDivision(std::string_view downloadId) {
    // An id that is not in the set is ignored.
    if (auto found = _downloadableDivisions.find(downloadId); found != _downloadableDivisions.end()) {
        _downloadableDivisions.erase(found);
    }
}

// None asks about MX, FMX and SX together and is true as soon as one of them has a level open for
// practice only.
bool MenuLevels::CheckEarlyAccess(LevelDisciplineMode discipline) const {
    if (discipline == LevelDisciplineMode::None) {
        constexpr std::array<LevelDisciplineMode, 3> raced = {LevelDisciplineMode::MX, LevelDisciplineMode::FMX,
                                                              LevelDisciplineMode::SX};
        for (LevelDisciplineMode each : raced) {
            if (CheckEarlyAccessOf(static_cast<int>(each))) return true;
        }
        return false;
    }
    return CheckEarlyAccessOf(static_cast<int>(discipline));
}

bool MenuLevels::CheckEarlyAccessOf(int discipline) const {
    if (!_multiplayer || discipline < 0) return false;
    const auto& lists = _multiplayer->DivisionsByDiscipline();
    // The discipline number is the list index: with three lists, 0 to 2 are searched and 3 gives
    // false.
    if (static_cast<std::size_t>(discipline) >= lists.size()) return false;
    for (const auto& division : lists[static_cast<std::size_t>(discipline)].Divisions()) {
        for (const GameLevel& level : division->Levels()) {
            if (level.IsOnlyPracticeAccess()) return true;
        }
    }
    return false;
}

void MenuLevels::ProgressFreeze(const QueueItemsProgressFreeze&) {
    // With no recorded division the queue is left alone.
    if (_downloadableDivisions.empty()) return;
    if (auto* downloads = AllServices::Container().Single<IDivisionDownloads>()) downloads->KillDropAsync();
}

void MenuLevels::OnLevelsJsonChanged(const LoadedLocalLevelJsonChanged&) {
    Setup();
}

// Returns a copy, which stays valid when the trees are replaced. An unknown division and one
// without levels both give nullopt.
std::optional<GameLevel> MenuLevels::FindFirstLevel(PlayMode playMode, std::string_view divisionIdByDisciplines) {
    const auto division = FindDivisionByDisciplineId(playMode, divisionIdByDisciplines);
    if (!division || division->Levels().empty()) return std::nullopt;
    return division->Levels().front();
}

std::optional<IMenuLevelsLookup::KnownDivision> MenuLevels::FindDivision(PlayMode playMode,
                                                                         std::string_view divisionIdByDisciplines) {
    const auto division = FindDivisionByDisciplineId(playMode, divisionIdByDisciplines);
    if (!division) return std::nullopt;
    return KnownDivision{division->SuddenDeathLevel()};
}

void MenuLevels::Awake() {
    Singleton<>::AwakeUndestroyableOrDestroyComponent(_instance, this);
}

void MenuLevels::OnEnable() {
    // A later copy destroyed in its wake still gets here; it must not subscribe.
    if (_instance.Get() != this) return;
    const auto* source = AllServices::Container().Single<ILevelsCatalogueSource>();
    // A catalogue that was ready before this point may not announce itself again, so the trees are
    // fetched here; otherwise the change event brings them.
    if (source != nullptr && source->Initialized()) Setup();
    // Enabling again while subscribed must not add the listeners twice.
    if (_listening) return;
    auto& bus = EventManager::Instance();
    bus.AddListener<LoadedLocalLevelJsonChanged>(this, &MenuLevels::OnLevelsJsonChanged);
    bus.AddListener<QueueItemsProgressFreeze>(this, &MenuLevels::ProgressFreeze);
    _listening = true;
}

// Undoes only what OnEnable did, so a copy that never subscribed returns at once. The bus is given
// this object's pointer, which must not stay there after the object is gone.
void MenuLevels::OnDisable() {
    if (!_listening) return;
    auto& bus = EventManager::Instance();
    bus.RemoveListener<LoadedLocalLevelJsonChanged>(this, &MenuLevels::OnLevelsJsonChanged);
    bus.RemoveListener<QueueItemsProgressFreeze>(this, &MenuLevels::ProgressFreeze);
    _listening = false;
}

void MenuLevels::OnDestroy() {
    // A destroyed duplicate must leave the surviving instance registered.
    if (_instance.Get() == this) _instance.Reset();
}

}  // namespace mx
