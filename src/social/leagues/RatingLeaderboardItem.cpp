/*
 * Fills one row of a league group board, handles its Instagram link and loads the country flag.
 * Initialize stores the country code that Start and LoadFlag use, so it has to run before Start.
 * The flag arrives asynchronously and is set only if the row still exists and the image could be
 * read.
 */
#include "src/social/leagues/RatingLeaderboardItem.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/web/WebRequest.h"
#include "src/frame/QuorExt.h"
#include "src/social/SocialSettings.h"
#include "src/social/leagues/LeagueTexts.h"

namespace mx {

void RatingLeaderboardItem::Initialize(const WeeklyRankingEntry& row, bool isMyPosition) {
    if (engine::Image* selector = _selector.Get()) {
        selector->gameObject()->SetActive(isMyPosition);
        QuorExt::SetAlpha(selector, isMyPosition ? 1.0f : 0.0f);
    }
    if (engine::Text* no = _no.Get()) no->set_text(std::to_string(row.position));
    if (engine::Text* name = _username.Get()) name->set_text(row.playerNickname.value_or(""));
    if (engine::Text* rating = _rating.Get()) rating->set_text(LeagueTexts::Rating(row.rating));
    // Stored here and not used until Start; an entry without a country leaves it empty and no flag
    // is requested.
    _country = row.country.value_or("");
    // Without a button the whole link step is skipped, so the icon keeps the state it had in the
    // mould.
    if (_insta.Get() != nullptr) SetInstagram(row);
    gameObject()->SetActive(true);
}

void RatingLeaderboardItem::SetInstagram(const WeeklyRankingEntry& row) {
    const std::optional<std::string> url = SocialSettings::InstagramUrl(row.instagram.value_or(""));
    _instagramUrl = url.value_or("");
    if (engine::Image* active = _activeInsta.Get()) active->gameObject()->SetActive(url.has_value());
    if (engine::Button* insta = _insta.Get()) {
        // Taking the old listener off first means that repeated calls never stack handlers on the
        // button.
        insta->onClick.Remove(this, &RatingLeaderboardItem::OpenInstagram);
        if (url) insta->onClick.Add(this, &RatingLeaderboardItem::OpenInstagram);
    }
}

void RatingLeaderboardItem::OpenInstagram() {
    if (!_instagramUrl.empty()) engine::Application::OpenURL(_instagramUrl);
}

void RatingLeaderboardItem::Start() {
    // Registers the method under the name that the Invoke call below uses to find it.
    RegisterMethod("LoadFlag", &RatingLeaderboardItem::LoadFlag);
    if (!_country.empty()) Invoke("LoadFlag", 0.1f);
}

void RatingLeaderboardItem::LoadFlag() {
    // Only a two-letter code becomes part of an address.
    const std::optional<std::string> url = SocialSettings::FlagUrl(_country);
    if (!url) return;
    // The row can be destroyed while the download runs, for instance when RatingPopup::Show
    // rebuilds the list, so the callback tests this reference first.
    engine::Ref<RatingLeaderboardItem> self(this);
    engine::web::WebRequest::Get(*url)->SendWebRequest([self](engine::web::WebRequest& request) {
        RatingLeaderboardItem* item = self.Get();
        if (item == nullptr || request.result() != engine::web::WebRequestResult::Success) return;
        auto texture = engine::Texture2D::Create(64, 64);
        // Data that cannot be decoded as an image leaves the flag widget as it was.
        if (!texture->LoadImage(request.data())) return;
        if (engine::RawImage* flag = item->_flag.Get()) flag->set_texture(texture);
    });
}

}  // namespace mx
