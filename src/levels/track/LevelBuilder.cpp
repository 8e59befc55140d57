/*
 * Turns a level bundle name and a background bundle name into placed scene objects. SetupDefault
 * or SetupSudden takes the names from the race series; Build or BuildAwait then runs
 * BuildTackSteproutine, which reads the templates, places the track and its props, the skybox, the
 * unique props and the background tiles, and announces the end. The _building flag covers that
 * whole routine and makes later requests join it. The track goes first because it is the parent of
 * its props.
 */
#include "src/levels/track/LevelBuilder.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Waits.h"
#include "src/content/FakeLoadedScreen.h"
#include "src/content/GameDictionaryManager.h"
#include "src/content/Loader.h"
#include "src/levels/LevelManager.h"
#include "src/levels/MenuLevels.h"
#include "src/levels/track/ILevelBuildReceiver.h"
#include "src/levels/track/ILevelMusic.h"
#include "src/race/TrackLevelInfo.h"
#include "src/riding/RidingLayers.h"

namespace mx {

namespace {

// The race series the scene loader carries; none outside a race (a debug scene, a test).
const TrackLevelInfo* Series() {
    // The result is a borrowed raw pointer, so callers use it within one plain function and do not
    // hold it across a co_await.
    const Loader* loader = engine::Object::FindObjectOfType<Loader>(true);
    return loader != nullptr ? loader->LoadingTrackLevel().get() : nullptr;
}

std::shared_ptr<Division> SeriesDivision(const TrackLevelInfo& series) {
    if (!series.DivisionIdByDisciplines()) return nullptr;
    MenuLevels* menus = MenuLevels::Instance();
    return menus != nullptr ? menus->FindDivisionByDisciplineId(series.PlayMode(), *series.DivisionIdByDisciplines())
                            : nullptr;
}

}  // namespace

void LevelBuilder::Awake() {
    if (_autoStart) SetupDefault();
}

void LevelBuilder::Start() {
    if (_autoStart) Build();
}

void LevelBuilder::SetupDefault() {
    const TrackLevelInfo* series = Series();
    if (series == nullptr) return;
    _levelBundleName = series->Level().BundleName;
    const std::shared_ptr<Division> division = SeriesDivision(*series);
    // The level bundle name is already set here, so without a division only the background keeps
    // the name it had.
    if (!division) return;
    const std::vector<std::string> backs = division->GetBackBundles();
    // The draw is an index into the list, so an empty list is skipped and the background name
    // stays.
    if (!backs.empty())
        _backBundleName = backs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(backs.size())))];
}

void LevelBuilder::SetupSudden() {
    const TrackLevelInfo* series = Series();
    // Both names change together or not at all. LevelBuilderController reads an empty level bundle
    // name as having no sudden-death level to build.
    if (series == nullptr || !series->DivisionIdByDisciplines() || !series->SuddenDeathLevel()) return;
    _levelBundleName = series->SuddenDeathLevel()->BundleName;
    _backBundleName = series->SuddenDeathLevel()->BackgroundBundle;
}

void LevelBuilder::Build() {
    if (_building) return;  // the running build already places everything
    StartCoroutine(BuildTackSteproutine(false));
}

engine::Routine LevelBuilder::BuildAwait(bool sudden) {
    co_await BuildTackSteproutine(sudden);
}

void LevelBuilder::SetActive(bool value) {
    // The skybox is created without a parent, so this switch does not reach it.
    if (engine::Transform* t = _trackParent.Get()) t->gameObject()->SetActive(value);
    if (engine::Transform* t = _backParent.Get()) t->gameObject()->SetActive(value);
}

void LevelBuilder::SetLevelMusic() {
    const GameDictionaryManager* manager = engine::Object::FindObjectOfType<GameDictionaryManager>(true);
    if (manager == nullptr || !manager->GameDictionary) return;
    // The background bundle name is the lookup key, so it must be chosen before this call.
    const Data::LevelContent* content = manager->GameDictionary->GetLevelContentByBackgroundName(_backBundleName);
    ILevelMusic* music = ILevelMusic::Current();
    if (content == nullptr || music == nullptr) return;
    music->SetMusicList(content->PlaylistName);
    if (content->AmbianceSound) music->StartAmbianceSound(*content->AmbianceSound);
}

int LevelBuilder::BackTileCount(std::optional<float> trackLength, float tileLength) {
    // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
    if (!(tileLength > 0.0f)) return 0;
    const float length = trackLength.value_or(kDefaultTrackLength);
    // A track of 95 with tiles of 30 gives ceil(3.17) + 1 = 5 tiles; one of exactly 90 gives 3 + 1
    // = 4.
    return static_cast<int>(std::ceil(length / tileLength)) + 1;
}

void LevelBuilder::SetPropsValues(const PropsItem& entry, engine::GameObject& placed) {
    placed.transform()->set_localPosition(entry.Position.ToPosition());
    placed.transform()->set_localRotation(entry.Rotation.ToRotation());
}

engine::GameObject* LevelBuilder::InstantiateProps(const PropsItem& entry, const engine::Template& tpl,
                                                   engine::Transform* parent) {
    engine::GameObject* placed = engine::Object::Instantiate(tpl, parent);
    if (placed != nullptr) SetPropsValues(entry, *placed);
    return placed;
}

engine::GameObject* LevelBuilder::InstantiateTrack(const std::optional<TrackItem>& entry,
                                                   const std::shared_ptr<engine::Template>& tpl,
                                                   engine::Transform* parent) {
    if (!entry || !tpl) return nullptr;
    return InstantiateProps(*entry, *tpl, parent);
}

engine::GameObject* LevelBuilder::InstantiateBack(const BackItem& item, const engine::Template& tpl,
                                                  engine::Transform* parent, int index) {
    engine::GameObject* tile = InstantiateProps(item, tpl, parent);
    if (tile != nullptr) {
        engine::Transform* t = tile->transform();
        // Shifts the tile from the position InstantiateProps has just set: with X = -20 and Length
        // = 50, tile 0 stays at -20 and tile 2 lands at 80.
        t->set_localPosition(t->localPosition() + engine::Vector3(item.Length * static_cast<float>(index), 0.0f, 0.0f));
    }
    return tile;
}

engine::GameObject* LevelBuilder::InstantiateSkyBox(const std::shared_ptr<engine::Template>& tpl) {
    if (!tpl) return nullptr;
    engine::GameObject* sky = engine::Object::Instantiate(*tpl);
    if (sky != nullptr) sky->transform()->set_position(engine::Vector3(0.0f));
    return sky;
}

void LevelBuilder::PlaceSpawnPoint() const {
    LevelManager* level = LevelManager::Instance();
    engine::GameObject* mouldset = level != nullptr ? level->PlayerMouldset.Get() : nullptr;
    engine::GameObject* track = _placedTrack.Get();
    engine::Transform* start = track != nullptr ? track->transform()->Find("StartTrack") : nullptr;
    if (mouldset == nullptr || start == nullptr) return;
    const engine::Vector3 at = start->position();
    const engine::Vector3 was = mouldset->transform()->position();
    // With the start at (3, 1, 0) and the old z at 2, the spawn point moves to (3, 1.05, 2).
    mouldset->transform()->set_position({at.x, at.y + kSpawnHeight, was.z});
}

std::string LevelBuilder::SkyboxName() const {
    const TrackLevelInfo* series = Series();
    if (series == nullptr) return {};
    const std::shared_ptr<Division> division = SeriesDivision(*series);
    return division ? division->SkyboxBundle() : std::string();
}

// The list is taken by value because the routine outlives the caller's statement; placed is a
// reference, so its vector must last until the routine ends.
engine::Routine LevelBuilder::PlaceProps(std::vector<PropsUnpacker::Placement> props, engine::Transform* parent,
                                         std::vector<engine::Ref<engine::GameObject>>& placed) {
    // The parent is asked for again on each pass, so no raw pointer is kept across frames.
    engine::Ref<engine::Transform> keep(parent);
    for (const PropsUnpacker::Placement& p : props) {
        if (engine::GameObject* copy = InstantiateProps(p.first, *p.second, keep.Get())) placed.emplace_back(copy);
        co_await engine::NextFrame{};
    }
}

engine::Routine LevelBuilder::BuildTackSteproutine(bool sudden) {
    // A joining call's sudden argument has no effect: the running build keeps its own.
    if (_building) {
        // Joins the running build: a second one would place every object twice.
        co_await engine::WaitWhile([this] { return _building; });
        co_return;
    }
    // Set before the first wait, so a request that arrives during the start delay already joins.
    _building = true;
    // From here the records of the previous build are cleared; nothing in this routine destroys
    // the objects themselves.
    _placedTrack.Reset();
    _placedSkyBox.Reset();
    _placedProps.clear();
    _placedUnique.clear();
    _placedTiles.clear();
    co_await engine::WaitForSeconds(kStartDelay);

    // Every bundle read in this one frame; the opener gives its bundles back before anything is placed.
    PropsUnpacker::Track track;
    PropsUnpacker::Back back;
    std::vector<PropsUnpacker::Placement> trackProps, uniqueProps;
    std::shared_ptr<engine::Template> skybox;
    {
        BundleUnpacker opener;
        track = _propsUnpacker.GetTrack(opener, _levelBundleName);
        if (track.items) trackProps = _propsUnpacker.GetProps(opener, track.items->Props);
        back = _propsUnpacker.GetBack(opener, _backBundleName);
        SetLevelMusic();
        if (auto unique = _propsUnpacker.GetUnique(opener, _backBundleName))
            uniqueProps = _propsUnpacker.GetProps(opener, unique->Props);
        skybox = _propsUnpacker.GetSkyBox(opener, SkyboxName());
        opener.Dispose();
    }
    co_await engine::WaitForEndOfFrame{};

    if (track.items) {
        // The track's ground is on the riding layers: their names and pairs before it is placed.
        RidingLayers::Install();
        engine::GameObject* placed = InstantiateTrack(track.items->Track, track.tpl, _trackParent.Get());
        _placedTrack = placed;
        co_await engine::WaitForEndOfFrame{};
        // Prop positions are local to the track object, so without a placed track its props are
        // skipped.
        if (placed != nullptr) co_await PlaceProps(std::move(trackProps), placed->transform(), _placedProps);
        // Done before any tile is placed, so all tiles get the same adjustment. The override keeps
        // Length, so the tile count does not change.
        if (track.items->BackOverride && back.item) back.item = track.items->BackOverride->Override(*back.item);
    }
    _placedSkyBox = InstantiateSkyBox(skybox);
    co_await PlaceProps(std::move(uniqueProps), _backParent.Get(), _placedUnique);
    co_await engine::WaitForEndOfFrame{};

    if (back.item && back.tpl) {
        // Stays empty without a track entry, and BackTileCount then uses its default of 10.
        std::optional<float> length;
        if (track.items && track.items->Track) length = track.items->Track->Length;
        const int count = BackTileCount(length, back.item->Length);
        for (int i = 0; i < count; ++i) {
            if (engine::GameObject* tile = InstantiateBack(*back.item, *back.tpl, _backParent.Get(), i))
                _placedTiles.emplace_back(tile);
            co_await engine::NextFrame{};
        }
    }

    // After a sudden-death build, LevelBuilderController places the spawn point itself once that
    // track is shown, then runs its callback.
    if (!sudden) {
        PlaceSpawnPoint();
        if (ILevelBuildReceiver* manager = ILevelBuildReceiver::Current()) manager->OnLevelBuildComlete();
    }
    BuildLevelComplete.Invoke();

    // _building stays set during this wait, so BuildAwait returns about five seconds after
    // BuildLevelComplete is raised.
    co_await engine::WaitForSeconds(kCoverCheckDelay);
    FakeLoadedScreen* cover = FakeLoadedScreen::Instance();
    const ILevelBuildReceiver* manager = ILevelBuildReceiver::Current();
    // Lifts a cover that is still up; with no level manager registered, or a disabled one, it
    // stays.
    if (cover != nullptr && cover->IsActive() && manager != nullptr && !manager->IsDisabled()) cover->SetActive(false);
    // Cleared last, as this releases the requests waiting in the join branch above.
    _building = false;
}

}  // namespace mx
