#pragma once
// The sparks of a lootbox opening: each box effect's revealed content bursts a ring of golden sparks
// whenever it is shown (the sparks play on enable, and the content is shown afresh for each content of
// the box). The effect is one interface particle system dressed by its material applier.
namespace engine {
class Transform;
}

namespace mx {

class VFXMaterialApplier;

class LootboxRevealSparks {
public:
    static constexpr const char* ObjectName = "RevealSparks";

    // Under every box effect's content in the menu scene (inactive ones too).
    static void BuildMenu();
    // The sparks under `content`; their applier, which gives the particles their material at start.
    static VFXMaterialApplier* AddTo(engine::Transform& content);
};

}  // namespace mx
