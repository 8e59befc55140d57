#pragma once
// The server-status check: a game service that reports itself down (or answers 500 or 503) shuts the
// game down with a popup and stops the running routines.
#include <cstdint>
#include <string_view>

#include "engine/core/MonoBehaviour.h"

namespace mx {

class IStartupPopups;
class ProfileServerCommands;

class GameServiceUrlRecieved;

class Maintenancece : public engine::MonoBehaviour {
public:
    static inline bool ShutDownServer = false;

    // Listens, for the rest of the run, to every known game-service address and asks its status.
    void Awake() override { Listen(); }
    // The same without a component: the address may be known before the first scene with one wakes.
    static void Listen();
    static void OnGameServiceUrlRecieved(const GameServiceUrlRecieved& event);

    // Asks "/status" of the game service (on each known game-service address).
    static void Check(ProfileServerCommands& commands, IStartupPopups& popups);
    static void OnStatusReply(std::int64_t responseCode, std::string_view text, IStartupPopups& popups);
};

}  // namespace mx
