// Interface particles: a burst at play and a rate through the cycle, the cap, lives that end, a loop
// that bursts again, the same effect from the same seed without touching the game's random state,
// and the unscaled clock while the game is paused.
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/UIParticleSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

struct UIParticles : UiFixture {
    UIParticleSystem* Make(bool playOnEnable = false) {
        RectTransform* r = Box("Sparks", root, {0, 0}, {0, 0});
        r->gameObject()->SetActive(false);
        auto* p = r->gameObject()->AddComponent<UIParticleSystem>();
        p->playOnEnable = playOnEnable;
        p->burstCount = 5;
        p->emissionRate = 10.0f;
        p->duration = 1.0f;
        p->lifetime = 0.5f;
        p->maxParticles = 100;
        r->gameObject()->SetActive(true);
        return p;
    }
};

TEST_F(UIParticles, ABurstThenTheRateThroughOneCycleEachLivingItsLifeWithinTheCap) {
    UIParticleSystem* p = Make(true);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 5) << "the burst comes at once";
    p->Simulate(0.3f);
    EXPECT_EQ(p->particleCount(), 8);
    p->Simulate(0.3f);  // the burst's life is over
    EXPECT_EQ(p->particleCount(), 6);
    p->Simulate(0.5f);  // the cycle ends with the last of the rate
    EXPECT_FALSE(p->isPlaying());
    const int left = p->particleCount();
    EXPECT_GT(left, 0);
    p->Simulate(0.6f);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isAlive());
    // A cap holds whatever is asked.
    p->maxParticles = 3;
    p->Play();
    p->Emit(10);
    EXPECT_EQ(p->particleCount(), 3);
    // They shrink and fade: at half a life, half the colour's alpha.
    p->Stop(true);
    p->endSizeFactor = 0.0f;
    p->Emit(1);
    const float size = p->particles()[0].startSize;
    p->Simulate(0.25f);
    EXPECT_NEAR(p->particles()[0].size, size * 0.5f, 1e-4f);
    EXPECT_NEAR(p->particles()[0].color.a, 0.5f, 1e-4f);
}

TEST_F(UIParticles, ALoopBurstsAgainEachCycleAndTheSameSeedReplaysTheSameParticles) {
    UIParticleSystem* p = Make();
    EXPECT_FALSE(p->isPlaying()) << "no play on enable asked";
    p->loop = true;
    p->emissionRate = 0.0f;
    p->lifetime = 5.0f;
    Random::InitState(42);
    const Random::State before = Random::state();
    p->Play();
    const std::vector<UIParticle> first = p->particles();
    p->Simulate(1.0f);
    EXPECT_EQ(p->particleCount(), 10);
    EXPECT_TRUE(p->isPlaying());
    p->Stop(true);
    p->Play();
    ASSERT_EQ(p->particles().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(p->particles()[i].velocity, first[i].velocity);
        EXPECT_EQ(p->particles()[i].startSize, first[i].startSize);
    }
    EXPECT_EQ(Random::state(), before) << "the game's random state is untouched";
}

TEST_F(UIParticles, OnTheUnscaledClockTheyMoveWhileTheGameIsPaused) {
    UIParticleSystem* p = Make(true);
    p->startSpeed = {100.0f, 100.0f};
    p->Stop(true);
    p->Emit(1);
    Time::set_timeScale(0.0f);
    rt->Step();
    EXPECT_EQ(p->particles()[0].position, Vector2(0.0f)) << "the game clock stands";
    p->useUnscaledTime = true;
    rt->Step();
    EXPECT_GT(glm::length(p->particles()[0].position), 0.0f);
    Time::set_timeScale(1.0f);
}

}  // namespace
}  // namespace uitest
