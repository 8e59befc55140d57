/*
 * Synthesizes the game's sounds, writes them as WAV files and describes them in two JSON files.
 * Each sound passes through one Writer, which saves it and hands back its relative path, and that
 * path goes into the JSON. EngineTable does this for the engine clips of one stroke type,
 * WriteAudioContent for music, interface, race and ambience sounds. The Writer remembers the first
 * failure, and the JSON files are written last and only if all WAV files succeeded, so newly
 * written JSON does not name a clip that failed.
 */
#include "tools/soundsynth/src/AudioContent.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/soundsynth/src/Effects.h"
#include "tools/soundsynth/src/EngineSynth.h"
#include "tools/soundsynth/src/Music.h"
#include "tools/soundsynth/src/Wav.h"

namespace tools::soundsynth {

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// Lets the table code nest its writes inside JSON expressions without checking each one; the
// caller has to test ok once at the end.
struct Writer {
    fs::path root;
    std::string* error;
    bool ok = true;

    std::string Wav(const std::string& relative, const std::vector<float>& samples) {
        // After a failure nothing more is written, so error keeps the first reason. The path is
        // still returned to let the JSON building run on, though its result is then dropped.
        if (!ok) return relative;
        std::error_code ec;
        fs::create_directories((root / relative).parent_path(), ec);
        ok = WriteWav((root / relative).string(), samples, error);
        return relative;
    }
};

// The engine's clips per sound kind, named as the engine sound code names the kinds. The rev curves
// follow how the clips are played: the accelerate clip is started further in the faster the bike
// goes, the let-go clip falls from the top to idle, the tap clips rise to one rev band each.
json EngineTable(Writer& w, Stroke stroke, const std::string& prefix) {
    const StrokeBands b = BandsOf(stroke);
    const float idle = b.idleRpm;
    const float top = b.topRpm;
    // The seed goes up by one per clip, so no two clips share one. Each stroke makes 14 clips, 101
    // to 114 and 201 to 214; adding a clip in the middle shifts the seeds of those after it.
    unsigned seed = stroke == Stroke::Four ? 100u : 200u;
    const auto once = [&](const std::string& kind, const std::vector<RevRamp>& curve) {
        return json{{"soundType", kind},
                    {"clips", {w.Wav("engine/" + prefix + "_" + kind + ".wav", SynthEngine(stroke, curve, ++seed))}}};
    };
    const auto loop = [&](const std::string& kind, float rpm, float seconds) {
        return json{{"soundType", kind},
                    {"clips",
                     {w.Wav("engine/" + prefix + "_" + kind + ".wav", SynthEngineLoop(stroke, rpm, seconds, ++seed))}}};
    };
    json items = json::array();
    // Each ramp begins at the rev where the one before ended, so the pitch does not jump inside
    // the clip.
    items.push_back(
        once("Start", {{250.0f, 400.0f, 0.4f, false}, {400.0f, idle * 2.2f, 0.25f}, {idle * 2.2f, idle, 0.5f}}));
    items.push_back(once("Accelerate", {{idle, top, 4.0f}}));
    items.push_back(once("Let_Go_Accelerate_Brake", {{top, idle, 3.0f}}));
    items.push_back(once("Leave_Ground_Begin_Air", {{top * 0.6f, top, 0.5f}}));
    // Ends at 0.95 of the top revs, exactly where the In_Air_Hold loop runs, so the one can pass
    // into the other without a step in pitch.
    items.push_back(once("In_Air_Start", {{top * 0.5f, top * 0.95f, 0.4f}}));
    items.push_back(loop("In_Air_Hold", top * 0.95f, 1.0f));
    items.push_back(once("In_Air_Start_Hold_Stop", {{top, idle, 1.5f}}));
    items.push_back(loop("Bike_Idle", idle, 1.0f));
    items.push_back(loop("In_Air_Background", top * 0.7f, 1.0f));
    items.push_back(loop("HoldOnClutch", top * 0.8f, 1.0f));
    // The standstill blip picks its clip by the rev level: one clip a band, low to high.
    json taps = json::array();
    for (int band = 0; band < 4; ++band) {
        // The peaks lie at 25, 45, 65 and 85 percent of the way from idle to top. With an idle of
        // 2000 and a top of 12000 they would be 4500, 6500, 8500 and 10500.
        const float peak = idle + (top - idle) * (0.25f + 0.2f * static_cast<float>(band));
        taps.push_back(w.Wav("engine/" + prefix + "_Bike_Idle_Tap_Accelerate_" + std::to_string(band) + ".wav",
                             SynthEngine(stroke, {{idle, peak, 0.15f}, {peak, idle, 0.6f}}, ++seed)));
    }
    // The order of the clips carries meaning here: the position in the list is the rev band.
    items.push_back(json{{"soundType", "Bike_Idle_Tap_Accelerate"}, {"clips", taps}});
    return items;
}

json Group(const std::string& name, const std::string& clip, bool loop = false, const std::string& bus = {}) {
    json g{{"name", name}, {"clips", {clip}}, {"loop", loop}};
    // Without a bus the key is left out entirely rather than written as an empty name.
    if (!bus.empty()) g["bus"] = bus;
    return g;
}

bool WriteJson(const fs::path& path, const json& value, std::string* error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << value.dump(2) << '\n';
    // Output is buffered, so a failed write may only show at the flush; a file that could not be
    // opened is caught here too.
    if (!file.flush()) {
        if (error) *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace

bool WriteAudioContent(const std::string& folder, std::string* error) {
    // The paths in both JSON files are relative to this root, so the folder can be moved as a
    // whole.
    Writer w{folder, error};
    std::error_code ec;
    fs::create_directories(w.root, ec);

    // The two keys are processed in the order written, each with its own file prefix, so the
    // strokes do not overwrite each other's clips.
    json table{{"Vehicle4Stroke", EngineTable(w, Stroke::Four, "4s")},
               {"Vehicle2Stroke", EngineTable(w, Stroke::Two, "2s")}};

    // Each music loop is written once and its path shared by several playlists below.
    const std::string menu = w.Wav("music/menu_loop.wav", MenuLoop());
    const std::string race = w.Wav("music/race_loop.wav", RaceLoop());
    json groups = json::array();
    groups.push_back(Group("UI Click", w.Wav("ui/click.wav", UiClick())));
    groups.push_back(Group("TimerRed", w.Wav("race/timer_red.wav", Beep(440.0f, 0.35f))));
    // An octave above the red beep and twice as long, so the go signal stands out from the
    // countdown.
    groups.push_back(Group("TimerGreen", w.Wav("race/timer_green.wav", Beep(880.0f, 0.7f))));
    groups.push_back(Group("StartinGates_fast", w.Wav("race/start_gate.wav", GateClank())));
    groups.push_back(Group("CarouselLoop", w.Wav("ui/search_loop.wav", SearchLoop()), true, "UIVfxLooped"));
    groups.push_back(Group("CarouselFoundVFX", w.Wav("ui/found.wav", FoundChime())));
    // "Ambient" is the group a scene stops when it goes; each level's own ambience shares its bus.
    groups.push_back(
        Group("Ambient", w.Wav("ambience/ambient.wav", Ambience(4.0f, 600.0f, 1, false, 31)), true, "Ambience"));
    groups.push_back(
        Group("ambience_wind", w.Wav("ambience/wind.wav", Ambience(6.0f, 400.0f, 2, false, 41)), true, "Ambience"));
    groups.push_back(
        Group("ambience_forest", w.Wav("ambience/forest.wav", Ambience(6.0f, 900.0f, 1, true, 51)), true, "Ambience"));
    groups.push_back(
        Group("ambience_crowd", w.Wav("ambience/crowd.wav", Ambience(6.0f, 1500.0f, 3, false, 61)), true, "Ambience"));

    json playlists = json::array();
    playlists.push_back({{"name", "MenuMusic"}, {"songs", {menu}}, {"loop", true}});
    // The level playlists differ only in name; each starts with the race loop and goes on to the
    // menu loop.
    for (const char* level : {"Desert", "Forest", "Stadium"})
        playlists.push_back({{"name", level}, {"songs", {race, menu}}, {"loop", true}});
    // The sets a race swaps in at its turn selection: sudden death and the special mode.
    playlists.push_back({{"name", "SuddenDeath"}, {"songs", {race}}, {"loop", true}});
    playlists.push_back({{"name", "SpecialMode"}, {"songs", {race, menu}}, {"loop", true}});

    // The bus names given to Group above must appear in this list, spelled the same.
    json content{{"buses", {{{"name", "UIVfxLooped"}}, {{"name", "Ambience"}}}},
                 {"soundGroups", groups},
                 {"playlists", playlists}};
    if (!w.ok) return false;
    // The engine table is written only if the content file was, so error holds the reason of the
    // one that failed.
    return WriteJson(w.root / kMiddlewareFile, content, error) && WriteJson(w.root / kEngineTableFile, table, error);
}

}  // namespace tools::soundsynth
