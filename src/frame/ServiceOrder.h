#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Debug.h"
#include "src/frame/AllServices.h"
#include "src/frame/Singleton.h"

namespace mx {

// One registration step of a bootstrap: registers one service (under one or more types).
using ServiceRegistration = std::function<void(AllServices&)>;

// Ready-made registrations, so a subsystem fills its step in one line, e.g.
//   AllServiceBootstrap::Provide(AllServiceBootstrap::Step::ProfileService,
//                                Registrations::NewObject<ProfileService>());
struct Registrations {
    // Singleton<TService>::Instance(), registered under TService and every type in Also.
    template <class TService, class... Also>
    static ServiceRegistration SingletonInstance() {
        return [](AllServices& container) {
            TService* instance = Singleton<TService>::Instance();
            container.RegisterSingle<TService>(instance);
            (container.RegisterSingle<Also>(instance), ...);
        };
    }

    // A new object from the factory (default: the parameterless constructor), under TService and Also.
    template <class TService, class... Also>
    static ServiceRegistration NewObject(std::function<std::shared_ptr<TService>()> make = {}) {
        return [make = std::move(make)](AllServices& container) {
            std::shared_ptr<TService> object;
            if (make) {
                object = make();
            } else if constexpr (std::is_default_constructible_v<TService>) {
                object = std::make_shared<TService>();
            }
            container.RegisterSingle<TService>(object);
            (container.RegisterSingle<Also>(std::shared_ptr<Also>(object)), ...);
        };
    }
};

// The fixed order of one bootstrap: N numbered steps, each filled by the composition root. Steps run in number order; a
// step nobody filled is skipped with an information line.
template <class Step, std::size_t N>
class ServiceOrder {
public:
    explicit ServiceOrder(std::array<const char*, N> names) : names_(names) {}

    // A step is filled once; filling it again replaces it and is logged as a wiring error.
    void Provide(Step step, ServiceRegistration registration) {
        auto& slot = slots_[static_cast<std::size_t>(step)];
        if (slot && registration) {
            engine::Debug::LogError(std::string("Services: bootstrap step ") + names_[static_cast<std::size_t>(step)] +
                                    " provided twice");
        }
        slot = std::move(registration);
    }

    // Empties every step (the end of a run, tests).
    void Clear() {
        for (auto& slot : slots_) slot = nullptr;
    }

    bool IsProvided(Step step) const { return static_cast<bool>(slots_[static_cast<std::size_t>(step)]); }

    void Run(const char* bootstrapName) const {
        AllServices& container = AllServices::Container();
        for (std::size_t i = 0; i < N; ++i) {
            if (!slots_[i]) {
                engine::Debug::Log(std::string(bootstrapName) + ": no service for step " + names_[i] + " yet");
                continue;
            }
            slots_[i](container);
        }
    }

private:
    std::array<const char*, N> names_;
    std::array<ServiceRegistration, N> slots_{};
};

}  // namespace mx
