#pragma once
// What the audio layer was asked to play: middleware calls and started voices, in
// order, with the unscaled time. Kept in both outputs (bounded), so tests and the
// headless runs can read what would have been heard.
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct AudioRecord {
    double time = 0.0;
    std::string kind;  // "PlaySound", "StartPlaylist", "FadeBusToVolume", "voice", ...
    std::string name;  // sound, playlist, bus, group or clip name
    float volume = 1.0f;
    float value = 0.0f;  // kind specific: fade time, pitch, delay
    bool flag = false;   // kind specific: stop after fade
};

class AudioRecorder {
public:
    static constexpr size_t kMaxRecords = 4096;

    void Add(AudioRecord r);
    std::vector<AudioRecord> records() const;
    // Records of one kind, or of a kind and name.
    std::vector<AudioRecord> Find(const std::string& kind, const std::string& name = {}) const;
    size_t Count(const std::string& kind, const std::string& name = {}) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::deque<AudioRecord> records_;
};

}  // namespace engine
