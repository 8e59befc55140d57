/*
 * Assembles the ad objects of a track scene and registers the readers that fill ad components from
 * prop templates. BuildTrackScene loads the shipped data, builds the factory with its parked
 * banners under one inactive root, and wakes that root once everything is attached. It then gives
 * the plain surfaces' factory its logos if it has none yet. RegisterComponentTypes is separate
 * from this: it builds nothing and only tells the component registry how to read each type's
 * fields.
 */
#include "src/rewards/inlevel/InLevelAdsInstall.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateFields.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sdk/InLevelAdPlacement.h"
#include "engine/sdk/SdkComponentTypes.h"
#include "src/content/Loader.h"
#include "src/race/TrackLevelInfo.h"
#include "src/rewards/inlevel/AdmixComponents.h"
#include "src/rewards/inlevel/AdmixRiderTarget.h"
#include "src/rewards/inlevel/AdsFactory.h"
#include "src/rewards/inlevel/InLevelAdsData.h"
#include "src/rewards/inlevel/OwnInLevelAds.h"
#include "src/rewards/inlevel/TVClip.h"

namespace mx {

namespace {

// Anything other than SX or FMX counts as MX, so the result is never None.
SceneTags TagOf(LevelDisciplineMode discipline) {
    switch (discipline) {
        case LevelDisciplineMode::SX:
            return SceneTags::SX;
        case LevelDisciplineMode::FMX:
            return SceneTags::FMX;
        default:
            return SceneTags::MX;
    }
}

// The banner's own surface: a 1 x 1 square facing the camera, sized by its placement.
std::shared_ptr<engine::Mesh> BannerQuad() {
    auto mesh = engine::Mesh::Create("AdmixBannerQuad");
    mesh->set_vertices({{-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}});
    mesh->set_normals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    mesh->set_uv({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    // Both triangles share the edge between corners 1 (top left) and 2 (bottom right) and wind the
    // same way, so the whole square faces one side, matching the normals. Reordering the vertices
    // means changing the normals, uv and indices with them.
    mesh->set_triangles({0, 1, 2, 2, 1, 3});
    mesh->RecalculateBounds();
    return mesh;
}

// Leaves out as it was when the template has no such field.
void ReadObject(const nlohmann::json& f, const char* key, engine::TemplateReadContext& ctx,
                engine::Ref<engine::GameObject>& out) {
    if (const nlohmann::json* v = engine::TemplateFields::Field(f, key)) out = ctx.ResolveObject(*v);
}

}  // namespace

void InLevelAdsInstall::BuildTrackScene() {
    const InLevelAdsData data = InLevelAdsData::LoadShipped();
    // Built asleep: the factory finds its banners' load trackers when it wakes.
    engine::GameObject* root = engine::GameObject::Create("AdmixFactory");
    root->SetActive(false);
    auto* factory = root->AddComponent<AdmixFactory>();
    factory->distanceRange = data.DistanceRange;
    // The scene's tag: the discipline of the series being loaded.
    if (Loader* loader = Loader::Instance(); loader != nullptr && loader->LoadingTrackLevel())
        factory->currentTag = TagOf(loader->LoadingTrackLevel()->Discipline());
    for (const InLevelAdsData::Fallback& f : data.Fallbacks) {
        // A board whose picture cannot be read is dropped together with its tags, so each entry in
        // admixFallbacks has a material.
        if (auto material = OwnInLevelAds::Picture(f.Name)) factory->admixFallbacks.push_back({material, f.Tags});
    }
    engine::GameObject* park = engine::GameObject::Create("AdmixParent");
    // Parented before it gets its component, so the component is added inside the sleeping tree;
    // the banners below follow the same order.
    park->transform()->SetParent(root->transform(), false);
    park->AddComponent<AdmixParent>();
    factory->admixParent = park->transform();
    // One mesh is shared by all the banners, and none is made when the data asks for no banners.
    const std::shared_ptr<engine::Mesh> quad = data.PrebakedBanners > 0 ? BannerQuad() : nullptr;
    for (int i = 0; i < data.PrebakedBanners; ++i) {
        engine::GameObject* banner = engine::GameObject::Create("AdmixBanner" + std::to_string(i));
        banner->transform()->SetParent(park->transform(), false);
        banner->AddComponent<engine::MeshFilter>()->set_sharedMesh(quad);
        banner->AddComponent<engine::MeshRenderer>();
        PrebakedAdmix prebaked;
        prebaked.adsType = AdmixAdsType::Banner;
        prebaked.admixBanner = banner->AddComponent<engine::InLevelBanner>();
        // The record's admixBannerOverlap stays unset here, because the factory looks the tracker
        // up on waking. The component therefore has to be on the banner before the root is
        // activated.
        banner->AddComponent<AdmixBannerOverlap>();
        factory->prebakedAdmixBanners.push_back(prebaked);
    }
    root->AddComponent<AdmixRiderTarget>();
    // Has to stay last among the steps on this root: range, tag, fallbacks, parking place and
    // banner records are all in place before the factory's Awake can run.
    root->SetActive(true);
    // The plain ad surfaces' logos, kept with their factory across scene loads.
    if (AdsFactory* plain = AdsFactory::Instance(); plain != nullptr && plain->adsLogo.empty()) {
        // Reached only while the list is empty, so a second track scene does not add the same
        // logos again. If no picture could be read, the list stays empty and the next scene tries
        // once more.
        for (const std::string& logo : data.Logos) {
            if (auto material = OwnInLevelAds::Picture(logo)) plain->adsLogo.push_back({material});
        }
    }
}

// Each reader passes the component's current value as the default, so a field absent from the
// template keeps the value set in the class.
void InLevelAdsInstall::RegisterComponentTypes() {
    using engine::TemplateFields;
    engine::RegisterSdkComponentTypes();
    engine::ComponentRegistry::Register<AdmixAdsRegistrator>(
        "AdmixAdsRegistrator", [](AdmixAdsRegistrator& c, const nlohmann::json& f, engine::TemplateReadContext& ctx) {
            AdmixPlacementSettings& s = c.settings;
            const int type = TemplateFields::Int(f, "adsType", static_cast<int>(s.adsType));
            // A number outside the enum is ignored rather than cast: 2 becomes Banner, while 3
            // leaves the type at None.
            if (type >= 0 && type <= static_cast<int>(AdmixAdsType::Banner))
                s.adsType = static_cast<AdmixAdsType>(type);
            s.offset = TemplateFields::Vec3(f, "offset", s.offset);
            s.adsScale = TemplateFields::Vec3(f, "adsScale", s.adsScale);
            s.adsRotate = TemplateFields::Vec3(f, "adsRotate", s.adsRotate);
            ReadObject(f, "placeholder", ctx, s.placeholder);
            s.isDistanceControl = TemplateFields::Bool(f, "isDistanceControl", s.isDistanceControl);
            s.isHidePlacement = TemplateFields::Bool(f, "isHidePlacement", s.isHidePlacement);
            s.isAdmixFormatFallback = TemplateFields::Bool(f, "isAdmixFormatFallback", s.isAdmixFormatFallback);
        });
    engine::ComponentRegistry::Register<TVService>(
        "TVService", [](TVService& c, const nlohmann::json& f, engine::TemplateReadContext& ctx) {
            ReadObject(f, "videoPlayer", ctx, c.videoPlayer);
            // The video is a reference to a component, whereas videoPlayer above is a whole
            // object, hence the different reader.
            TemplateFields::ReadComponent(f, "admixVideo", ctx, c.admixVideo);
            c.offsetAdmixVideo = TemplateFields::Vec3(f, "offsetAdmixVideo", c.offsetAdmixVideo);
            c.scaleAdmixVideo = TemplateFields::Vec3(f, "scaleAdmixVideo", c.scaleAdmixVideo);
        });
    // Registered without a reader, so no template fields are applied to it here.
    engine::ComponentRegistry::Register<TVClip>("TVClip");
    engine::ComponentRegistry::Register<AdsRegistrator>(
        "AdsRegistrator", [](AdsRegistrator& c, const nlohmann::json& f, engine::TemplateReadContext&) {
            const int type = TemplateFields::Int(f, "adsType", static_cast<int>(c.adsType));
            // Same guard as for the placements: only 0 to 2 are taken, and other numbers leave the
            // type unchanged.
            if (type >= 0 && type <= static_cast<int>(AdsType::BackTuffBlock)) c.adsType = static_cast<AdsType>(type);
        });
}

}  // namespace mx
