#pragma once

#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/SdfText.h"

namespace mx {

// Shows a text handed to it; none shows an empty text.
class TextView : public engine::MonoBehaviour {
public:
    TextView() = default;
    TextView(const TextView&) = default;

    engine::Ref<engine::SdfText> TextMP;  // its own when not set

    void UpdateView(const std::optional<std::string>& text);
};

}  // namespace mx
