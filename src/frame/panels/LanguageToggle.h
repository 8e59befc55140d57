#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Font.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace mx {

// One language of the language list: the language's own name, its flag, and a toggle in the list's group.
class LanguageToggle : public engine::MonoBehaviour {
public:
    LanguageToggle() = default;
    LanguageToggle(const LanguageToggle&) = default;

    // The term whose text in each language is that language's own name.
    static constexpr const char* NamesTerm = "Languages";

    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::RawImage> _flag;
    engine::Ref<engine::SdfText> _langText;

    // The on flag is not applied: the list turns the current language's toggle on with SetOn.
    void Initialize(const std::string& language, int languageIndex, engine::ToggleGroup* group, bool on,
                    std::shared_ptr<engine::Font> font, std::function<void(bool)> action);
    void SetOn(bool on);
};

}  // namespace mx
