#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/BundleFile.h"
#include "engine/bundles/MeshData.h"
#include "engine/bundles/SpriteFrame.h"
#include "engine/bundles/TextureImage.h"
#include "engine/core/TemplateTree.h"

namespace engine {

// One asset inflated and parsed, not yet an engine object. Decoding touches only the
// bundle file and plain data, so it may run on a worker thread; turning it into an
// object (AssetBundle) happens on the main thread.
struct DecodedAsset {
    const BundleIndexEntry* entry = nullptr;
    std::string text;
    TextureImage texture;
    SpriteFrame sprite;
    MeshData mesh;
    std::optional<TemplateTree> templateTree;  // a well-formed template, read and checked
    std::string templateProblem;               // why a template that is JSON is refused
    std::string error;                         // empty when decoding succeeded

    bool ok() const { return error.empty(); }

    // `stored` is scratch space for the compressed bytes, reused across calls.
    static DecodedAsset Decode(const BundleFile& file, const BundleIndexEntry& entry,
                               std::vector<unsigned char>& stored);
    // The same into this one, whatever it held before.
    void DecodeAgain(const BundleFile& file, const BundleIndexEntry& entry, std::vector<unsigned char>& stored);
    // Decodes several assets, results in the order given. Large batches are spread over a
    // few threads (inflating is the cost of a load, and assets are independent).
    static std::vector<DecodedAsset> DecodeMany(const BundleFile& file,
                                                const std::vector<const BundleIndexEntry*>& entries);
    // The same, handing each result to `consume` on the calling thread in the order given, as
    // soon as it and those before it are decoded: making objects overlaps the decoding of the
    // rest. While the next result is not ready the calling thread decodes too.
    static void DecodeMany(const BundleFile& file, const std::vector<const BundleIndexEntry*>& entries,
                           const std::function<void(DecodedAsset&)>& consume);
};

}  // namespace engine
