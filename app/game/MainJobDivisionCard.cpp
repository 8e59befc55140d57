/*
 * Enters the first MX division's first track by pressing the same buttons a player would. Entering
 * opens the divisions panel and leaves a helper component behind, which looks at the card again on
 * each frame, waits for its track button, gets missing bundles downloaded and finally presses the
 * track. The helper destroys its own object on success and on failure alike. A failure is kept in
 * a static flag, which the run can poll after the helper is gone.
 */
#include "app/game/MainJobDivisionCard.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/frame/ui/StandardPopup.h"
#include "src/levels/menus/LevelMenus.h"
#include "src/levels/menus/UIDivisionsBuilder.h"
#include "src/levels/menus/UISetupDivisionObject.h"

namespace mx::app {

namespace {

// How long the division's download may take, in game seconds.
constexpr float kDownloadLimit = 30.0f;

// Static, so it outlives the tapper's object; it stays raised until Reset.
bool& FailedFlag() {
    static bool failed = false;
    return failed;
}

// Drives the first MX division's card frame by frame, as a player's taps would.
class CardTapper final : public engine::MonoBehaviour {
public:
    void Update() override {
        UISetupDivisionObject* card = Card();
        if (card == nullptr) return Fail("the MX divisions panel has no card");
        engine::Button* track =
            card->_courses.empty() ? nullptr : card->_courses.front()->GetComponent<engine::Button>();
        if (track == nullptr) return Fail("the first division's card has no track button");
        if (!track->isActiveAndEnabled()) return;  // the panel is still coming in
        if (card->_isDownload) return Download(*card);
        const engine::Text* label = track->gameObject()->GetComponentInChildren<engine::Text>(true);
        const std::string name = label != nullptr ? label->text() : std::string("?");
        engine::Debug::Log("Match: entering " + name + " of division " + card->_divisionIdByDisciplines +
                           " through its card");
        // Cleared first, so that the value read after the press can only come from this press. The
        // card has to record its answer before Press returns; if it records none, the check below
        // fails and logs -1.
        card->_lastEntry.reset();
        track->Press();
        if (card->_lastEntry != IMultiplayerReplaysLoader::Entry::Started) {
            return Fail("the card's match did not start (" +
                        std::to_string(card->_lastEntry ? static_cast<int>(*card->_lastEntry) : -1) + ")");
        }
        engine::Object::Destroy(gameObject());
    }

private:
    // Looked up afresh on each frame rather than stored. Null covers a missing menu, a missing
    // panel, and a panel whose first entry is absent or gone.
    UISetupDivisionObject* Card() const {
        LevelMenus* menus = LevelMenus::Instance();
        UIDivisionsBuilder* panel = menus != nullptr ? menus->RaceDivisions.Get() : nullptr;
        if (panel == nullptr || panel->_instances.empty() || panel->_instances.front().Get() == nullptr) return nullptr;
        return panel->_instances.front()->GetComponent<UISetupDivisionObject>();
    }

    // Runs on each frame while the card still reports a download. The first call presses through
    // the dialog, later ones just watch the time; once the card drops its download mark, Update
    // goes on to the track button by itself.
    void Download(UISetupDivisionObject& card) {
        if (!asked_) {
            if (engine::Button* entry = card._entryFeeButton.Get()) entry->Press();
            // The dialog is searched for in the same frame as the press, so it must open at once;
            // there is no second try.
            StandardPopup* dialog = engine::Object::FindObjectOfType<StandardPopup>();
            engine::Button* yes = dialog != nullptr ? dialog->yesButton() : nullptr;
            if (yes == nullptr) return Fail("the division's download dialog did not open");
            engine::Debug::Log("Division " + card._divisionIdByDisciplines + ": downloading its bundles (" +
                               std::to_string(card._bundlesSize) + " MB)");
            yes->Press();
            asked_ = true;
            askedAt_ = engine::Time::time();
            return;
        }
        // Asked at 12 s, this gives up on the first frame past 42 s.
        if (engine::Time::time() - askedAt_ > kDownloadLimit) Fail("the division's bundles did not arrive");
    }

    // Destroying the object ends the attempt, so callers return right after this.
    void Fail(const std::string& why) {
        engine::Debug::LogError("Match: " + why);
        FailedFlag() = true;
        engine::Object::Destroy(gameObject());
    }

    bool asked_ = false;
    float askedAt_ = 0.0f;
};

}  // namespace

// A false return raises the failure flag too, so Failed() agrees with it.
bool MainJobDivisionCard::Enter() {
    LevelMenus* menus = LevelMenus::Instance();
    if (menus == nullptr) {
        engine::Debug::LogError("Match: the menu has no level panels");
        FailedFlag() = true;
        return false;
    }
    // The panel opens before the tapper exists, because a tapper that finds no card on an update
    // gives up.
    menus->OpenDivisions(LevelDisciplineMode::MX);
    engine::GameObject::Create("MainJobCardTapper")->AddComponent<CardTapper>();
    return true;
}

bool MainJobDivisionCard::Failed() {
    return FailedFlag();
}

// Lowers the flag only; a tapper still at work is not stopped.
void MainJobDivisionCard::Reset() {
    FailedFlag() = false;
}

}  // namespace mx::app
