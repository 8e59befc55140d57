#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace mx {

// Plays a new player through the first rider setup without a screen: declines the account question,
// fills the jersey number and name, picks a butt patch, names the rider in the nickname popup and
// answers the closing popup's yes, as taps on those popups and panels would. For headless runs.
//
// The script is a JSON file: {"nickname": "Rider07", "jerseyNumber": "7", "jerseyName": "Rider",
// "buttpatch": 3}; every field may be left out ("buttpatch" 0 picks none).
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

    // Null (with a logged error) when the file is missing or not a readable script.
    static std::optional<Script> Read(const std::filesystem::path& file);

    Script script;

    bool Finished() const { return _step == Step::Done; }

    void Update() override;

private:
    enum class Step { AnswerAccount, Jersey, Nickname, Name, Finish, Done };

    void Advance(Step next, const char* what);

    Step _step = Step::AnswerAccount;
};

}  // namespace mx
