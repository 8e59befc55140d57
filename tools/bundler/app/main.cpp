// mx_bundler: builds a bundle file from a content source folder, or lists a bundle.
//   mx_bundler <source-folder> <output-file> [--codec auto|stored|lz4|zlib] [--level 0-9] [--name NAME]
//              [--overlay DIR]... [--no-bundle-items]
//   mx_bundler --list <bundle-file>
// Exit codes: 0 done, 1 the bundle could not be built or read, 2 a wrong command line.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/bundles/BundleFile.h"
#include "engine/log/CliSupport.h"
#include "tools/bundler/src/ContentBundler.h"

namespace {

// Prints the bundle's header line and then one line per asset on standard output. A bundle that
// will not open gives its reason on standard error instead, so a caller that reads the listing
// never finds an error message in it. The return value is the program's exit code.
int List(const std::string& path) {
    std::string error;
    auto file = engine::BundleFile::OpenPath(path, &error);
    if (!file) {
        std::fprintf(stderr, "mx_bundler: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: format %u, %zu assets, %llu bytes\n", path.c_str(), file->formatVersion(), file->entries().size(),
                static_cast<unsigned long long>(file->fileSize()));
    // The std::string temporaries give printf terminated text and live until the whole call has
    // ended, so the c_str() pointers stay valid, the one for the parent included. A sub-asset of
    // asset 12 ends in " (in 12)", a root asset in nothing.
    for (const auto& e : file->entries())
        std::printf("  %4u %-8s %-40s %-4s raw %10llu stored %10llu%s\n", e.id,
                    std::string(engine::AssetTypeName(e.type)).c_str(), std::string(e.name).c_str(),
                    std::string(engine::PayloadCodecName(e.codec)).c_str(), static_cast<unsigned long long>(e.rawSize),
                    static_cast<unsigned long long>(e.storedSize),
                    e.isSubAsset() ? (" (in " + std::to_string(e.parent) + ")").c_str() : "");
    return 0;
}

}  // namespace

// Parses the command line into options, then either lists a bundle or builds one. The options are
// bound by reference to these locals, so they are filled only once ParseArguments has run.
int main(int argc, char** argv) {
    tools::bundler::BundleBuildOptions options;
    options.makeOutputFolder = false;
    std::string source, output, list;
    engine::log::Level level = engine::log::Level::Info;
    CLI::App app{
        "Builds one bundle file from a content source folder: every file below it becomes an asset named by\n"
        "its path without extension (*.template.json templates, *.mesh.json and *.obj meshes, *.png textures\n"
        "with their <stem>.sprites.json sprites, *.json, *.txt and *.bytes texts). A bundle under 4 MiB of\n"
        "payloads is stored as it is, a larger one LZ4 (see --codec). Nothing\n"
        "is written when any file is in error; the output's folder must exist. With --list, prints a bundle's\n"
        "assets instead.",
        "mx_bundler"};
    // Neither positional is marked as required, because --list works without them. The test for
    // both comes after parsing.
    auto* sourceOption = app.add_option("SOURCE", source, "Content source folder")->check(CLI::ExistingDirectory);
    auto* outputOption = app.add_option("OUTPUT", output, "Bundle file to write");
    // The exclusions hold both ways: --list together with SOURCE, OUTPUT or a build option is a
    // wrong command line, not a choice of one over the other.
    auto* listOption = app.add_option("--list", list, "List the assets of this bundle file and exit")
                           ->type_name("BUNDLE")
                           ->excludes(sourceOption)
                           ->excludes(outputOption);
    const std::map<std::string, tools::bundler::BundleCodec> codecs{{"auto", tools::bundler::BundleCodec::Auto},
                                                                    {"stored", tools::bundler::BundleCodec::Stored},
                                                                    {"lz4", tools::bundler::BundleCodec::Lz4},
                                                                    {"zlib", tools::bundler::BundleCodec::Zlib}};
    app.add_option("--codec", options.codec,
                   "Payload codec (default auto): auto stores a bundle whose payloads total under 4 MiB as they "
                   "are and packs a larger one with LZ4; stored, lz4 or zlib (the version 1 layout) for all")
        ->transform(CLI::CheckedTransformer(codecs, CLI::ignore_case))
        ->excludes(listOption);
    app.add_option("--level", options.compressionLevel,
                   "Compression level 0-9 (default 6) of LZ4 and zlib payloads: 0-2 pack fastest, higher levels "
                   "pack tighter; loading is equally fast at every level")
        ->check(CLI::Range(0, 9))
        ->excludes(listOption);
    app.add_option("--name", options.bundleName,
                   "Bundle name recorded in bundle_items (default: the output file's name without extension)")
        ->excludes(listOption);
    app.add_option("--overlay", options.overlayDirs,
                   "A folder whose files join the bundle as if they were below SOURCE (generated content); "
                   "may be repeated")
        ->check(CLI::ExistingDirectory)
        ->excludes(listOption);
    // The item list is on by default, so this flag can only switch it off. The lambda holds
    // options by reference and runs during parsing.
    app.add_flag_callback(
           "--no-bundle-items", [&options] { options.writeBundleItems = false; },
           "Do not add the generated bundle_items text asset (the list of every asset's Id, Name and Parent); a "
           "bundle_items file in the source folder is bundled as it is either way")
        ->excludes(listOption);
    engine::log::AddLogFlags(app, level);
    // A value here means that the run ends now with that exit code; an empty optional means go on.
    if (auto exit = engine::log::ParseArguments(app, argc, argv, std::cout, std::cerr)) return *exit;
    // Must follow parsing, since until then level still holds the Info default.
    engine::log::SetLevel(level);

    if (!list.empty()) return List(list);
    if (source.empty() || output.empty()) {
        std::cerr << "mx_bundler: SOURCE and OUTPUT are required (or --list BUNDLE)\nRun mx_bundler --help for the "
                     "usage.\n";
        return 2;
    }
    tools::bundler::BundleBuildReport report;
    // Warnings are printed whether or not the build succeeded and do not change the exit code.
    // Only the returned flag decides between 0 and 1.
    const bool ok = tools::bundler::BuildBundle(source, output, options, report);
    for (const auto& w : report.warnings) std::fprintf(stderr, "mx_bundler: warning: %s\n", w.c_str());
    for (const auto& e : report.errors) std::fprintf(stderr, "mx_bundler: error: %s\n", e.c_str());
    if (!ok) {
        std::fprintf(stderr, "mx_bundler: %s not written\n", output.c_str());
        return 1;
    }
    std::printf("mx_bundler: %s: %zu assets\n", output.c_str(), report.assetCount);
    return 0;
}
