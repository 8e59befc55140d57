#pragma once

#include <atomic>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace mx {

// The main-thread side of a Google sign-in result. The SDK's worker writes the three result strings and
// then sets doIt (release), or sets doReset; each frame this reads and clears the flags (acquire) and
// runs their effects here, never on the worker. Lives for the whole run beside GoogleInit.
class TestGoogle : public engine::MonoBehaviour {
public:
    TestGoogle() = default;
    TestGoogle(const TestGoogle&) = default;

    static inline std::atomic<bool> doIt{false};
    static inline std::atomic<bool> doReset{false};
    static inline std::string GoogleSignInUserID;
    static inline std::string GoogleSignInUserToken;
    static inline std::string GoogleSignGmail;

    static void DoIt() { doIt.store(true, std::memory_order_release); }
    static void DoReset() { doReset.store(true, std::memory_order_release); }

    void Update() override;
};

}  // namespace mx
