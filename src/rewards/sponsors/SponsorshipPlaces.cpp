/*
 * Assigns sponsor banners to the surfaces registered for a track. AddPlace gives a surface the
 * default banner at once and restarts a 0.1 second wait, so a burst of registrations ends in one
 * SortPlaces run after the last of them. That run reads the banner cache and hands each group's
 * banners and surfaces to RecalculatePlaces. When a scene starts loading, the surface list and the
 * shared property blocks are cleared together.
 */
#include "src/rewards/sponsors/SponsorshipPlaces.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "src/content/JsonSaveLoad.h"
#include "src/content/Loader.h"
#include "src/content/PathKeys.h"
#include "src/rewards/sponsors/LoadedSponsorBanners.h"
#include "src/rewards/sponsors/SponsorPlace.h"

namespace mx {

// Reuses a stored block when material name, banner and action type all match; action runs only on
// a miss, on top of the properties the renderer already has. A stored block stays as it is until
// Clear, so action must give the same result for the same three keys.
void SponsorshipPlaces::UniqueMaterialPropertyContainer::SetPropertyBlock(
    engine::Renderer& renderer, int bannerId, const std::string& actionType,
    const std::function<void(engine::MaterialPropertyBlock&)>& action) {
    const auto material = renderer.sharedMaterial();
    const std::string materialName = material ? material->name() : std::string();
    for (const Entry& e : _entries) {
        if (e.Material == materialName && e.BannerId == bannerId && e.ActionType == actionType) {
            renderer.SetPropertyBlock(e.MaterialProperty);
            return;
        }
    }
    Entry entry{materialName, bannerId, actionType, {}};
    renderer.GetPropertyBlock(entry.MaterialProperty);
    action(entry.MaterialProperty);
    renderer.SetPropertyBlock(entry.MaterialProperty);
    _entries.push_back(std::move(entry));
}

// A default banner without a logo is still returned, after a warning; only a record that cannot be
// loaded gives nullopt.
std::optional<SponsorBanner> SponsorshipPlaces::LoadShippedDefault() {
    const std::string path = std::string(PathKeys::Folders::Sponsors) + "/default";
    std::optional<SponsorBanner> banner = JsonSaveLoad::LoadStreamingFileContainer<SponsorBanner>(path);
    if (!banner) {
        engine::Debug::LogWarning("Sponsors: no default banner in the shipped data (\"" + path +
                                  ".json\"); surfaces without a banner keep their own look");
        return std::nullopt;
    }
    banner->SetupColor();
    banner->SetCachedTexture();
    if (!banner->Texture) {
        engine::Debug::LogWarning("Sponsors: the default banner \"" + banner->Name.value_or("") +
                                  "\" has no logo; surfaces without a banner keep their own look");
    }
    return banner;
}

void SponsorshipPlaces::Awake() {
    // A banner that is already set is kept.
    if (!_defaultBanner) _defaultBanner = LoadShippedDefault();
}

void SponsorshipPlaces::OnEnable() {
    Loader::OnStartLoadScene.Add(this, &SponsorshipPlaces::ClearPlacesOnLoad);
}

void SponsorshipPlaces::OnDisable() {
    Loader::OnStartLoadScene.Remove(this, &SponsorshipPlaces::ClearPlacesOnLoad);
}

void SponsorshipPlaces::ClearPlacesOnLoad(std::string) {
    ClearPlaces();
}

void SponsorshipPlaces::AddPlace(SponsorPlace* place) {
    if (_recalculate) StopCoroutine(_recalculate);
    if (_defaultBanner) {
        const SponsorBanner banner = *_defaultBanner;
        place->SetSponsorBanner(&banner);
    }
    _places.emplace_back(place);
    _recalculate = StartCoroutine(SortPlaces());
}

void SponsorshipPlaces::ClearPlaces() {
    MaterialPropertyContainer.Clear();
    _places.clear();
}

const SponsorBanners& SponsorshipPlaces::GetCache() {
    _sponsorBannersCache = LoadedSponsorBanners::Instance()->SponsorBannersCache();
    return _sponsorBannersCache;
}

engine::Routine SponsorshipPlaces::SortPlaces() {
    co_await engine::WaitForSeconds(0.1f);
    // References that give null leave the list first, so the totals logged below count live
    // surfaces.
    std::erase_if(_places, [](const engine::Ref<SponsorPlace>& p) { return p.Get() == nullptr; });
    const SponsorBanners& cache = GetCache();
    std::size_t placed = 0;
    // The loop visits the group values 0 to 5; a group with a higher value would need a higher
    // bound.
    for (int g = 0; g <= 5; ++g) {
        const auto group = static_cast<SponsorGroup>(g);
        std::vector<SponsorBanner> banners;
        for (const SponsorBanner& b : cache.GetUpdated()) {
            // A banner without a texture is left out, so a group in which no banner has a logo
            // counts as empty.
            if (b.Group == group && b.Texture) banners.push_back(b);
        }
        std::vector<SponsorPlace*> places;
        for (const auto& ref : _places) {
            if (SponsorPlace* p = ref.Get(); p != nullptr && p->Group() == group) places.push_back(p);
        }
        RecalculatePlaces(banners, places);
        if (!banners.empty()) placed += places.size();
        // The insert stands last in the condition, so a group is marked as reported only when the
        // message is really logged.
        if (banners.empty() && !places.empty() && _reportedEmptyGroups.insert(group).second) {
            const bool shown = _defaultBanner && _defaultBanner->Texture;
            engine::Debug::Log(std::string("Sponsors: the catalogue has no banner for ") + ToString(group) + "; its " +
                               std::to_string(places.size()) + " surfaces keep " +
                               (shown ? "the default logo" : "their own look"));
        }
    }
    if (!_places.empty()) {
        engine::Debug::Log("Sponsors: " + std::to_string(placed) + " logos placed on the track's " +
                           std::to_string(_places.size()) + " sponsor surfaces");
    }
    _recalculate = {};
}

void SponsorshipPlaces::RecalculatePlaces(const std::vector<SponsorBanner>& banners,
                                          const std::vector<SponsorPlace*>& places) {
    const int b = static_cast<int>(banners.size());
    const int p = static_cast<int>(places.size());
    const int n = std::min(b, p);
    if (n == 0) return;
    const int even = p / n;
    long long sum = 0;
    for (const SponsorBanner& banner : banners) sum += banner.Percentage;
    std::vector<int> pool;
    for (int i = 0; i < b; ++i) {
        // The product is taken in 64 bits before the division rounds down. When all shares are 0,
        // each banner gets the even count instead.
        long long count = sum == 0 ? even : (static_cast<long long>(p) * banners[i].Percentage) / sum;
        // Every banner gets at least one entry and at most p. With 4 surfaces and shares 90 and
        // 10, 360 / 100 gives 3 and 40 / 100 gives 0, raised to 1.
        count = std::max<long long>(1, std::min<long long>(count, p));
        for (long long c = 0; c < count; ++c) pool.push_back(i);
    }
    for (int i = 0; i < static_cast<int>(pool.size()); ++i) {
        // A swap partner is drawn from position i onwards, so entries already placed are not moved
        // again.
        const int j = engine::Random::Range(i, static_cast<int>(pool.size()));
        std::swap(pool[i], pool[j]);
    }
    for (int i = 0; i < p; ++i) {
        // Rounding down can leave the pool short: 5 surfaces and three equal shares give one entry
        // each, so surfaces 3 and 4 take banners[0]. With more entries than surfaces, the shuffled
        // tail goes unused.
        const SponsorBanner& banner = i < static_cast<int>(pool.size()) ? banners[pool[i]] : banners[0];
        places[i]->SetSponsorBanner(&banner);
    }
}

}  // namespace mx
