#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tools/backend/SocialNetwork.h"

namespace backend {

// Stand-in for the social networks' token checks: no network is reachable, so a sign-in token
// names its account through the seeded table, or (when allowed) through a stable digest of itself.
class SocialVerifier {
public:
    void Seed(SocialNetwork network, const std::string& token, const std::string& account_id);
    void SetAcceptUnseeded(bool accept);
    // The account id a token proves, or none for an empty or refused token.
    std::optional<std::string> Resolve(SocialNetwork network, std::string_view token) const;

    static const char* Name(SocialNetwork network);

private:
    mutable std::mutex mutex_;
    std::map<std::pair<int, std::string>, std::string> seeded_;
    bool accept_unseeded_ = true;
};

}  // namespace backend
