// mx_sponsors: draws the sponsor logos of the shipped data and writes the sponsor catalogue into the
// shipped content file.
//   mx_sponsors <description.json> <shipped-data-folder>
// Exit codes: 0 done, 1 the content could not be made, 2 a wrong command line.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/sponsors/src/SponsorContent.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mx_sponsors <description.json> <shipped-data-folder>\n");
        return 2;
    }
    std::vector<std::string> errors;
    if (!tools::sponsors::BuildSponsorContent(argv[1], argv[2], errors)) {
        for (const auto& error : errors) std::fprintf(stderr, "mx_sponsors: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
