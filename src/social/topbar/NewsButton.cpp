/*
 * Finds the image and button on its own object, sends presses to the profile manager and picks the
 * sprite for the current language.
 */
#include "src/social/topbar/NewsButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizationManager.h"
#include "src/account/profile/ProfileManager.h"
#include "src/content/GameDictionaryManager.h"

namespace mx {

void NewsButton::Start() {
    _image = gameObject()->GetComponent<engine::Image>();
    _button = gameObject()->GetComponent<engine::Button>();
    // Hooked up before the sprite checks, whose early return would otherwise leave the button dead
    // when the dictionary or the image is missing.
    if (engine::Button* button = _button.Get()) button->onClick.Add(this, &NewsButton::OnClick);
    GameDictionaryManager* manager = GameDictionaryManager::Instance();
    engine::Image* image = _image.Get();
    if (manager == nullptr || !manager->GameDictionary || image == nullptr) return;
    const std::string language = engine::LocalizationManager::CurrentLanguage();
    // The first entry with both the right language and a sprite wins; without one the image keeps
    // the sprite it already had.
    for (const auto& entry : manager->GameDictionary->LocalizationSprites) {
        if (entry.Language == language && entry.Sprite) {
            image->set_sprite(entry.Sprite);
            return;
        }
    }
}

void NewsButton::OnClick() {
    if (ProfileManager* profile = engine::Object::FindObjectOfType<ProfileManager>()) profile->ShowNews();
}

}  // namespace mx
