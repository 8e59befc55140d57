// mx_tracktool: makes a bundle source folder from a content folder whose layout.json describes a
// track, a background, props or a skybox; the bundler then packs the folder it wrote.
//   mx_tracktool <content-folder> <output-folder>
// Exit codes: 0 done, 1 the layout is not usable, 2 a wrong command line.
#include <cstdio>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "tools/tracktool/src/TrackBundleSource.h"

int main(int argc, char** argv) {
    std::string source, output;
    CLI::App app{
        "Turns a content folder's layout.json (a track's profile of segments, a background, props, a\n"
        "skybox) into meshes, templates and track texts beside the folder's own files.",
        "mx_tracktool"};
    app.add_option("SOURCE", source, "Content folder with a layout.json")->required()->check(CLI::ExistingDirectory);
    app.add_option("OUTPUT", output, "Bundle source folder to write (replaced)")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }
    std::vector<std::string> errors;
    if (!tools::tracktool::BuildBundleSource(source, output, errors)) {
        for (const std::string& e : errors) std::fprintf(stderr, "mx_tracktool: %s: %s\n", source.c_str(), e.c_str());
        return 1;
    }
    return 0;
}
