#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Font.h"
#include "engine/ui/ToggleGroup.h"
#include "src/frame/panels/LanguageToggle.h"

namespace mx {

// The language list: one toggle per language of the texts, the current one on; turning another on makes
// it the game's language (every text bound to a term follows) and stores it.
class LanguagePanel : public engine::MonoBehaviour {
public:
    LanguagePanel() = default;
    LanguagePanel(const LanguagePanel&) = default;

    static constexpr float RowHeight = 50.0f;

    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::ToggleGroup> _toggleGroup;
    engine::Ref<LanguageToggle> _toggleMouldset;
    std::vector<std::string> _languages;
    std::string _currentLanguage;
    std::map<std::string, std::shared_ptr<engine::Font>> _fonts;
    std::shared_ptr<engine::Font> _defaultFont;
    engine::Ref<LanguageToggle> _isOnToggle;
    std::vector<engine::Ref<LanguageToggle>> toggles;

    void SpawnToggles();
    LanguageToggle* SpawnToggle(const std::string& language);
    void ChangeLanguage(const std::string& language);

    void Start() override;
};

}  // namespace mx
