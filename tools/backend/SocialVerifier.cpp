/*
 * Maps a network and token to an account id, first through the seeded table, then through a hash
 * if unseeded tokens are accepted. One mutex guards both table and flag, so seeding may run while
 * other threads resolve.
 */
#include "tools/backend/SocialVerifier.h"

#include "tools/backend/Crypto.h"

namespace backend {

const char* SocialVerifier::Name(SocialNetwork network) {
    switch (network) {
        case SocialNetwork::Facebook:
            return "facebook";
        case SocialNetwork::Apple:
            return "apple";
        case SocialNetwork::Google:
            return "google";
    }
    return "unknown";
}

void SocialVerifier::Seed(SocialNetwork network, const std::string& token, const std::string& account_id) {
    std::lock_guard lock(mutex_);
    // Seeding the same pair again replaces its account.
    seeded_[{static_cast<int>(network), token}] = account_id;
}

void SocialVerifier::SetAcceptUnseeded(bool accept) {
    std::lock_guard lock(mutex_);
    accept_unseeded_ = accept;
}

std::optional<std::string> SocialVerifier::Resolve(SocialNetwork network, std::string_view token) const {
    if (token.empty()) return std::nullopt;
    std::lock_guard lock(mutex_);
    if (auto it = seeded_.find({static_cast<int>(network), std::string(token)}); it != seeded_.end()) return it->second;
    if (!accept_unseeded_) return std::nullopt;
    // Hashing the network name too gives one token different digests per network; the id is two
    // letters plus 20 hex digits.
    const std::string digest = Crypto::Sha256Hex(std::string(Name(network)) + ":" + std::string(token));
    return std::string(Name(network)).substr(0, 2) + digest.substr(0, 20);
}

}  // namespace backend
