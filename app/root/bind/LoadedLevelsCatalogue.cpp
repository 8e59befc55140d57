/*
 * Serves play modes from the catalogue text of the registered content holder. Each query goes
 * through Current, which fetches the text again and parses it only when it differs from the text
 * decoded last.
 */
#include "app/root/bind/LoadedLevelsCatalogue.h"

#include "src/content/holders/LoadedLevelsJson.h"
#include "src/levels/DTOConverter.h"

namespace mx::root {

const MenuLevelsDTO* LoadedLevelsCatalogue::Current() const {
    const LoadedLevelsJson* holder = LoadedLevelsJson::Registered();
    if (holder == nullptr || !holder->Initialized) return nullptr;
    std::string text = holder->LocalText();
    if (text.empty()) return nullptr;
    if (text != _decodedText) {
        _decoded = MenuLevelsDTO::FromJson(text);
        _decodedText = std::move(text);
    }
    // The pointer leads into _decoded, so use it at once: a later call that finds new text
    // replaces what it points to.
    return _decoded ? &*_decoded : nullptr;
}

bool LoadedLevelsCatalogue::Initialized() const {
    return Current() != nullptr;
}

std::shared_ptr<LevelsPlayMode> LoadedLevelsCatalogue::GetLevelsPlayMode(PlayMode playMode) const {
    const MenuLevelsDTO* catalogue = Current();
    return catalogue != nullptr ? DTOConverter::GetLevelsPlayMode(catalogue, playMode) : nullptr;
}

}  // namespace mx::root
