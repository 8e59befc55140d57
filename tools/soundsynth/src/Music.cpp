/*
 * Renders a song description into one buffer of samples. Render walks the bars, builds each chord,
 * bass and lead note with Note, reuses one kick and one hat, and adds them all into the buffer at
 * their start times before setting the level. MenuLoop and RaceLoop only supply the data: tempo,
 * chords, lead line and the busier beat.
 */
#include "tools/soundsynth/src/Music.h"

#include <algorithm>
#include <cmath>

#include "tools/soundsynth/src/Synth.h"
#include "tools/soundsynth/src/Wav.h"

namespace tools::soundsynth {

namespace {

float Hz(int midi) {
    // Note 69 is 440 Hz and twelve steps halve or double it, so note 57 gives 220 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

std::vector<float> Note(int midi, float seconds, float brightness, float decay) {
    std::vector<float> out(static_cast<size_t>(Frames(seconds)));
    const float f = Hz(midi);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The level climbs to full over the first 5 ms (t * 200 reaches 1) while the decay already
        // runs, so a note does not start with a jump.
        const float env = std::exp(-decay * t) * std::min(1.0f, t * 200.0f);
        out[i] = env * (Sine(f, t) + brightness * Sine(2.0f * f, t) + 0.5f * brightness * Sine(3.0f * f, t));
    }
    EdgeFades(out, 0.005f);
    return out;
}

std::vector<float> Kick() {
    std::vector<float> out(static_cast<size_t>(Frames(0.25f)));
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The pitch falls from 170 Hz towards 50 Hz. Adding up the phase step by step keeps the
        // wave continuous while its frequency changes.
        phase += (50.0f + 120.0f * std::exp(-30.0f * t)) / kRate;
        out[i] = std::exp(-12.0f * t) * std::sin(6.2831853f * phase);
    }
    return out;
}

std::vector<float> Hat(unsigned seed) {
    Noise noise(seed);
    std::vector<float> out(static_cast<size_t>(Frames(0.05f)));
    float last = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float n = noise.Next();
        out[i] = std::exp(-80.0f * t) * (n - last);  // a difference keeps only the hiss
        last = n;
    }
    return out;
}

struct Song {
    float bpm;
    std::vector<std::vector<int>> chords;  // one chord a bar, root first
    std::vector<int> lead;                 // one note an eighth, 0 rests, over the whole loop
    bool drive;                            // eighth-note bass and a busier beat
};

std::vector<float> Render(const Song& song) {
    const float beat = 60.0f / song.bpm;
    const int bars = static_cast<int>(song.chords.size());
    // At 100 bpm a beat is 0.6 s, so four bars last 9.6 s, or 211680 frames. Whatever would sound
    // past this end is cut off by MixInto.
    std::vector<float> out(static_cast<size_t>(Frames(beat * 4.0f * static_cast<float>(bars))), 0.0f);
    // Starts are rounded from the time since the song began, so rounding errors do not add up from
    // note to note.
    const auto at = [&](float seconds) { return static_cast<int>(std::lround(seconds * kRate)); };
    const std::vector<float> kick = Kick();
    const std::vector<float> hat = Hat(7);
    for (int bar = 0; bar < bars; ++bar) {
        const std::vector<int>& chord = song.chords[static_cast<size_t>(bar)];
        const float start = beat * 4.0f * static_cast<float>(bar);
        for (int note : chord) MixInto(out, Note(note, beat * 4.0f, 0.15f, 0.6f), at(start), 0.12f);
        const int steps = song.drive ? 8 : 4;
        for (int s = 0; s < steps; ++s) {
            const float when = start + beat * 4.0f * static_cast<float>(s) / static_cast<float>(steps);
            // The bass plays the chord's first note an octave down, so a chord must hold at least
            // one note.
            MixInto(out, Note(chord[0] - 12, beat * 4.0f / static_cast<float>(steps), 0.6f, 3.0f), at(when), 0.3f);
        }
        for (int b = 0; b < 4; ++b) {
            const float when = start + beat * static_cast<float>(b);
            // Without drive the kick falls on the first and third beat only; the hat sounds
            // halfway between beats in both songs.
            if (song.drive || b % 2 == 0) MixInto(out, kick, at(when), 0.5f);
            MixInto(out, hat, at(when + beat * 0.5f), 0.25f);
        }
    }
    for (size_t i = 0; i < song.lead.size(); ++i) {
        if (song.lead[i] == 0) continue;
        // Entry i starts i eighths into the song, so 32 entries fill four bars and 64 fill eight.
        MixInto(out, Note(song.lead[i], beat * 0.5f, 0.4f, 4.0f), at(beat * 0.5f * static_cast<float>(i)), 0.2f);
    }
    // The layers are summed with no limit on the way, so the level is set once, when everything is
    // in.
    Normalize(out, 0.7f);
    return out;
}

}  // namespace

std::vector<float> MenuLoop() {
    // A minor, F, C, G.
    return Render({100.0f,
                   {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}},
                   {69, 0, 72, 0, 76, 0, 72, 0, 69, 0, 72, 0, 77, 0, 76, 0,
                    72, 0, 76, 0, 79, 0, 76, 0, 74, 0, 71, 0, 67, 0, 71, 0},
                   false});
}

std::vector<float> RaceLoop() {
    // E minor riff: Em, C, D, B7 twice, the lead answering itself.
    std::vector<int> lead;
    const std::vector<int> phrase = {76, 0, 79, 76, 0, 74, 76, 0};
    // Every fourth pass is two semitones lower, 76 becoming 74. Rests are kept at 0, since 0 - 2
    // would be played as a note.
    for (int i = 0; i < 8; ++i)
        for (int n : phrase) lead.push_back(n == 0 ? 0 : n + (i % 4 == 3 ? -2 : 0));
    return Render({140.0f,
                   {{52, 55, 59},
                    {48, 52, 55},
                    {50, 54, 57},
                    {47, 51, 54},
                    {52, 55, 59},
                    {48, 52, 55},
                    {50, 54, 57},
                    {47, 51, 54}},
                   lead,
                   true});
}

}  // namespace tools::soundsynth
