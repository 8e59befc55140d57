#pragma once
// Reads a template's text straight into its tree (TemplateTree.h), checking each key as the schema
// does. It takes only what is certainly well-formed: a fault, a repeated key, or anything the quick
// JSON parser leaves to the library makes it give up, and the caller reads the text the slow way,
// so the two can never disagree on what a text holds.
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/detail/JsonQuickParser.h"

namespace engine {
class TemplateTree;
struct TemplateComponentData;
}  // namespace engine

namespace engine::detail {

// True with `tree` filled when the text is a well-formed template; false leaves `tree` partly filled.
// The tree points into the text where `owner` keeps it, else into a copy of its own.
bool ReadTemplateText(std::string_view text, TemplateTree& tree, std::shared_ptr<const void> owner = {});

// A component's fields where `p` stands, `nesting` arrays and objects deep in the description:
// checked and kept in `tree` as their text, with the texts in them, to be built when first asked
// for (TemplateTree::Fields). False where the text is not one the tree may keep so.
bool KeepFields(JsonQuickParser<nlohmann::json>& p, TemplateTree& tree, TemplateComponentData& c, int nesting);

}  // namespace engine::detail
