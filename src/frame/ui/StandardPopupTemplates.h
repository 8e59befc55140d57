#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "src/frame/ui/PopupType.h"
#include "src/frame/ui/TwinablePopup.h"

namespace mx {

// The frame's yes/no popup templates, registered in the running engine under the dictionary names
// (PopupDictioary::TemplateName). Layout of each: a centred panel with a title (signed-distance-field
// text), a message (plain text), a yes button, a no button and a close cross; all three close the popup.
// Optional objects: 0 the title, 1 the message; the low-refill template has 0 the title, 1 the energy
// icon, 2 the fuel icon. A subsystem registering its own template under the same name replaces these.
class StandardPopupTemplates {
public:
    StandardPopupTemplates() = delete;

    // Registers every template, replacing registered ones.
    static void RegisterAll();
    // Registers those whose names nothing has registered yet.
    static void RegisterMissing();

    // Whether the id names a yes/no template of the popup manager (not a scene popup, nor another class).
    static bool IsYesNoTemplate(TwinablePopup id);

    // The hierarchy of one template (for builders of other yes/no looks). With a term base, the title and
    // message follow the terms base + "/Title" and base + "/Text" of the texts in the current language, and
    // the buttons "Popups/Yes" and "Popups/No"; a term the texts lack keeps the text given here.
    static engine::GameObject* Build(const std::string& name, const std::string& title, const std::string& message,
                                     bool refillIcons, const std::string& termBase = {});
};

}  // namespace mx
