#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/MonoBehaviour.h"

namespace mx {

// Plays a new player through the first rider setup without a screen: declines the account question,
// fills the jersey number and name, picks a butt patch, names the rider in the nickname popup and
// answers the closing popup's yes, as taps on those popups and panels would. For headless runs.
//
// The script is a JSON file: {"nickname": "Rider07", "jerseyNumber": "7", "jerseyName": "Rider",
// "buttpatch": 3}; every field may be left out ("buttpatch" 0 picks none). A field of the wrong type or
// out of range refuses the whole script, as the setup's own screens would refuse the value: the
// nickname under the naming rules (NicknameRules), the jersey number at most 3 characters, the jersey
// name at most 12, the butt patch 0 to 4.
class RiderSetupScript : public engine::MonoBehaviour {
public:
    struct Script {
        std::string nickname = "Rider";
        std::string jerseyNumber = "1";
        std::string jerseyName = "Rider";
        int buttpatch = 0;
    };

    RiderSetupScript() = default;
    RiderSetupScript(const RiderSetupScript&) = default;

    static constexpr int kMaxJerseyNumberChars = 3;
    static constexpr int kMaxJerseyNameChars = 12;
    static constexpr int kButtpatchChoices = 4;

    // Null (with a logged error naming the fault) when the file is missing or not a valid script.
    static std::optional<Script> Read(const std::filesystem::path& file);
    // The script of a file's text; null with `error` set when it is not a valid one.
    static std::optional<Script> Parse(std::string_view text, std::string& error);

    Script script;

    bool Finished() const { return _step == Step::Done; }

    void Update() override;

private:
    enum class Step { AnswerAccount, Jersey, Nickname, Name, Finish, Done };

    void Advance(Step next, const char* what);

    Step _step = Step::AnswerAccount;
};

}  // namespace mx
