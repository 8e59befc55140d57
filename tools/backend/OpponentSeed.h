#pragma once

#include <cstddef>
#include <filesystem>

namespace backend {

class Accounts;
struct ServiceContext;

// The opponents a new store starts with, from the table the opponents tool writes at build time
// (<folder>/opponents.json with its replay texts): each becomes a player with its nickname, country and
// trophies, and its replays are stored as if it had posted them, so the opponent search of a fresh
// install finds them. A store is seeded once (a meta mark); a missing or broken table, or a replay file
// that is missing, is logged and skipped, never fatal.
class OpponentSeed {
public:
    // The number of opponents added (0 when the store was seeded before or nothing could be read).
    static std::size_t Seed(ServiceContext& ctx, const Accounts& accounts, const std::filesystem::path& folder);
};

}  // namespace backend
