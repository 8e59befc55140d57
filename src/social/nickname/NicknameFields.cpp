/*
 * Moves both names between the input fields and the profile, and checks them while they are typed.
 * Fill writes the stored names, Bind connects the two checks, and Store saves what the fields then
 * hold. Text is written back without notification throughout, so a correction cannot set off its
 * own check again. The Instagram check also leaves a flag for LateUpdate, which moves the caret.
 */
#include "src/social/nickname/NicknameFields.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/account/profile/ProfileManager.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/popups/NicknameRules.h"
#include "src/social/nickname/InstagramName.h"

namespace mx {
namespace {

ProfileManager* Profile() {
    return engine::Object::FindObjectOfType<ProfileManager>();
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. For "é",
// stored as C3 A9, C3 masks to C0 and counts while A9 masks to 80 and does not, giving 1.
int CodePoints(const std::string& text) {
    int count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace

void NicknameFields::Fill() {
    ProfileManager* profile = Profile();
    if (profile == nullptr) return;
    if (engine::InputField* field = nickname.Get()) field->SetTextWithoutNotify(profile->Nickname);
    // A missing Instagram name shows as an empty field without "@", since this quiet fill does not
    // run CheckInstagram.
    if (engine::InputField* field = instagram.Get()) field->SetTextWithoutNotify(profile->InstNickname.value_or(""));
}

// The listeners are tied to this object's address, so Unbind has to be called on the same object.
void NicknameFields::Bind() {
    if (engine::InputField* field = nickname.Get()) field->onValueChanged.Add(this, &NicknameFields::CheckNickname);
    if (engine::InputField* field = instagram.Get()) field->onValueChanged.Add(this, &NicknameFields::CheckInstagram);
}

void NicknameFields::Unbind() {
    if (engine::InputField* field = nickname.Get()) field->onValueChanged.Remove(this, &NicknameFields::CheckNickname);
    if (engine::InputField* field = instagram.Get()) {
        field->onValueChanged.Remove(this, &NicknameFields::CheckInstagram);
    }
}

void NicknameFields::HideWarning() {
    if (engine::Text* text = warning.Get()) text->gameObject()->SetActive(false);
}

void NicknameFields::CheckNickname(const std::string& typed) {
    const NicknameRules::Result result = NicknameRules::Check(typed);
    // Written back only when the rules changed the text, so an accepted name is left untouched in
    // the field.
    if (engine::InputField* field = nickname.Get(); field != nullptr && result.text != typed) {
        field->SetTextWithoutNotify(result.text);
    }
    if (engine::Text* text = warning.Get()) {
        text->gameObject()->SetActive(!result.allowed);
        text->set_text(result.warning);
    }
    if (engine::Button* button = apply.Get()) button->set_interactable(result.allowed);
    // Holds the result of the latest check, which ChangeNamePopup::Apply reads before it stores
    // anything.
    validated = result.allowed;
}

void NicknameFields::CheckInstagram(const std::string& typed) {
    if (engine::InputField* field = instagram.Get()) field->SetTextWithoutNotify(InstagramName::Apply(typed));
    // The caret is moved later, once per LateUpdate, however many changes came in before it.
    _caretPending = true;
}

void NicknameFields::LateUpdate() {
    if (!_caretPending) return;
    _caretPending = false;
    // Puts the caret at the end, counted in characters: "@é" has 3 bytes but its end is position
    // 2.
    if (engine::InputField* field = instagram.Get()) field->set_caretPosition(CodePoints(field->text()));
}

void NicknameFields::Store() const {
    const engine::InputField* name = nickname.Get();
    const engine::InputField* inst = instagram.Get();
    ProfileManager* profile = Profile();
    if (profile == nullptr) {
        // No account in this run: the names are kept on the device and announced.
        if (name != nullptr) PrefsHelper::SetString(PrefsKeys::NicknameKey, name->text());
        if (inst != nullptr) PrefsHelper::SetString(PrefsKeys::InstNicknameKey, inst->text());
        EventManager::Instance().Invoke(ProfileChanged());
        return;
    }
    // A missing nickname field passes no value, while a missing Instagram field passes the
    // profile's present name back, so that one stays as it is.
    profile->EditNicknames(name != nullptr ? std::optional<std::string>(name->text()) : std::nullopt,
                           inst != nullptr ? std::optional<std::string>(inst->text()) : profile->InstNickname, true);
}

}  // namespace mx
