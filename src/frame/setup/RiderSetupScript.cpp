#include "src/frame/setup/RiderSetupScript.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/setup/FirstRiderSetup.h"
#include "src/frame/ui/IBasePopup.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/PopupDictioary.h"
#include "src/frame/ui/StandardPopup.h"

namespace mx {

namespace {

// The open popup built from the named template (its copy is named after it).
IBasePopup* OpenPopup(const std::string& templateName) {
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

engine::Button* ButtonNamed(IBasePopup* popup, std::string_view name) {
    for (engine::Button* button : popup->gameObject()->GetComponentsInChildren<engine::Button>()) {
        if (button->gameObject()->name() == name) return button;
    }
    return nullptr;
}

}  // namespace

std::optional<RiderSetupScript::Script> RiderSetupScript::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        engine::Debug::LogError("Rider setup script: cannot read " + file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!json.is_object()) {
        engine::Debug::LogError("Rider setup script: " + file.string() + " is not a JSON object");
        return std::nullopt;
    }
    Script script;
    const auto text_of = [&json](const char* key, std::string& into) {
        if (auto it = json.find(key); it != json.end() && it->is_string()) into = it->get<std::string>();
    };
    text_of("nickname", script.nickname);
    text_of("jerseyNumber", script.jerseyNumber);
    text_of("jerseyName", script.jerseyName);
    if (auto it = json.find("buttpatch"); it != json.end() && it->is_number_integer())
        script.buttpatch = it->get<int>();
    return script;
}

void RiderSetupScript::Advance(Step next, const char* what) {
    engine::Debug::Log(std::string("Rider setup script: ") + what);
    _step = next;
}

void RiderSetupScript::Update() {
    FirstRiderSetup* setup = FirstRiderSetup::Instance();
    if (setup == nullptr || _step == Step::Done) return;
    switch (_step) {
        case Step::AnswerAccount: {
            if (PrefsHelper::GetInt(PrefsKeys::IsRiderSetup, 0) > 0) {
                Advance(Step::Done, "the rider is set up already");
                return;
            }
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
            if (patch >= 1 && patch <= static_cast<int>(setup->AllButtpatchToggle.size())) {
                if (engine::Toggle* toggle = setup->AllButtpatchToggle[static_cast<std::size_t>(patch - 1)].Get()) {
                    toggle->set_isOn(true);
                }
            }
            setup->SaveJerseyInfo();
            Advance(Step::Nickname, "jersey filled");
            return;
        }
        case Step::Nickname:
            Advance(Step::Name, "to the nickname");
            setup->RiderSetup2();
            return;
        case Step::Name: {
            IBasePopup* popup = OpenPopup(PopupDictioary::TemplateName(PopupType::Nickname));
            if (popup == nullptr) return;
            auto* field = popup->gameObject()->GetComponentInChildren<engine::InputField>();
            engine::Button* apply = ButtonNamed(popup, "ApplyButton");
            if (field == nullptr || apply == nullptr) {
                engine::Debug::LogError("Rider setup script: the nickname popup has no name field or apply button");
                Advance(Step::Done, "stopped");
                return;
            }
            field->set_text(script.nickname);
            Advance(Step::Finish, "rider named");
            apply->Press();
            return;
        }
        case Step::Finish: {
            auto* closing =
                dynamic_cast<StandardPopup*>(OpenPopup(PopupDictioary::TemplateName(TwinablePopup::FinRiderSetup)));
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
