// mx_opponents DATA OUT [--skills N] [--flags FOLDER]: rides every shipped track of the head-to-head
// divisions at N skill levels in the game itself and writes the recorded replay texts and the opponents
// table (OUT/opponents.json, OUT/replays/) that the local backend seeds a new install's store from.
#include <CLI/CLI.hpp>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tools/opponents/src/OpponentRides.h"
#include "tools/opponents/src/OpponentTable.h"

namespace {

// The country codes of the game's flag pictures ("flag_de.png" is "DE"), sorted.
std::vector<std::string> Countries(const std::filesystem::path& flags) {
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that cannot be read, or a run without --flags, sets ec and gives the end iterator,
    // so the list stays empty and Build writes an empty country for each opponent.
    for (const auto& entry : std::filesystem::directory_iterator(flags, ec)) {
        const std::string name = entry.path().stem().string();
        // The length test drops a bare "flag_", which would otherwise add an empty code.
        if (name.rfind("flag_", 0) != 0 || name.size() <= 5) continue;
        std::string code = name.substr(5);
        // toupper is only defined for unsigned char values and EOF, so a negative char has to be
        // cast first.
        for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        out.push_back(code);
    }
    // Directory order is unspecified and Build picks a country by index, so without the sort the
    // same flags could give a different table.
    std::sort(out.begin(), out.end());
    return out;
}

// The error from create_directories is dropped on purpose: without the folder the open fails, and
// the stream stays failed through the write until the flush, which decides the result.
bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Rides the shipped tracks and writes the seeded opponents of the local backend"};
    std::filesystem::path data, out, flags;
    int skills = 3;
    app.add_option("data", data, "the built shipped data folder")->required();
    app.add_option("out", out, "where opponents.json and replays/ go")->required();
    app.add_option("--skills", skills, "skill levels ridden per track")->check(CLI::Range(1, 5));
    app.add_option("--flags", flags, "the flag pictures whose codes the opponents' countries take");
    CLI11_PARSE(app, argc, argv);

    // ReadCatalogue and each RideTrack delete this folder when they start and when they end, so it
    // must stay separate from the replays kept under out.
    const std::filesystem::path work = out / "work";
    std::vector<mx::opponents::CatalogueDivision> divisions;
    std::vector<mx::opponents::CatalogueLevel> tracks;
    if (!mx::opponents::OpponentRides::ReadCatalogue(data, work, divisions, tracks)) return EXIT_FAILURE;

    std::map<std::string, mx::opponents::RecordedRide> rides;
    for (const auto& track : tracks) {
        for (int skill = 1; skill <= skills; ++skill) {
            const float speed = mx::opponents::OpponentRides::SpeedOf(skill, skills);
            const auto ride = mx::opponents::OpponentRides::RideTrack(data, work, track, speed);
            // A single failed ride ends the run before the table is written; replay texts written
            // so far stay in out/replays.
            if (!ride) return EXIT_FAILURE;
            const std::string file = mx::opponents::OpponentTable::RideFile(track.level.BundleName, skill);
            if (!WriteText(out / file, ride->replayText)) {
                std::fprintf(stderr, "mx_opponents: cannot write %s\n", (out / file).c_str());
                return EXIT_FAILURE;
            }
            // The same relative name serves as the path below out, as the key Build looks the ride
            // up by, and as the file named in the table, so the three must not drift apart.
            rides[file] = {file, ride->seconds};
            std::printf("mx_opponents: %s at %.1f m/s: %.2f s, %zu characters\n", track.level.BundleName.c_str(),
                        static_cast<double>(speed), static_cast<double>(ride->seconds), ride->replayText.size());
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(work, ignored);
    const auto table = mx::opponents::OpponentTable::Build(divisions, skills, rides, Countries(flags), "1975");
    if (!WriteText(out / "opponents.json", table.dump(2) + "\n")) {
        std::fprintf(stderr, "mx_opponents: cannot write %s\n", (out / "opponents.json").c_str());
        return EXIT_FAILURE;
    }
    std::printf("mx_opponents: %zu opponents over %zu divisions\n", table["opponents"].size(), divisions.size());
    return EXIT_SUCCESS;
}
