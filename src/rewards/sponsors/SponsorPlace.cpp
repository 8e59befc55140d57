/*
 * Shows one sponsor banner on a trackside surface: its logo, a back panel in one of its colours,
 * and a scale that fits the logo into a box. Start registers the place with SponsorshipPlaces, and
 * SetSponsorBanner then applies a banner in a fixed order of logo, back and size. The steps read
 * the place's own copy in _sponsor, so it is stored before they run.
 */
#include "src/rewards/sponsors/SponsorPlace.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "src/content/ExtConverter.h"
#include "src/rewards/sponsors/SponsorshipPlaces.h"

namespace mx {

namespace {
float On(const engine::Vector3& v, SponsorPlace::Axis axis) {
    return axis == SponsorPlace::Axis::X ? v.x : axis == SponsorPlace::Axis::Y ? v.y : v.z;
}
}  // namespace

void SponsorPlace::Awake() {
    // Without an assigned transform the logo's own one is scaled.
    if (_sizable.Get() == nullptr) {
        if (engine::MeshFilter* logo = _logo.Get()) _sizable = logo->transform();
    }
}

void SponsorPlace::Start() {
    if (_sponsor) {
        // SetSponsorBanner overwrites _sponsor, so it is given a separate copy instead of a
        // pointer into the member.
        const SponsorBanner own = *_sponsor;
        SetSponsorBanner(&own);
    }
    if (SponsorshipPlaces* places = SponsorshipPlaces::Instance()) {
        places->AddPlace(this);
    } else {
        engine::Debug::LogError("SponsorshipPlaces.Instance is null");
    }
    if (IsNotDebug) {
        // The box serves only as a measure; Resize reads its size without asking whether it is
        // enabled.
        if (engine::BoxCollider* box = _sizeBox.Get()) box->set_enabled(false);
    }
}

void SponsorPlace::Update() {
    // Outside debug mode a banner is applied only on request; in debug mode it is applied again
    // every frame, so changes to the box or the limits show at once.
    if (IsNotDebug || !_sponsor) return;
    const SponsorBanner current = *_sponsor;
    SetSponsorBanner(&current);
}

void SponsorPlace::SetSponsorBanner(const SponsorBanner* banner) {
    // A banner without a texture is ignored as a whole, and the place keeps what it showed before.
    if (banner == nullptr || !banner->Texture) return;
    _sponsor = *banner;
    SetLogo();
    PaintBack();
    if (_sizeBox.Get() != nullptr) Resize();
}

void SponsorPlace::SetLogo() {
    engine::MeshFilter* logo = _logo.Get();
    engine::MeshRenderer* renderer = logo ? logo->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    if (renderer == nullptr || !_sponsor || !_sponsor->Texture) return;
    const auto texture = _sponsor->Texture;
    SponsorshipPlaces::MaterialPropertyContainer.SetPropertyBlock(
        *renderer, _sponsor->Id, "SetLogo_" + texture->name(),
        [texture](engine::MaterialPropertyBlock& block) { block.SetTexture("_MainTex", texture); });
}

void SponsorPlace::PaintBack() {
    engine::MeshRenderer* back = _back.Get();
    if (back == nullptr || !_sponsor) return;
    // This advances the colour ring of the stored copy, so painting again without a new banner
    // uses the next colour.
    const engine::Color color = _sponsor->GetNextColor();
    SponsorshipPlaces::MaterialPropertyContainer.SetPropertyBlock(
        *back, _sponsor->Id, "PaintBack_" + ExtConverter::ColorToString(color),
        [color](engine::MaterialPropertyBlock& block) { block.SetColor("_Color", color); });
}

// Gives the largest uniform scale that fits both axes, capped at MaxSize. For a 4 x 2 box, a 2 x 1
// mesh and limits 1 and 0.5, the axes allow 4 / 2 = 2 and 2 / 0.5 = 4, so the result is 2 unless
// MaxSize is smaller. A larger limit makes the logo smaller.
float SponsorPlace::FitScale(float boxW, float boxH, float meshW, float meshH, float widthLimit, float heightLimit) {
    float scale = MaxSize;
    const float needW = meshW * widthLimit;
    const float needH = meshH * heightLimit;
    // A flat mesh or a zero limit leaves that axis unbounded instead of dividing by zero.
    if (needW > 0.0f) scale = std::min(scale, boxW / needW);
    if (needH > 0.0f) scale = std::min(scale, boxH / needH);
    return scale;
}

void SponsorPlace::Resize() {
    engine::BoxCollider* box = _sizeBox.Get();
    engine::MeshFilter* logo = _logo.Get();
    engine::Transform* sizable = _sizable.Get();
    if (box == nullptr || logo == nullptr || sizable == nullptr || !_sponsor || !logo->sharedMesh()) return;
    // The size comes from the mesh and not from the scaled transform, so repeated calls do not
    // compound the scale.
    const engine::Vector3 mesh = logo->sharedMesh()->bounds().size();
    const float scale = FitScale(On(box->size(), _widthAxis), On(box->size(), _heightAxis), On(mesh, _widthAxis),
                                 On(mesh, _heightAxis), _sponsor->WidthLimit, _sponsor->HeightLimit);
    sizable->set_localScale({scale, scale, scale});
}

}  // namespace mx
