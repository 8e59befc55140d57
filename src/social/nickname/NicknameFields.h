#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace mx {

// The two name fields with their rules, shared by the settings' nickname panel and the change-name
// popup: each change of the nickname runs the naming rules (the field takes the ruled text without
// another check, the warning shows the last rule that fired, Apply is usable exactly when none fired);
// each change of the Instagram name makes it "@" and the name, with the caret at the end.
class NicknameFields {
public:
    engine::Ref<engine::InputField> nickname;
    engine::Ref<engine::InputField> instagram;
    engine::Ref<engine::Button> apply;
    engine::Ref<engine::Text> warning;

    // Empty until the first check; then whether the name is allowed.
    std::optional<bool> validated;

    // The profile's names, without running the rules.
    void Fill();
    void Bind();
    void Unbind();
    void HideWarning();
    void CheckNickname(const std::string& typed);
    void CheckInstagram(const std::string& typed);
    // Moves a pending caret to the end of the Instagram name (the end of the frame of the change).
    void LateUpdate();
    // Stores both names through the profile manager, with upload.
    void Store() const;

private:
    bool _caretPending = false;
};

}  // namespace mx
