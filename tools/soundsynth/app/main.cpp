// mx_soundsynth: writes the game's audio content (WAV files, the middleware's content file and the
// engine sound table) into a folder.
//   mx_soundsynth <folder>
// Exit codes: 0 written, 1 a file could not be written, 2 a wrong command line.
#include <cstdio>
#include <string>

#include "tools/soundsynth/src/AudioContent.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mx_soundsynth <folder>\n");
        return 2;
    }
    std::string error;
    if (!tools::soundsynth::WriteAudioContent(argv[1], &error)) {
        std::fprintf(stderr, "mx_soundsynth: %s\n", error.c_str());
        return 1;
    }
    std::printf("mx_soundsynth: %s\n", argv[1]);
    return 0;
}
