/*
 * Fills both riders' labels, hands the turn result to the arrow and changes the title when the
 * spin time is over. ShowPanel does it in one pass from the preferences, the trophy sum and the
 * static ghost data, and parks the result text in _titleNext for the delayed SetTitle. Awake
 * publishes the instance as ISelectTurn::Current, and OnDestroy withdraws it.
 */
#include "src/replays/fmx/SelectTurn.h"

#include <memory>

#include "engine/render/Texture2D.h"
#include "src/account/currency/CurrencyController.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/ui/UIActionsHolder.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/replays/fmx/TurnArrowRotation.h"
#include "src/riding/controls/TurnArrowLean.h"

namespace mx {

namespace {

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->set_text(text);
}

std::string Read(const engine::Ref<engine::Text>& label) {
    const engine::Text* t = label.Get();
    return t != nullptr ? t->text() : std::string();
}

constexpr int kBlankAvatarSize = 512;

}  // namespace

SelectTurn::SelectTurn() {
    // Invoke in ShowPanel names the method by this same string, so the two must change together.
    RegisterMethod("SetTitle", &SelectTurn::SetTitle);
}

void SelectTurn::Awake() {
    ISelectTurn::set_Current(this);
}

void SelectTurn::OnDestroy() {
    // Another panel may have become current since Awake; clearing without the test would drop that
    // one.
    if (ISelectTurn::Current() == this) ISelectTurn::set_Current(nullptr);
}

void SelectTurn::ShowPanel(bool isPlayerTurn, float rotateTime) {
    Write(_title, "WHO GOES FIRST");
    Write(_playerNick, PrefsHelper::GetString(PrefsKeys::NicknameKey));
    const CurrencyController* currencies = CurrencyController::Instance();
    Write(_playerRibbonTrophies, std::to_string(currencies != nullptr ? currencies->GetTrophiesSum() : 0));
    // The player's avatar is the top bar's, which the social code owns; it keeps what the scene gave it.
    if (const std::optional<ReplayData>& data = MultiplayerReplaysLoader::GhostData) {
        Write(_ghostNick, data->ReplayObject.playerNickname.value_or(""));
        Write(_ghostRibbonTrophies, std::to_string(data->ReplayObject.playerTrophies));
        if (engine::RawImage* avatar = _ghostAva.Get()) {
            std::shared_ptr<engine::Texture2D> picture = MultiplayerReplaysLoader::OpponentAvatar;
            // With no opponent picture at hand, a new 512 x 512 texture replaces whatever the
            // image showed before.
            avatar->set_texture(picture ? picture : engine::Texture2D::Create(kBlankAvatarSize, kBlankAvatarSize));
        }
    }
    if (TurnArrowLean* arrow = _arrow.Get(); arrow != nullptr && arrow->isActiveAndEnabled())
        arrow->Setup(isPlayerTurn, rotateTime);
    if (TurnArrowRotation* arrow = _arrowR.Get(); arrow != nullptr && arrow->isActiveAndEnabled())
        arrow->Setup(isPlayerTurn, rotateTime);
    // The ghost's name is read back from its label, so this must follow the label's update above;
    // without ghost data it takes the text already there.
    _titleNext = isPlayerTurn ? "You go first" : Read(_ghostNick) + " goes first";
    Invoke("SetTitle", rotateTime);
    if (UIActionsHolder* ui = UIActionsHolder::Instance()) ui->CallMenuState(ViewState::SelectTurn_Game, false);
}

void SelectTurn::SetTitle() {
    Write(_title, _titleNext);
}

void SelectTurn::AwaitGhostSelectPath() {
    if (const std::optional<ReplayData>& data = MultiplayerReplaysLoader::GhostData)
        Write(_ghostNick, "We wait until the " + data->ReplayObject.playerNickname.value_or("") + " selects a ramp");
}

}  // namespace mx
