#pragma once
// Reads a template's text straight into its tree (TemplateTree.h), checking each key as the schema
// does. It takes only what is certainly well-formed: a fault, a repeated key, or anything the quick
// JSON parser leaves to the library makes it give up, and the caller reads the text the slow way,
// so the two can never disagree on what a text holds.
#include <memory>
#include <string_view>

namespace engine {
class TemplateTree;
}

namespace engine::detail {

// True with `tree` filled when the text is a well-formed template; false leaves `tree` partly filled.
// The tree points into the text where `owner` keeps it, else into a copy of its own.
bool ReadTemplateText(std::string_view text, TemplateTree& tree, std::shared_ptr<const void> owner = {});

}  // namespace engine::detail
