#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "src/frame/Singleton.h"
#include "src/rewards/sponsors/SponsorBanners.h"

namespace engine {
class Renderer;
}

namespace mx {

class SponsorPlace;

// The loaded track's sponsor surfaces: each registration restarts a short wait, then the keeper's
// cached banners are spread over the surfaces of each group by their shares, shuffled. A group the
// catalogue has no banner for keeps the default banner: the game's own, shipped as
// "sponsors/default.json" with its logo, unless the scene set another.
class SponsorshipPlaces : public Singleton<SponsorshipPlaces> {
public:
    // Property blocks shared by surfaces with the same material, banner and action.
    class UniqueMaterialPropertyContainer {
    public:
        void SetPropertyBlock(engine::Renderer& renderer, int bannerId, const std::string& actionType,
                              const std::function<void(engine::MaterialPropertyBlock&)>& action);
        void Clear() { _entries.clear(); }
        std::size_t Count() const { return _entries.size(); }

    private:
        struct Entry {
            std::string Material;
            int BannerId = 0;
            std::string ActionType;
            engine::MaterialPropertyBlock MaterialProperty;
        };
        std::vector<Entry> _entries;
    };

    SponsorshipPlaces() = default;
    SponsorshipPlaces(const SponsorshipPlaces&) = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void AddPlace(SponsorPlace* place);
    void ClearPlaces();
    const SponsorBanners& GetCache();
    static void RecalculatePlaces(const std::vector<SponsorBanner>& banners, const std::vector<SponsorPlace*>& places);
    // The shipped default banner with its colours and logo; none when the shipped data has no such record.
    static std::optional<SponsorBanner> LoadShippedDefault();

    static inline UniqueMaterialPropertyContainer MaterialPropertyContainer;
    std::optional<SponsorBanner> _defaultBanner;

private:
    void ClearPlacesOnLoad(std::string scene);
    engine::Routine SortPlaces();
    std::vector<engine::Ref<SponsorPlace>> _places;
    engine::Coroutine _recalculate;
    SponsorBanners _sponsorBannersCache;
    // The groups already reported as having surfaces but no banner: each is logged once a run.
    std::set<SponsorGroup> _reportedEmptyGroups;
};

}  // namespace mx
