#pragma once
// The final results panel's timed sequence: the columns filled at once, then coins (1 s), winner (1 s),
// the coins counted (4.5 s), trophies (4.5 s), the trophies counted (6 s), the spin button (7.2 s), the
// leaderboard and home buttons (7.5 s). After a loss the win-dependent objects are mirrored.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "src/race/results/ResultRiderPanel.h"
#include "src/race/results/RiderResultData.h"

namespace mx {

class ResultPanelTwinnableActions : public engine::MonoBehaviour {
public:
    ResultPanelTwinnableActions();
    ResultPanelTwinnableActions(const ResultPanelTwinnableActions&) = default;

    engine::Ref<engine::GameObject> _centerObject;
    engine::Ref<engine::Text> _centerText;
    engine::Ref<engine::GameObject> _leaderboardButton;
    engine::Ref<engine::GameObject> _leaveButton;
    engine::Ref<engine::GameObject> _bottomLight;
    engine::Ref<engine::GameObject> _rankIconLeft;
    engine::Ref<engine::GameObject> _rankIconRight;
    engine::Ref<engine::Animator> _SpinButtonAnimator, _CoinsAnimator, _TrophiesAnimator, _middleThingsAnimator,
        _leftAvatarResultAnimator, _rightAvatarResultAnimator, _leaderboardBtnAnimator, _homeBtnAnimator;
    std::vector<engine::Ref<engine::GameObject>> _AllWinDependies;

    bool _isPlayerWon = false;
    std::vector<engine::Ref<ResultRiderPanel>> _resultRiderPanels;
    std::vector<RiderResultData> _ridersData;

    void ShowPanel(bool isPlayerWon, const std::vector<engine::Ref<ResultRiderPanel>>& panels,
                   const std::vector<RiderResultData>& ridersData);
    void AllToDefaults();

    void ShowCoins();
    void ShowWinner();
    void ShowCoinsAccrual();
    void ShowTrophies();
    void ShowTrophiesAccrual();
    void ShowSpinButtonNew();
    void ShowLeaderboardBtn();
    void ShowHomeBtn();

private:
    static void Fire(const engine::Ref<engine::Animator>& animator, const std::string& trigger);
    engine::Routine TypeCaption(std::string text, float delay, float duration);
    std::size_t FilledColumns() const;
};

}  // namespace mx
