#pragma once

#include <optional>

#include "engine/json/JsonRecord.h"
#include "src/levels/track/CustomVector3.h"
#include "src/levels/track/PropsItem.h"

namespace mx {

// Per-axis replacement of a vector: a missing or null axis keeps the value it is given.
struct Coord {
    std::optional<float> X;
    std::optional<float> Y;
    std::optional<float> Z;

    CustomVector3 Override(const CustomVector3& v) const { return {X.value_or(v.X), Y.value_or(v.Y), Z.value_or(v.Z)}; }
};

// A track's adjustment of its background tiles' placement.
struct BackOverride {
    std::optional<Coord> Position;
    std::optional<Coord> Rotation;

    // A new item with the same Name and Length, its position and rotation replaced axis by axis where
    // this override gives a value.
    BackItem Override(const BackItem& item) const {
        BackItem out(item.Name, Position ? Position->Override(item.Position) : item.Position,
                     Rotation ? Rotation->Override(item.Rotation) : item.Rotation, item.Length);
        return out;
    }
};

MX_JSON_RECORD_ANYCASE(Coord, X, Y, Z)
MX_JSON_RECORD_ANYCASE(BackOverride, Position, Rotation)

}  // namespace mx
