#pragma once

#include <optional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/rewards/sponsors/SponsorBanner.h"

namespace engine {
class BoxCollider;
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace mx {

// A trackside surface for a sponsor logo: shows its banner's logo, paints its back panel with the
// banner's next back colour and scales the logo to fit its size box.
class SponsorPlace : public engine::MonoBehaviour {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };
    static constexpr float MaxSize = 10000.0f;

    SponsorPlace() = default;
    SponsorPlace(const SponsorPlace&) = default;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetSponsorBanner(const SponsorBanner* banner);
    void SetLogo();
    void PaintBack();
    void Resize();
    SponsorGroup Group() const { return _group; }
    const std::optional<SponsorBanner>& Sponsor() const { return _sponsor; }
    // The logo scale that fits the box: min(10000, w / needW, h / needH).
    static float FitScale(float boxW, float boxH, float meshW, float meshH, float widthLimit, float heightLimit);

    engine::Ref<engine::BoxCollider> _sizeBox;
    engine::Ref<engine::Transform> _sizable;
    engine::Ref<engine::MeshFilter> _logo;
    engine::Ref<engine::MeshRenderer> _back;
    SponsorGroup _group = SponsorGroup::SoftCubeHorizontal;
    std::optional<SponsorBanner> _sponsor;
    Axis _widthAxis = Axis::Y;
    Axis _heightAxis = Axis::Z;
    bool IsNotDebug = true;
};

}  // namespace mx
