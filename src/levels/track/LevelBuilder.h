#pragma once
// Builds a track scene from downloaded bundles: the level bundle's track object and its props, the
// background bundle's tiles and unique props, and the division's skybox. The bundles are read in one
// frame through one opener and released before anything is placed; placing is spread over frames
// (one prop or one tile per frame) so the loading cover stays responsive. One build at a time: a
// request while a build runs joins it instead of placing everything a second time.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/levels/track/PropsUnpacker.h"

namespace engine {
class Transform;
}

namespace mx {

class LevelBuilder : public engine::MonoBehaviour {
public:
    LevelBuilder() = default;
    LevelBuilder(const LevelBuilder&) = default;

    // Length covered by tiles when the level has no track list or no track.
    static constexpr float kDefaultTrackLength = 10.0f;
    static constexpr float kStartDelay = 2.0f;
    static constexpr float kCoverCheckDelay = 5.0f;
    // The rider's spawn point stands this far above the track's start, so the wheels settle onto it.
    static constexpr float kSpawnHeight = 0.05f;

    engine::Ref<engine::Transform> _trackParent;
    engine::Ref<engine::Transform> _backParent;
    std::string _levelBundleName;
    std::string _backBundleName;
    // On: the builder picks its bundles when it wakes and builds at start by itself.
    bool _autoStart = true;
    PropsUnpacker _propsUnpacker;
    engine::Event<> BuildLevelComplete;

    // The bundles of the race series' regular level: its level bundle and one of its division's
    // backgrounds drawn at random. Without a series the names set in the scene stay.
    void SetupDefault();
    // The sudden-death level's bundle and background, when the series has one.
    void SetupSudden();

    void Build();
    // Starts a build (or joins the running one) and waits until it has ended.
    engine::Routine BuildAwait(bool sudden = false);
    engine::Routine BuildTackSteproutine(bool sudden);
    bool IsBuilding() const { return _building; }

    // Shows or hides the objects under both parents.
    void SetActive(bool value);
    void SetLevelMusic();

    // How many background tiles cover a track: ceil(track length / tile length) + 1, the track length
    // being kDefaultTrackLength without one; 0 for a tile length that is not positive.
    static int BackTileCount(std::optional<float> trackLength, float tileLength);

    // Puts the level manager's spawn point on the start of the track this builder placed (x and y;
    // its z stays, as an FMX scene moves it off the lane).
    void PlaceSpawnPoint() const;

    // Placing steps.
    static void SetPropsValues(const PropsItem& entry, engine::GameObject& placed);
    static engine::GameObject* InstantiateProps(const PropsItem& entry, const engine::Template& tpl,
                                                engine::Transform* parent);
    static engine::GameObject* InstantiateTrack(const std::optional<TrackItem>& entry,
                                                const std::shared_ptr<engine::Template>& tpl,
                                                engine::Transform* parent);
    static engine::GameObject* InstantiateBack(const BackItem& item, const engine::Template& tpl,
                                               engine::Transform* parent, int index);
    static engine::GameObject* InstantiateSkyBox(const std::shared_ptr<engine::Template>& tpl);

    // What the last build placed, for the scene and its checks.
    engine::GameObject* PlacedTrack() const { return _placedTrack.Get(); }
    const std::vector<engine::Ref<engine::GameObject>>& PlacedProps() const { return _placedProps; }
    const std::vector<engine::Ref<engine::GameObject>>& PlacedUnique() const { return _placedUnique; }
    const std::vector<engine::Ref<engine::GameObject>>& PlacedTiles() const { return _placedTiles; }
    engine::GameObject* PlacedSkyBox() const { return _placedSkyBox.Get(); }

    void Awake() override;
    void Start() override;

private:
    engine::Routine PlaceProps(std::vector<PropsUnpacker::Placement> props, engine::Transform* parent,
                               std::vector<engine::Ref<engine::GameObject>>& placed);
    std::string SkyboxName() const;

    bool _building = false;
    engine::Ref<engine::GameObject> _placedTrack;
    engine::Ref<engine::GameObject> _placedSkyBox;
    std::vector<engine::Ref<engine::GameObject>> _placedProps;
    std::vector<engine::Ref<engine::GameObject>> _placedUnique;
    std::vector<engine::Ref<engine::GameObject>> _placedTiles;
};

}  // namespace mx
