#pragma once
// The bones the rider's clips pose: every node below the rider template's animator root ("Ragdoll"),
// by path relative to it, with the right limbs the game mirrors from the left ones at load time.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace tools::animclips {

class RiderSkeleton {
public:
    // Reads the template's description; false with `error` set when it has no animator root or lacks a
    // bone the clips need.
    bool Read(const nlohmann::json& riderTemplate, std::string& error);
    // The path of a bone by its own name ("Torso" -> "Pelvis/Torso"); empty when there is none.
    std::string PathOf(const std::string& bone) const;
    const std::map<std::string, std::string>& bones() const { return paths_; }

    static constexpr const char* RootName = "Ragdoll";

private:
    std::map<std::string, std::string> paths_;  // bone name -> path below the animator root
};

}  // namespace tools::animclips
