#pragma once
// What a test (or a tool) replaces when it composes the game: the outside world, or a whole subsystem.
// Every field left empty keeps what the shipped game uses.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "src/account/BackendSettings.h"
#include "src/content/download/FileStoreSettings.h"

namespace mx {
class AllServices;
class IUtcClock;
}  // namespace mx

namespace mx::root {

// The subsystems in their order; each depends only on those before it.
enum class Subsystem {
    Frame = 1,
    Account,
    Content,
    Riding,
    Race,
    Levels,
    Replays,
    Customization,
    Rewards,
    Social,
    Presentation,
};

struct Substitutes {
    // The account service and geolocation addresses (empty: the shipped settings file or defaults).
    std::optional<BackendSettings> backend;
    // Where content files come from (empty: the shipped settings).
    std::optional<FileStoreSettings> fileStore;
    // The persistent and shipped-data folders of the engine (empty: its own settings and environment).
    std::filesystem::path persistentFolder;
    std::filesystem::path dataFolder;
    // The UTC clock of the refill timers and their bookkeeping (null: the device clock).
    std::shared_ptr<const IUtcClock> clock;
    // Headless input: a script that plays a new player's first rider setup in the menu (empty: none).
    std::filesystem::path riderSetupScript;
    // A subsystem's registrations in place of the root's own; it must register every service the
    // root registers for that subsystem (the composition test lists them).
    std::map<Subsystem, std::function<void(AllServices&)>> subsystems;

    // One service in place of the root's (a test's fake), registered where the root registers it.
    template <class TService>
    void Replace(std::shared_ptr<TService> service) {
        services[std::type_index(typeid(TService))] = std::move(service);
    }
    template <class TService>
    std::shared_ptr<TService> Replacement() const {
        const auto found = services.find(std::type_index(typeid(TService)));
        return found != services.end() ? std::static_pointer_cast<TService>(found->second) : nullptr;
    }
    template <class TService>
    bool Replaces() const {
        return services.count(std::type_index(typeid(TService))) != 0;
    }

    std::map<std::type_index, std::shared_ptr<void>> services;
};

}  // namespace mx::root
