/*
 * Turns one row of the practice tracks panel into a practice start. Setup builds a race series for
 * the level and binds the button; a click then either starts at once or shows a popup whose
 * buttons choose the practice type, and both routes end in StartPractice, which gives the match
 * flow its own copy of the series. The series also carries the way back, a callback into the
 * static ToMenu. Until Setup has run with a division there is no series, and a click does nothing.
 */
#include "src/levels/menus/UISetupPracticeTrackObject.h"

#include <algorithm>
#include <cctype>

#include "src/frame/Singleton.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/StandardPopup.h"
#include "src/frame/ui/TwinablePopup.h"
#include "src/levels/Division.h"
#include "src/levels/MenuLevels.h"
#include "src/levels/menus/DivisionCardRules.h"
#include "src/levels/menus/LevelMenus.h"
#include "src/race/TrackLevelInfo.h"

namespace mx {

namespace {

std::string Upper(std::string text) {
    // std::toupper is undefined for negative values, so each character goes through unsigned char
    // first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void UISetupPracticeTrackObject::Setup(PlayMode playMode, const std::shared_ptr<Division>& division,
                                       const GameLevel& level) {
    if (!division) return;
    _isEarlyAccess = level.IsOnlyPracticeAccess();
    if (_isEarlyAccess) {
        // Written only for practice-only levels; for the others the label keeps the text it has.
        if (engine::Text* play = _playText.Get()) play->set_text("ENTER");
    }
    if (engine::Text* name = _trackName.Get()) name->set_text(Upper(level.Name));
    if (engine::GameObject* radio = _radioButtons.Get()) radio->SetActive(false);
    const std::string key = division->IdByDisciplines();
    // The callback captures the mode and the key by value instead of this row, so it still works
    // after the panel and its rows are gone.
    _series = std::make_shared<TrackLevelInfo>(playMode, key, level, true, [playMode, key] { ToMenu(playMode, key); });
    if (engine::Button* start = _startButton.Get()) {
        // Setup may run again on the same row; without the clearing, one click would call
        // OnStartClick once per set-up.
        start->onClick.RemoveAllListeners();
        start->onClick.Add(engine::Delegate<void()>::Lambda(this, [this] { OnStartClick(); }));
    }
}

void UISetupPracticeTrackObject::OnStartClick() {
    if (!_series) return;
    if (_series->Discipline() == LevelDisciplineMode::FMX) {
        StartPractice(PracticeType::NoGhost);
        return;
    }
    auto* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    // The popup's buttons can be clicked after this row was destroyed, so the callbacks hold a Ref
    // and test it at the click.
    const engine::Ref<UISetupPracticeTrackObject> self(this);
    const auto startOn = [self](PracticeType type) {
        return [self, type](engine::Object* target) {
            engine::Button* button = nullptr;
            if (auto* go = dynamic_cast<engine::GameObject*>(target))
                button = go->GetComponentInChildren<engine::Button>(true);
            // The target may be an object with the button somewhere below it, or the button
            // itself.
            if (button == nullptr) button = dynamic_cast<engine::Button*>(target);
            if (button == nullptr) return;
            button->onClick.Add([self, type] {
                if (UISetupPracticeTrackObject* track = self.Get()) track->StartPractice(type);
            });
        };
    };
    StandardPopupData data;
    data.OptionalCallbacks.push_back(startOn(PracticeType::NoGhost));
    data.OptionalCallbacks.push_back(startOn(PracticeType::BestBike));
    const std::string name = Upper(_series->Level().Name);
    data.OptionalCallbacks.push_back([name](engine::Object* target) { DivisionCardRules::WriteText(target, name); });
    popups->ShowPopup(PopupInfo<StandardPopup>(popups->GetPopupByType(TwinablePopup::PracticeModePopup), false),
                      std::move(data));
}

bool UISetupPracticeTrackObject::StartPractice(PracticeType practiceType) {
    IMultiplayerReplaysLoader* flow = DivisionCardRules::MatchFlow();
    if (flow == nullptr || !_series) return false;
    // A fresh copy: a run that came back must not carry the last run's race counter.
    flow->StartPractice(std::make_shared<TrackLevelInfo>(*_series), practiceType);
    return true;
}

void UISetupPracticeTrackObject::ToMenu(PlayMode playMode, const std::string& divisionIdByDisciplines) {
    MenuLevels* levels = MenuLevels::Instance();
    LevelMenus* menus = LevelMenus::Instance();
    if (levels == nullptr || menus == nullptr) return;
    menus->OpenPracticeTracks(playMode, levels->FindDivisionByDisciplineId(playMode, divisionIdByDisciplines),
                              _isEarlyAccess);
}

}  // namespace mx
