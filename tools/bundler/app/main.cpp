// mx_bundler: builds a bundle file from a content source folder, or lists a bundle.
//   mx_bundler <source-folder> <output-file> [--level 0-9] [--name NAME] [--no-bundle-items]
//   mx_bundler --list <bundle-file>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/bundles/BundleFile.h"
#include "tools/bundler/src/ContentBundler.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: mx_bundler <source-folder> <output-file> [--level 0-9] [--name NAME] [--no-bundle-items]\n"
                 "       mx_bundler --list <bundle-file>\n");
    return 2;
}

int List(const std::string& path) {
    std::string error;
    auto file = engine::BundleFile::OpenPath(path, &error);
    if (!file) {
        std::fprintf(stderr, "mx_bundler: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: format %u, %zu assets, %llu bytes\n", path.c_str(), file->formatVersion(), file->entries().size(),
                static_cast<unsigned long long>(file->fileSize()));
    for (const auto& e : file->entries())
        std::printf("  %4u %-8s %-40s raw %10llu stored %10llu%s\n", e.id,
                    std::string(engine::AssetTypeName(e.type)).c_str(), e.name.c_str(),
                    static_cast<unsigned long long>(e.rawSize), static_cast<unsigned long long>(e.storedSize),
                    e.isSubAsset() ? (" (in " + std::to_string(e.parent) + ")").c_str() : "");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--list") == 0) return List(argv[2]);
    if (argc < 3) return Usage();
    tools::bundler::BundleBuildOptions options;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--level" && i + 1 < argc) {
            const std::string v = argv[++i];
            if (v.size() != 1 || v[0] < '0' || v[0] > '9') return Usage();
            options.compressionLevel = v[0] - '0';
        } else if (arg == "--name" && i + 1 < argc) {
            options.bundleName = argv[++i];
        } else if (arg == "--no-bundle-items") {
            options.writeBundleItems = false;
        } else {
            return Usage();
        }
    }
    tools::bundler::BundleBuildReport report;
    const bool ok = tools::bundler::BuildBundle(argv[1], argv[2], options, report);
    for (const auto& w : report.warnings) std::fprintf(stderr, "mx_bundler: warning: %s\n", w.c_str());
    for (const auto& e : report.errors) std::fprintf(stderr, "mx_bundler: error: %s\n", e.c_str());
    if (!ok) {
        std::fprintf(stderr, "mx_bundler: %s not written\n", argv[2]);
        return 1;
    }
    std::printf("mx_bundler: %s: %zu assets\n", argv[2], report.assetCount);
    return 0;
}
