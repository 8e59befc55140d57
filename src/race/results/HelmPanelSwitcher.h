#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace mx {

// One judge badge of the FMX round panel: its win highlight and its value.
struct HelmPanelSwitcher {
    engine::Ref<engine::GameObject> Root;
    engine::Ref<engine::GameObject> Helm;
    engine::Ref<engine::Text> _value;

    void Set(bool active, const std::string& value) {
        if (engine::GameObject* h = Helm.Get()) h->SetActive(active);
        if (engine::Text* t = _value.Get()) t->set_text(value);
    }
};

}  // namespace mx
