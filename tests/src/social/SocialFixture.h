/*
 * Puts a test on top of the profile fixture with a device already authorized and its traffic
 * settled. SetUp and RestartSocial both end in StartSocial, which builds a run's social state and
 * assigns the raw pointers manager_, currencies_ and popups_ anew. clock_ is made once per
 * fixture, so a time set by a test carries over a restart.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/economy/IEconomyTuning.h"
#include "src/account/economy/IUtcClock.h"
#include "src/account/economy/SharedUtcClock.h"
#include "src/content/GameDictionaryManager.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/StandardPopupTemplates.h"
#include "src/social/SocialInstall.h"
#include "tests/src/account_profile/ProfileFixture.h"
#include "tests/support/ServiceNeighbours.h"

namespace mx::test {

// An authorized install on the local backend with the social popups' templates, the popup manager, the
// menu's currency accounts and a settable league clock. The rider setup counts as done.
class SocialFixture : public ProfileFixture {
protected:
    // Time stands still until a test assigns now, so a league deadline is reached by setting the
    // field, not by waiting.
    struct Clock final : IUtcClock {
        std::int64_t now = 1'800'000'000'000;
        std::int64_t NowMilliseconds() const override { return now; }
    };

    void SetUp() override {
        ProfileFixture::SetUp();
        StartSocial();
    }

    void TearDown() override {
        // Use is static, so without this the test's clock would stay selected for whatever runs
        // next.
        SharedUtcClock::Use(nullptr);
        ProfileFixture::TearDown();
    }

    // The run's social side after an authorization: templates, popups, currencies.
    void StartSocial() {
        SharedUtcClock::Use(clock_);
        SocialInstall::RegisterTemplates();
        StandardPopupTemplates::RegisterMissing();
        manager_ = WakeProfileManager();
        // A failed ASSERT leaves only StartSocial, before currencies_ and popups_ are assigned;
        // code that called RestartSocial would carry on with the old pointers.
        ASSERT_TRUE(AuthorizeDevice(manager_));
        ASSERT_TRUE(Settle());
        PrefsHelper::SetInt(PrefsKeys::IsRiderSetup, 1);
        RegisterNone<IEconomyTuning>();
        // The index is the rank's number, so the order matters: rank 3 is "Amateur", with the
        // values 1.15 and 300 from the loop below.
        static const char* const names[] = {"Squid",  "Rookie", "WeekendWarrior", "Amateur", "CGrade",
                                            "BGrade", "AGrade", "Privateer",      "Pro",     "WorldClass"};
        auto dictionary = std::make_shared<Data::GameDictionary>();
        for (int rank = 0; rank < 10; ++rank) {
            dictionary->RankInfo.push_back(
                {static_cast<Rank>(rank), nullptr, names[rank], {1.0f + 0.05f * rank, 100 * rank}});
        }
        GameDictionaryManager::Instance()->GameDictionary = dictionary;
        currencies_ = engine::GameObject::Create("CurrencyController")->AddComponent<CurrencyController>();
        popups_ = Singleton<PopupController>::Instance();
    }

    void RestartSocial() {
        Restart();
        StartSocial();
    }

    // Settles again while the replies start more transfers (a board's rows fetch their flags).
    bool Calm() {
        // Settle is tried up to ten times; false means that even the last try did not come to
        // rest.
        for (int i = 0; i < 10; ++i) {
            if (Settle()) return true;
        }
        return false;
    }

    // The dynamic_cast also accepts popups derived from T. The list keeps the order of
    // OpenedPopups and is empty when none match.
    template <class T>
    std::vector<T*> Open() const {
        std::vector<T*> found;
        for (IBasePopup* popup : popups_->OpenedPopups()) {
            if (auto* typed = dynamic_cast<T*>(popup)) found.push_back(typed);
        }
        return found;
    }

    std::shared_ptr<Clock> clock_ = std::make_shared<Clock>();
    ProfileManager* manager_ = nullptr;
    CurrencyController* currencies_ = nullptr;
    PopupController* popups_ = nullptr;
};

}  // namespace mx::test
