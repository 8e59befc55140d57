/*
 * Turns folders of content files into one bundle file. BuildBundle lists the source folder and its
 * overlays, classifies and sorts the files, converts each one to a payload and hands it to a
 * BundleWriter. Template references are checked only after that, when the full set of assets is
 * known, and the generated item list goes in last. Problems in single files gather in the report
 * so that one run shows many of them, and the output is written only if no error was recorded.
 */
#include "tools/bundler/src/ContentBundler.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/bundles/AssetPayloads.h"
#include "engine/bundles/BundleFile.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/codec/Png.h"
#include "tools/bundler/src/MeshSource.h"
#include "tools/bundler/src/SpriteSheet.h"
#include "tools/bundler/src/TemplateCheck.h"

namespace fs = std::filesystem;

namespace tools::bundler {
namespace {

// The size test comes first because the subtraction would wrap around for a string shorter than
// the suffix.
bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Folds ASCII letters only, byte for byte. The result has the same length as the input, which
// Classify relies on when it measures an extension on the folded text and cuts it from the
// original.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return s;
}

// Binary mode keeps PNG bytes and line ends as they are on disk. A file that cannot be opened
// gives nullopt, while an empty file gives an empty string, so callers can tell the two apart.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// SpriteSettings files make no asset of their own; Skip marks an extension that is only warned
// about.
enum class Kind { Template, MeshJson, Obj, Png, SpriteSettings, Text, Skip };

struct Source {
    fs::path path;
    std::string rel;   // relative path, '/'-separated
    std::string name;  // asset name: rel without its extension(s)
    Kind kind = Kind::Skip;
};

// Chooses the kind by extension, ignoring case, while the name keeps the case of the path.
// "UI/Flag.PNG" becomes a Png named "UI/Flag". An unknown extension leaves kind at Skip and name
// empty.
Source Classify(const fs::path& root, const fs::path& path) {
    Source s;
    s.path = path;
    s.rel = fs::relative(path, root).generic_string();
    const std::string lower = Lower(s.rel);
    auto strip = [&](std::size_t n) { s.name = s.rel.substr(0, s.rel.size() - n); };
    // The double extensions must be tested before plain ".json", or "door.template.json" would
    // become a text asset named "door.template".
    if (EndsWith(lower, ".template.json")) {
        s.kind = Kind::Template;
        strip(14);
    } else if (EndsWith(lower, ".mesh.json")) {
        s.kind = Kind::MeshJson;
        strip(10);
    } else if (EndsWith(lower, ".sprites.json")) {
        s.kind = Kind::SpriteSettings;
        strip(13);
    } else if (EndsWith(lower, ".obj")) {
        s.kind = Kind::Obj;
        strip(4);
    } else if (EndsWith(lower, ".png")) {
        s.kind = Kind::Png;
        strip(4);
    } else if (EndsWith(lower, ".json") || EndsWith(lower, ".bytes")) {
        s.kind = Kind::Text;
        // The two extensions differ in length, so it is measured from the last dot: for "a.json"
        // that is 6 - 1 = 5 characters, for "a.bytes" 7 - 1 = 6.
        strip(lower.size() - lower.rfind('.'));
    } else if (EndsWith(lower, ".txt")) {
        s.kind = Kind::Text;
        strip(4);
    }
    return s;
}

// "ui/flag" gives "flag"; a name without a slash comes back whole.
std::string ShortName(std::string_view name) {
    const auto slash = name.find_last_of('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

// The same document without its layout: a template is parsed at every load, never read by a person.
// Its keys are sorted, as the engine holds fields anyway: a template whose fields' keys ascend is read
// straight into its tree, any other the slow way. A text the JSON library cannot write back (bad
// UTF-8) stays as it is.
std::string CompactJson(const std::string& text) {
    try {
        return nlohmann::json::parse(text).dump();
    } catch (const nlohmann::json::exception&) {
        return text;
    }
}

engine::PayloadCodec FirstCodec(BundleCodec codec) {
    switch (codec) {
        case BundleCodec::Lz4:
            return engine::PayloadCodec::Lz4;
        case BundleCodec::Zlib:
            return engine::PayloadCodec::Zlib;
        default:
            return engine::PayloadCodec::Stored;  // auto gathers stored and packs once the size is known
    }
}

// Tests every part of the path, so ".cache/a.txt" is hidden because of its folder. Callers pass a
// path relative to the root; otherwise a dot folder above the root would hide all its content.
bool AnyHidden(const fs::path& rel) {
    for (const auto& part : rel)
        if (!part.empty() && part.string()[0] == '.') return true;
    return false;
}

}  // namespace

bool BuildBundle(const fs::path& sourceDir, const fs::path& output, const BundleBuildOptions& options,
                 BundleBuildReport& report) {
    std::error_code ec;
    if (!fs::is_directory(sourceDir, ec)) {
        report.errors.push_back("source folder '" + sourceDir.string() + "' does not exist");
        return false;
    }

    // Each file is classified against its own root, so "gen/ui/a.png" under the overlay "gen" gets
    // the same name as "ui/a.png" in the source folder.
    std::vector<Source> sources;
    std::vector<fs::path> roots{sourceDir};
    for (const fs::path& overlay : options.overlayDirs) {
        if (!fs::is_directory(overlay, ec)) {
            report.errors.push_back("overlay folder '" + overlay.string() + "' does not exist");
            return false;
        }
        roots.push_back(overlay);
    }
    for (const fs::path& root : roots) {
        for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            if (AnyHidden(fs::relative(it->path(), root))) continue;
            sources.push_back(Classify(root, it->path()));
        }
        // A listing that breaks off is an error but not an early return: the files found so far
        // are still checked, and the test before writing stops the build.
        if (ec) report.errors.push_back("cannot list '" + root.string() + "': " + ec.message());
    }
    // Directory iteration has no fixed order, so this sort is what makes the order of the Add
    // calls repeatable.
    std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.rel < b.rel; });

    // Collected up front because "flag.png" sorts before "flag.sprites.json", so the texture is
    // reached first. The pointers lead into sources, which must not be sorted or grown from here
    // on.
    std::map<std::string, const Source*> spriteSettings;  // by texture asset name
    for (const Source& s : sources)
        if (s.kind == Kind::SpriteSettings) spriteSettings[s.name] = &s;

    engine::BundleWriter writer(options.compressionLevel, FirstCodec(options.codec));
    std::map<std::string, std::string> names;  // folded asset name -> file that made it
    std::vector<std::pair<std::string, TemplateCheck>> templates;
    bool hasOwnItems = false;

    // Every asset enters the bundle through here. The type is part of the key, so a texture and a
    // sprite may both be called "flag", but two textures whose names fold to the same text may
    // not. A failure is recorded with the file it came from and returned as nullopt; a name is
    // claimed only once the writer has accepted it.
    auto add = [&](const Source& src, const std::string& name, engine::AssetType type,
                   std::span<const unsigned char> raw, std::int32_t parent) -> std::optional<std::uint32_t> {
        const std::string key = engine::BundleFile::FoldName(name) + "#" + std::string(engine::AssetTypeName(type));
        if (const auto prev = names.find(key); prev != names.end()) {
            report.errors.push_back(src.rel + ": asset name '" + name + "' (" +
                                    std::string(engine::AssetTypeName(type)) + ") is already made by " + prev->second);
            return std::nullopt;
        }
        std::string error;
        auto id = writer.Add(name, type, raw, parent, &error);
        if (!id)
            report.errors.push_back(src.rel + ": " + error);
        else
            names[key] = src.rel;
        return id;
    };
    auto bytesOf = [](const std::string& s) {
        return std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(s.data()), s.size());
    };

    for (const Source& src : sources) {
        if (src.kind == Kind::Skip) {
            report.warnings.push_back(src.rel + ": not a content file kind the bundler knows; skipped");
            continue;
        }
        // Recorded before reading, so a file that then fails, and a settings file handled below,
        // still count as inputs.
        report.inputs.push_back(src.path.string());
        if (src.kind == Kind::SpriteSettings) {
            if (!fs::exists(sourceDir / (src.name + ".png")) && !fs::exists(sourceDir / (src.name + ".PNG")))
                report.warnings.push_back(src.rel + ": sprite settings without a PNG next to them");
            // The settings are read and parsed when the loop reaches the PNG of the same name.
            continue;
        }
        const auto text = ReadFile(src.path);
        if (!text) {
            report.errors.push_back(src.rel + ": cannot read");
            continue;
        }
        std::string error;
        switch (src.kind) {
            case Kind::Text:
                // The whole name is compared, so "bundle_items.json" at the root replaces the
                // generated list, while "sub/bundle_items.json" is an ordinary text.
                if (Lower(src.name) == "bundle_items") hasOwnItems = true;
                add(src, src.name, engine::AssetType::Text, bytesOf(*text), engine::bundle_format::kNoParent);
                break;
            case Kind::Template: {
                TemplateCheck check = TemplateCheck::Run(*text);
                for (const auto& w : check.warnings) report.warnings.push_back(src.rel + ": " + w);
                if (!check.errors.empty()) {
                    for (const auto& e : check.errors) report.errors.push_back(src.rel + ": " + e);
                    break;
                }
                // The check result is kept for the reference test after the loop, because a
                // template may name an asset that sorts after it. A template that was not added is
                // left out of that test.
                if (add(src, src.name, engine::AssetType::Template, bytesOf(CompactJson(*text)),
                        engine::bundle_format::kNoParent))
                    templates.emplace_back(src.rel, std::move(check));
                break;
            }
            case Kind::MeshJson:
            case Kind::Obj: {
                auto mesh = src.kind == Kind::Obj ? ParseObj(*text, &error) : ParseMeshJson(*text, &error);
                if (!mesh) {
                    report.errors.push_back(src.rel + ": " + error);
                    break;
                }
                const auto raw = engine::asset_payloads::EncodeMesh(*mesh, &error);
                // EncodeMesh reports failure through an empty result, with the reason in error.
                if (raw.empty())
                    report.errors.push_back(src.rel + ": " + error);
                else
                    add(src, src.name, engine::AssetType::Mesh, raw, engine::bundle_format::kNoParent);
                break;
            }
            case Kind::Png: {
                auto decoded = engine::codec::Png::Decode(bytesOf(*text));
                if (!decoded) {
                    report.errors.push_back(src.rel + ": " + decoded.error());
                    break;
                }
                const engine::codec::RgbaTexture& png = decoded.value();
                engine::TextureImage image;
                image.width = static_cast<std::uint32_t>(png.width);
                image.height = static_cast<std::uint32_t>(png.height);
                // Image files run top row first; textures bottom row first.
                const std::size_t row = image.width * 4u;
                image.pixels.resize(png.pixels.size() / 4);
                for (std::uint32_t y = 0; y < image.height; ++y)
                    std::memcpy(image.pixels.data() + std::size_t{y} * image.width,
                                png.pixels.data() + (image.height - 1 - y) * row, row);

                const std::string shortName = ShortName(src.name);
                std::optional<SpriteSheet> sheet;
                if (const auto it = spriteSettings.find(src.name); it != spriteSettings.end()) {
                    const auto settings = ReadFile(it->second->path);
                    sheet = settings ? SpriteSheet::Parse(*settings, image.width, image.height, shortName, &error)
                                     : std::nullopt;
                    // Bad settings drop the texture as well. The message names the settings file,
                    // not the PNG, since that is the file to correct.
                    if (!sheet) {
                        report.errors.push_back(it->second->rel + ": " + (settings ? error : "cannot read"));
                        break;
                    }
                } else {
                    sheet = SpriteSheet::Single(image.width, image.height, shortName);
                }
                // These come from the sheet and must be set before EncodeTexture packs the image,
                // which is why the sheet is parsed first.
                image.wrapMode = sheet->wrapMode;
                image.filterMode = sheet->filterMode;
                // The texture goes in before its sprites, because they need its id as their
                // parent. Without an id there is nothing to attach them to, so they are not tried.
                const auto texId = add(src, src.name, engine::AssetType::Texture,
                                       engine::asset_payloads::EncodeTexture(image), engine::bundle_format::kNoParent);
                if (!texId) break;
                for (const NamedSprite& s : sheet->sprites)
                    add(src, s.name, engine::AssetType::Sprite, engine::asset_payloads::EncodeSprite(s.frame),
                        static_cast<std::int32_t>(*texId));
                break;
            }
            default:
                break;
        }
    }

    // A template may only point at assets the same bundle really holds: {"asset": "name"}
    // and typed names ("Sprite:flag") must resolve. Plain texts may be any field value, so
    // they are not checked.
    auto holds = [&](const std::string& ref, std::optional<engine::AssetType> type) {
        const std::string want = engine::BundleFile::FoldName(ref);
        for (const auto& e : writer.entries())
            if ((!type || e.type == *type) && (engine::BundleFile::FoldName(e.name) == want ||
                                               engine::BundleFile::FoldName(ShortName(e.name)) == want))
                return true;
        return false;
    };
    for (const auto& [rel, check] : templates) {
        for (const std::string& ref : check.assetReferences)
            if (!holds(ref, std::nullopt))
                report.errors.push_back(rel + ": refers to asset '" + ref + "', which this bundle does not hold");
        // Only text before the first colon that equals a type name makes a reference.
        // "Sprite:flag" looks for a sprite "flag", while "Note: closed" matches no type and passes
        // as plain text.
        for (const std::string& text : check.fieldTexts) {
            const auto colon = text.find(':');
            if (colon == std::string::npos) continue;
            const std::string prefix = text.substr(0, colon);
            for (engine::AssetType t : {engine::AssetType::Text, engine::AssetType::Texture, engine::AssetType::Sprite,
                                        engine::AssetType::Mesh, engine::AssetType::Template})
                if (prefix == engine::AssetTypeName(t) && !holds(text.substr(colon + 1), t))
                    report.errors.push_back(rel + ": refers to " + prefix + " '" + text.substr(colon + 1) +
                                            "', which this bundle does not hold");
        }
    }

    // Runs after all other assets are in, so the list covers each of them but not itself.
    if (options.writeBundleItems && !hasOwnItems) {
        // The ordered type keeps keys in the order they are set; the default one would sort
        // "BundleItems" ahead of "Name" in the record below.
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const auto& e : writer.entries()) {
            nlohmann::ordered_json item;
            item["Id"] = e.id;
            item["Name"] = ShortName(e.name);
            if (e.isSubAsset()) item["Parent"] = e.parent;
            items.push_back(std::move(item));
        }
        nlohmann::ordered_json record;
        record["Name"] = options.bundleName.empty() ? output.stem().string() : options.bundleName;
        record["BundleItems"] = std::move(items);
        // There is no file behind this asset; add() uses only rel, as the origin shown in an
        // error.
        Source generated;
        generated.rel = "<bundle_items>";
        add(generated, "bundle_items", engine::AssetType::Text, bytesOf(record.dump()),
            engine::bundle_format::kNoParent);
    }

    report.assetCount = writer.assetCount();
    // A bare file name such as "out.bundle" has no parent path and goes to the current folder
    // untested. A missing folder is made only while there are no errors, so a failed build does
    // not leave a new folder behind.
    if (output.has_parent_path() && !fs::is_directory(output.parent_path(), ec)) {
        if (!options.makeOutputFolder)
            report.errors.push_back("output folder '" + output.parent_path().string() + "' does not exist");
        else if (report.errors.empty())
            fs::create_directories(output.parent_path(), ec);
    }
    if (!report.errors.empty()) return false;
    std::string error;
    // Auto can decide only now, when the raw total is known. The limit is 4 x 1048576 = 4194304
    // bytes: a total of exactly that is repacked, one byte less stays stored. A codec chosen by
    // the caller was applied from the start and is not changed here.
    if (options.codec == BundleCodec::Auto && writer.rawBytes() >= kStoredBundleLimit) {
        auto packed = writer.Repack(engine::PayloadCodec::Lz4, options.compressionLevel, &error);
        if (!packed) {
            report.errors.push_back(error);
            return false;
        }
        writer = std::move(*packed);
    }
    if (!writer.WriteToFile(output.string(), &error)) {
        report.errors.push_back(error);
        return false;
    }
    return true;
}

}  // namespace tools::bundler
