#include "engine/bundles/DecodedAsset.h"

#include "engine/bundles/AssetPayloads.h"
#include "engine/bundles/PayloadInflater.h"

namespace engine {

DecodedAsset DecodedAsset::Decode(const BundleFile& file, const BundleIndexEntry& entry,
                                  std::vector<unsigned char>& stored) {
    DecodedAsset out;
    out.entry = &entry;
    std::string error;
    if (!file.ReadStored(entry, stored, &error)) {
        out.error = error;
        return out;
    }
    PayloadInflater in(stored, entry.rawSize);
    bool ok = false;
    switch (entry.type) {
        case AssetType::Text:
        case AssetType::Template:
            out.text.resize(static_cast<std::size_t>(entry.rawSize));
            ok = in.Read(out.text.data(), out.text.size()) && in.Finish();
            if (!ok) {
                error = in.error();
            } else if (entry.type == AssetType::Template) {
                out.templateJson = nlohmann::json::parse(out.text, nullptr, /*allow_exceptions=*/false);
                if (out.templateJson.is_discarded() || !out.templateJson.is_object()) {
                    ok = false;
                    error = "template is not a JSON object";
                }
                out.text.clear();
            }
            break;
        case AssetType::Texture: ok = asset_payloads::DecodeTexture(in, out.texture, &error); break;
        case AssetType::Sprite: ok = asset_payloads::DecodeSprite(in, out.sprite, &error); break;
        case AssetType::Mesh: ok = asset_payloads::DecodeMesh(in, out.mesh, &error); break;
    }
    if (!ok)
        out.error = "bundle '" + file.description() + "': asset '" + entry.name + "' (" +
                    std::string(AssetTypeName(entry.type)) + ") is damaged: " + (error.empty() ? in.error() : error);
    return out;
}

}  // namespace engine
