/*
 * Reads a rider setup script from JSON and plays it as a state machine, one step at most per
 * Update. Read loads the file and hands its text to Parse, which gives a complete Script or an
 * error, so playback starts from values already checked. Update keeps its place in _step: it finds
 * the open popup or the setup object, fills in or presses what the step needs, and moves on
 * through Advance. A step whose popup is not open yet returns without moving, so the next Update
 * tries it again.
 */
#include "src/frame/setup/RiderSetupScript.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/text/Utf8.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/popups/NicknameRules.h"
#include "src/frame/setup/FirstRiderSetup.h"
#include "src/frame/ui/IBasePopup.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/PopupDictioary.h"
#include "src/frame/ui/StandardPopup.h"

namespace mx {

namespace {

// The open popup built from the named template (its copy is named after it).
IBasePopup* OpenPopup(const std::string& templateName) {
    // The first match in the controller's list wins, and inactive popups are passed over. The
    // prefix test lets a copy's name carry a suffix after the template's name.
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return nullptr;
    for (IBasePopup* popup : popups->OpenedPopups()) {
        const engine::GameObject* go = popup ? popup->gameObject() : nullptr;
        if (go != nullptr && go->activeInHierarchy() && std::string_view(go->name()).starts_with(templateName)) {
            return popup;
        }
    }
    return nullptr;
}

// The whole name must match, and the first such button under the popup is taken. The popup must
// not be null.
engine::Button* ButtonNamed(IBasePopup* popup, std::string_view name) {
    for (engine::Button* button : popup->gameObject()->GetComponentsInChildren<engine::Button>()) {
        if (button->gameObject()->name() == name) return button;
    }
    return nullptr;
}

}  // namespace

std::optional<RiderSetupScript::Script> RiderSetupScript::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("Rider setup script: cannot read " + file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // An empty file is no read error: its empty text goes on to Parse, which refuses it as not a
    // JSON object.
    if (in.bad()) {
        engine::Debug::LogError("Rider setup script: cannot read " + file.string());
        return std::nullopt;
    }
    std::string error;
    std::optional<Script> script = Parse(text.str(), error);
    if (!script) engine::Debug::LogError("Rider setup script: " + file.string() + " " + error);
    return script;
}

std::optional<RiderSetupScript::Script> RiderSetupScript::Parse(std::string_view text, std::string& error) {
    // With exceptions off, a syntax error yields a discarded value, which is not an object either.
    // Broken JSON and a top-level array therefore get the same error.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        error = "is not a JSON object";
        return std::nullopt;
    }
    Script script;
    // A present field of another type is a fault of the file, not a value to skip.
    const auto text_of = [&json, &error](const char* key, std::string& into, int maxChars) {
        const auto it = json.find(key);
        // A missing key counts as success and leaves the default in Script standing.
        if (it == json.end()) return true;
        if (!it->is_string()) {
            error = std::string("has a \"") + key + "\" that is not text";
            return false;
        }
        const std::string value = it->get<std::string>();
        // A limit of 0 means no limit here; the nickname uses it because NicknameRules judges it
        // below. The length is counted by Utf8::Length, not as the string's byte size.
        if (maxChars > 0 && engine::Utf8::Length(value) > maxChars) {
            error = std::string("has a \"") + key + "\" longer than " + std::to_string(maxChars) + " characters";
            return false;
        }
        into = value;
        return true;
    };
    // The first bad field stops the chain, so the error names that one.
    if (!text_of("nickname", script.nickname, 0) ||
        !text_of("jerseyNumber", script.jerseyNumber, kMaxJerseyNumberChars) ||
        !text_of("jerseyName", script.jerseyName, kMaxJerseyNameChars)) {
        return std::nullopt;
    }
    // The default nickname passes through this check too when the file gives none.
    if (const NicknameRules::Result check = NicknameRules::Check(script.nickname); !check.allowed) {
        error = "has a nickname the naming rules refuse: " + check.warning;
        return std::nullopt;
    }
    if (auto it = json.find("buttpatch"); it != json.end()) {
        if (!it->is_number_integer()) {
            error = "has a \"buttpatch\" that is not a whole number";
            return std::nullopt;
        }
        // Read as 64 bits and narrowed only after the range check: 4294967297 is refused here,
        // where a 32-bit int could wrap it to 1.
        const auto choice = it->get<std::int64_t>();
        if (choice < 0 || choice > kButtpatchChoices) {
            error = "has a \"buttpatch\" outside 0 to " + std::to_string(kButtpatchChoices);
            return std::nullopt;
        }
        script.buttpatch = static_cast<int>(choice);
    }
    return script;
}

// Callers that press a button advance first, so whatever the press sets off already finds the new
// step.
void RiderSetupScript::Advance(Step next, const char* what) {
    engine::Debug::Log(std::string("Rider setup script: ") + what);
    _step = next;
}

// Nothing happens while no FirstRiderSetup exists; the current step is kept until one does.
void RiderSetupScript::Update() {
    FirstRiderSetup* setup = FirstRiderSetup::Instance();
    if (setup == nullptr || _step == Step::Done) return;
    switch (_step) {
        case Step::AnswerAccount: {
            // Looked up before the popup, since a rider who is already set up ends the script
            // without any question being answered.
            if (PrefsHelper::GetInt(PrefsKeys::IsRiderSetup, 0) > 0) {
                Advance(Step::Done, "the rider is set up already");
                return;
            }
            // The cast gives null both for no open popup and for one that is not a StandardPopup;
            // either way the step waits.
            auto* question = dynamic_cast<StandardPopup*>(
                OpenPopup(PopupDictioary::TemplateName(PopupType::CheckHaveAccountStartSetup)));
            if (question == nullptr || question->noButton() == nullptr) return;
            Advance(Step::Jersey, "no account yet");
            question->noButton()->Press();
            return;
        }
        case Step::Jersey: {
            setup->RiderSetup1();
            if (engine::InputField* field = setup->JerseyNumberInputField.Get()) field->set_text(script.jerseyNumber);
            if (engine::InputField* field = setup->JerseyNameInputField.Get()) field->set_text(script.jerseyName);
            const int patch = script.buttpatch;
            // Choices count from 1 and the list from 0, so 3 turns on entry 2 and 0 turns on none.
            // The size check covers a setup with fewer toggles than the script allows.
            if (patch >= 1 && patch <= static_cast<int>(setup->AllButtpatchToggle.size())) {
                if (engine::Toggle* toggle = setup->AllButtpatchToggle[static_cast<std::size_t>(patch - 1)].Get()) {
                    toggle->set_isOn(true);
                }
            }
            // Comes after the fields and the toggle, so that the save runs with the script's
            // values in place.
            setup->SaveJerseyInfo();
            Advance(Step::Nickname, "jersey filled");
            return;
        }
        // A step of its own, so RiderSetup2 runs in a later Update than the jersey save.
        case Step::Nickname:
            Advance(Step::Name, "to the nickname");
            setup->RiderSetup2();
            return;
        case Step::Name: {
            IBasePopup* popup = OpenPopup(PopupDictioary::TemplateName(PopupType::Nickname));
            if (popup == nullptr) return;
            auto* field = popup->gameObject()->GetComponentInChildren<engine::InputField>();
            engine::Button* apply = ButtonNamed(popup, "ApplyButton");
            // A popup that has not opened is waited for, but an open one without these parts ends
            // the script. Finished() then turns true as well: it tells that the script has ended,
            // not that the rider was named.
            if (field == nullptr || apply == nullptr) {
                engine::Debug::LogError("Rider setup script: the nickname popup has no name field or apply button");
                Advance(Step::Done, "stopped");
                return;
            }
            // The name must be in the field before the apply button is pressed.
            field->set_text(script.nickname);
            Advance(Step::Finish, "rider named");
            apply->Press();
            return;
        }
        case Step::Finish: {
            auto* closing =
                dynamic_cast<StandardPopup*>(OpenPopup(PopupDictioary::TemplateName(TwinablePopup::FinRiderSetup)));
            // Waits like the first step, here for the closing popup and its yes button.
            if (closing == nullptr || closing->yesButton() == nullptr) return;
            Advance(Step::Done, "finish pressed");
            closing->yesButton()->Press();
            return;
        }
        case Step::Done:
            return;
    }
}

}  // namespace mx
