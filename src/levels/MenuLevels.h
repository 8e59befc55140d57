#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/account/protocol/LevelDisciplineMode.h"
#include "src/content/IMenuLevelsLookup.h"
#include "src/account/economy/PlayMode.h"
#include "src/frame/BusEvents.h"
#include "src/levels/Division.h"
#include "src/levels/LevelsPlayMode.h"

namespace mx {

// The menu-side model of the levels catalogue, kept for the whole run: the play modes Multiplayer and
// Special (SpecialVesk) rebuilt on every catalogue change, division look-ups by play mode and key, the
// early-access check, and the divisions whose bundles the player asked to download in this run.
// Holds no card: a rebuild replaces every division object, and whoever kept an old one keeps a valid
// but stale object. The composition root answers IMenuLevelsLookup from it.
// Main thread only.
class MenuLevels : public engine::MonoBehaviour, public IMenuLevelsLookup {
public:
    MenuLevels() = default;
    // A copy starts without subscriptions of its own.
    MenuLevels(const MenuLevels& other);

    // The registered instance, else the first in the loaded scenes, else one made on a new object.
    static MenuLevels* Instance();

    const std::shared_ptr<LevelsPlayMode>& Multiplayer() const { return _multiplayer; }
    const std::shared_ptr<LevelsPlayMode>& Special() const { return _specialVesk; }
    // The catalogue holder has read its local copy and the Multiplayer play mode exists.
    bool IsInitialize() const;

    // Play mode number, "_", division key: 1_0_7 for the MX division 7 of Multiplayer.
    static std::string GetDownloadableDivisionId(PlayMode playMode, std::string_view id);

    // Rebuilds both play modes from the catalogue holder.
    void Setup();
    // Null for play modes other than Multiplayer and SpecialVesk and for keys the mode lacks.
    std::shared_ptr<Division> FindDivisionByDisciplineId(PlayMode playMode,
                                                         std::string_view divisionIdByDiscipline) const;
    // Queues the missing bundles of the division and records the request; nothing for an unknown one.
    // Does not resume a paused queue (the card that calls it does).
    void Download(PlayMode playMode, std::string_view divisionIdByDiscipline);
    bool CheckDownloadableDivision(std::string_view downloadId) const;
    void RemoveDownlodableDivision(std::string_view downloadId);
    // Whether the discipline has a practice-only level in Multiplayer; None asks MX, FMX and SX.
    bool CheckEarlyAccess(LevelDisciplineMode discipline) const;

    void ProgressFreeze(const QueueItemsProgressFreeze& event);
    void OnLevelsJsonChanged(const LoadedLocalLevelJsonChanged& event);

    // IMenuLevelsLookup, for the scene loader.
    std::optional<GameLevel> FindFirstLevel(PlayMode playMode, std::string_view divisionIdByDisciplines) override;
    std::optional<KnownDivision> FindDivision(PlayMode playMode, std::string_view divisionIdByDisciplines) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool CheckEarlyAccessOf(int discipline) const;

    std::shared_ptr<LevelsPlayMode> _multiplayer;
    std::shared_ptr<LevelsPlayMode> _specialVesk;
    std::set<std::string, std::less<>> _downloadableDivisions;
    bool _listening = false;

    static inline engine::Ref<MenuLevels> _instance;
};

}  // namespace mx
