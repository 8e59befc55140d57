// The menu's effects as the root places them: every lootbox effect's revealed content carries its
// sparks, dressed by their material applier.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIParticleSystem.h"
#include "src/presentation/effects/LootboxRevealSparks.h"
#include "src/presentation/effects/VFXMaterialApplier.h"
#include "src/rewards/opening/Loot_Box_FX.h"
#include "tests/app/root/RootFixture.h"

namespace mx::test {
namespace {

// Brings the root up to the menu, then goes from each lootbox effect to its content root and on to
// the sparks child, whose components are checked.
class MenuEffects : public RootFixture {};

TEST_F(MenuEffects, EveryLootboxContentBurstsItsOwnSparks) {
    RunToTheMenu();
    const auto effects = engine::Object::FindObjectsOfType<Loot_Box_FX>(true);
    // An empty list would skip the loop below and let the test pass with nothing checked.
    ASSERT_FALSE(effects.empty());
    for (const Loot_Box_FX* fx : effects) {
        engine::Transform* content = fx->ContentRootObject.Get();
        ASSERT_NE(content, nullptr);
        // The search starts at this effect's own content, so sparks hung elsewhere don't count.
        const engine::Transform* sparks = content->Find(LootboxRevealSparks::ObjectName);
        // Fatal, since the pointer is dereferenced next; the name tells which effect failed.
        ASSERT_NE(sparks, nullptr) << fx->gameObject()->name();
        EXPECT_NE(sparks->gameObject()->GetComponent<engine::UIParticleSystem>(), nullptr);
        const auto* applier = sparks->gameObject()->GetComponent<VFXMaterialApplier>();
        ASSERT_NE(applier, nullptr);
        EXPECT_NE(applier->newMaterial, nullptr);
    }
}

}  // namespace
}  // namespace mx::test
