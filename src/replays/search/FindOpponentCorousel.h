#pragma once
// The opponent-search popup: the player's card, the reel of pictures and the opponent's card, the
// prize, the close buttons and the error view's retry button. Its animations are started by trigger
// names; the intro, found and close animations run for their clip lengths and then call back once.
// A close forgets a pending intro callback, so nothing of the search runs after the popup closed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"
#include "src/replays/search/OpponentFindingPayloads.h"

namespace mx {

class FindOpponentCorousel : public BasePopup, public IPopup<OpponentFindingLaunchPayload> {
public:
    FindOpponentCorousel() = default;
    FindOpponentCorousel(const FindOpponentCorousel&) = default;

    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<engine::RawImage> PlayerAvatar;
    engine::Ref<engine::Text> PlayerNickname;
    engine::Ref<engine::Image> PlayerRank;
    engine::Ref<engine::Text> PlayerTrophies;
    engine::Ref<engine::RawImage> PlayerFlag;
    // The pictures the reel shows while searching.
    std::vector<std::shared_ptr<engine::Texture2D>> AllTextures;
    engine::Ref<engine::Text> OpponentNickname;
    engine::Ref<engine::Image> OpponentRank;
    engine::Ref<engine::RawImage> OpponentAvatar1;
    engine::Ref<engine::RawImage> OpponentAvatar2;
    // Receives the found opponent's picture; parked one step below the reel.
    engine::Ref<engine::RawImage> OpponentAvatarFinal;
    engine::Ref<engine::Text> OpponentTrophies;
    engine::Ref<engine::RawImage> OpponentFlag;
    engine::Ref<engine::Button> tryAgain;
    engine::Ref<engine::Text> RacePrize;
    float avatartHeight = 170.39f;
    float StartSpeed = 50.0f;
    float moveTo = -170.39f;
    float speed = 50.0f;
    float speedRate = 1.0f;
    float startSpeedRate = 1.0f;
    // Clip lengths of the animations that report their end, in seconds of game time.
    float IntroSeconds = 0.8f;
    float FoundSeconds = 1.5f;
    float CloseSeconds = 0.4f;

    static constexpr const char* kStartTrigger = "Start";
    static constexpr const char* kIdleTrigger = "Idle";
    static constexpr const char* kErrorTrigger = "Error";
    static constexpr const char* kFoundTrigger = "Found";
    static constexpr const char* kCloseTrigger = "Close";

    // The states fill the view.
    void Show(const OpponentFindingLaunchPayload&) override {}
    void Update() override;

    // Places the reel, takes the reel's speed and fills the player's trophies, league and picture;
    // binds the close buttons to the close action.
    void Initialize();
    void AnimationInStart(const std::string& trigger, std::function<void()> callback);
    void AnimationFindingCompleteStart(const std::string& trigger, std::function<void()> callback);
    // Forgets a pending intro callback: the intro never reports its end after a close.
    void AnimationCloseStart(const std::string& trigger, std::function<void()> callback);
    void AnimationIdleStart(const std::string& trigger);
    // Shows the error view with the retry action on the retry button.
    void AnimationErrorStart(const std::string& trigger, std::function<void()> retry);
    // The close buttons' action; empty: they do nothing.
    void SetExitCallback(std::function<void()> action);

    // The ends of the intro, found and close animations: each runs its remembered callback once.
    void AnimationInFinished();
    void AnimationOpponentFindingCompleted();
    void AnimationCloseCompleted();

    const std::string& LastTrigger() const { return _lastTrigger; }
    bool ErrorShown() const { return _lastTrigger == kErrorTrigger; }
    bool HasExitCallback() const { return static_cast<bool>(_exitCallback); }
    // The close buttons' action, as a press runs it.
    void PressClose();

private:
    struct Clip {
        std::function<void()> callback;
        float endsAt = -1.0f;  // below 0: not running
    };
    void SetTrigger(const std::string& trigger);
    static void Arm(Clip& clip, std::function<void()> callback, float seconds);
    static void Finish(Clip& clip);

    std::function<void()> _exitCallback;
    Clip _intro;
    Clip _found;
    Clip _close;
    std::string _lastTrigger;
    bool _closeButtonsBound = false;
};

}  // namespace mx
