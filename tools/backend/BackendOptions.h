#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace backend {

// Everything the local backend can be told at construction. The defaults are what the server
// executable and the game's embedded run use; tests narrow them where a case needs it.
struct BackendOptions {
    std::filesystem::path data_folder;     // holds backend.sqlite; created when missing
    std::filesystem::path content_folder;  // served by the file store and the CDN; may be missing (empty manifest)
    // The seeded opponents (opponents.json and its replay texts, written by the opponents tool at build
    // time): a new store starts with them. Empty: none.
    std::filesystem::path opponents_folder;

    // Address that replies advertise (service list, CDN host). Empty: "http://127.0.0.1:<port>".
    std::string public_base_url;
    std::string app_id = "com.korvo.mx";
    std::string game_id = "korvo";
    std::string app_version = "0.1.0";
    std::string cdn_version = "3";  // path segment of the CDN and the version inside each file hash

    // Members of GET "/config" beside downloadHost.
    nlohmann::json service_config = {{"content", nlohmann::json::object()},
                                     {"tips", nlohmann::json::array()},
                                     {"disciplines", nlohmann::json::array()},
                                     {"bikes", nlohmann::json::array()}};

    // A body larger than this, in any encoding (length, chunked, compressed: counted as inflated),
    // answers 413 and is never held whole.
    std::size_t max_body_bytes = 4u << 20;
    std::size_t max_replay_bytes = 1u << 20;  // one encodedReplay text
    // Everything one player keeps (preference keys and values, replay texts); a write past it answers 507.
    std::int64_t max_player_bytes = 16LL << 20;
    // Workers start as connections arrive (a keep-alive connection holds one while open), up to this many.
    int worker_threads = 256;
    int keep_alive_seconds = 2;  // an idle connection is closed after this long
    bool log_requests = false;   // an information line per request: method, path, status, time
    bool durable_sync = false;   // synchronous=FULL: survive power loss, not only a kill
    std::int64_t token_lifetime_seconds = 30LL * 24 * 3600;

    // Social sign-in stand-in: tokens seeded through Backend::SeedSocialIdentity name their account.
    // When this is true an unseeded, non-empty token also names a stable account derived from it,
    // since no real social network is reachable here.
    bool accept_unseeded_social_tokens = true;

    // When not empty, the file store under "/files/" wants "Authorization: Bearer <this>".
    std::string file_store_token;

    // Trophy decisions for POST "/currency" results, per division.
    int trophies_per_win = 10;
    int trophies_per_loss = 5;

    // Weekly leagues.
    int league_group_size = 20;
    std::vector<int> league_salary_coins = {50, 75, 100, 150, 200, 300, 400, 600, 800, 1000};

    // Replies of the IP-geolocation stand-in ("/json").
    std::string geo_country = "United States";
    std::string geo_country_code = "US";
    std::string geo_city = "Springfield";

    // Scripted mode keeps the last requests for tests to read; 0 turns recording off.
    std::size_t recorded_request_limit = 10000;
};

}  // namespace backend
