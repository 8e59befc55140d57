#pragma once

#include <cstdint>
#include <string>

namespace backend {

// A test identity created straight in the store, as if the device had authorized once.
struct PlayerSeed {
    std::string device_id;    // required
    std::string device_hash;  // the credential a later POST "/auth" must present
    std::string nickname;
    std::string instagram;
    std::string country;
    std::string city;
    std::string facebook_id, apple_id, gsi_id;  // linked social accounts, "" for none
    std::int64_t coins = 0, gems = 0, energy = 0, fuel = 0;
    std::int64_t energy_capacity = 0, fuel_capacity = 0;
    bool is_new = false;  // false: as if the first upload already happened
};

}  // namespace backend
