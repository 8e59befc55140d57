#pragma once

#include <memory>
#include <string>

#include "engine/json/JsonRecord.h"
#include "src/levels/track/CustomVector3.h"

namespace engine {
class Template;
}

namespace mx {

// One object to place: the template's name (for props looked up in the item lists of all bundles) and
// its local position and Euler rotation.
struct PropsItem {
    std::string Name;
    CustomVector3 Position;
    CustomVector3 Rotation;

    PropsItem() = default;
    PropsItem(std::string name, CustomVector3 position, CustomVector3 rotation)
        : Name(std::move(name)), Position(position), Rotation(rotation) {}
    PropsItem(std::string name, const engine::Vector3& position, const engine::Vector3& rotation)
        : Name(std::move(name)), Position(position), Rotation(rotation) {}
};

// The track object of a level bundle; Length (along +x) sets how many background tiles are laid.
struct TrackItem : PropsItem {
    float Length = 0.0f;

    TrackItem() = default;
    TrackItem(std::string name, CustomVector3 position, CustomVector3 rotation, float length)
        : PropsItem(std::move(name), position, rotation), Length(length) {}
    TrackItem(std::string name, const engine::Vector3& position, const engine::Vector3& rotation, float length)
        : PropsItem(std::move(name), position, rotation), Length(length) {}
};

// One background tile; Length is the tile's length along +x. Mouldset is the tile object of an
// authoring preview and never part of the text.
struct BackItem : PropsItem {
    float Length = 0.0f;
    std::shared_ptr<engine::Template> Mouldset;

    BackItem() = default;
    BackItem(std::string name, CustomVector3 position, CustomVector3 rotation, float length)
        : PropsItem(std::move(name), position, rotation), Length(length) {}
    BackItem(std::string name, const engine::Vector3& position, const engine::Vector3& rotation, float length)
        : PropsItem(std::move(name), position, rotation), Length(length) {}
};

MX_JSON_RECORD_ANYCASE(PropsItem, Name, Position, Rotation)
MX_JSON_RECORD_ANYCASE(TrackItem, Name, Position, Rotation, Length)
MX_JSON_RECORD_ANYCASE(BackItem, Name, Position, Rotation, Length)

}  // namespace mx
