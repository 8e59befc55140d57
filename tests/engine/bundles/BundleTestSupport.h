#pragma once
// Helpers for the bundle tests: a scratch source folder written file by file, built into
// a bundle with the real content tool.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/bundles/BundleFile.h"
#include "engine/bundles/PayloadInflater.h"
#include "engine/codec/Png.h"
#include "tools/bundler/src/ContentBundler.h"

namespace engine::test {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : root_(std::filesystem::path(::testing::TempDir()) /
                ("mx_bundles_" + name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "src");
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::filesystem::path src() const { return root_ / "src"; }
    std::filesystem::path path(const std::string& rel) const { return root_ / rel; }

    void Write(const std::string& rel, const std::string& content) const {
        const auto p = src() / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    // A PNG whose pixel (x, y) counted from the top-left is (x, y, 10, 255).
    void WritePng(const std::string& rel, int width, int height) const {
        codec::RgbaTexture t;
        t.width = width;
        t.height = height;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                t.pixels.insert(t.pixels.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 10, 255});
        const auto png = codec::Png::Encode(t);
        ASSERT_TRUE(png.ok()) << png.error();
        Write(rel, std::string(png.value().begin(), png.value().end()));
    }

    // Builds src/ into <root>/<name>; the report of the run.
    tools::bundler::BundleBuildReport Build(const std::string& name = "test.bundle",
                                            tools::bundler::BundleBuildOptions options = {}) const {
        tools::bundler::BundleBuildReport report;
        tools::bundler::BuildBundle(src(), root_ / name, options, report);
        return report;
    }

private:
    std::filesystem::path root_;
};

// An asset's payload as it was written, inflated; "<unreadable>" or "<corrupt>" when it is not.
inline std::string RawPayload(const BundleFile& file, const BundleIndexEntry& entry) {
    std::vector<unsigned char> stored;
    if (!file.ReadStored(entry, stored, nullptr)) return "<unreadable>";
    std::string raw(static_cast<std::size_t>(entry.rawSize), '\0');
    PayloadInflater in(stored, entry.rawSize, entry.codec);
    if (!in.Read(raw.data(), raw.size()) || !in.Finish()) return "<corrupt>";
    return raw;
}

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

}  // namespace engine::test
