#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
class Texture;
}  // namespace engine

namespace mx {

// The second in-level ad network's channels of a track scene: their names and fallbacks, the tag of each
// discipline, the look of the surfaces (materials, colours, the meshes the colours go on, the low-quality
// materials) and the video textures. Settings only: nothing reads them back and the network is never
// called.
class AnzuChannelChanger : public engine::MonoBehaviour {
public:
    AnzuChannelChanger() = default;
    AnzuChannelChanger(const AnzuChannelChanger&) = default;

    std::vector<std::string> ChannelNames;
    std::vector<std::string> FallbackChannelNames;
    std::string MXTag;
    std::string SXTag;
    std::string FMXTag;
    std::vector<std::shared_ptr<engine::Material>> Materials;
    std::vector<engine::Color> Colors;
    std::vector<engine::Ref<engine::MeshRenderer>> ColoredMeshes;
    bool IsChangeColor = false;
    std::vector<std::shared_ptr<engine::Material>> LowQualityMaterials;
    bool IsVideo = false;
    std::vector<std::shared_ptr<engine::Texture>> VideoTextures;
};

}  // namespace mx
