#pragma once
// Two template trees alike: the same description written out (numbers to the bit, a zero its sign)
// and the same field texts in the same order.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TemplateTree.h"

namespace mx::test {

inline std::vector<std::string> FieldTextsOf(const engine::TemplateTree& tree) {
    std::vector<std::string_view> at;
    tree.FieldTexts(at);
    return std::vector<std::string>(at.begin(), at.end());
}

inline bool SameTemplateTree(const engine::TemplateTree& a, const engine::TemplateTree& b) {
    return a.ToJson().dump() == b.ToJson().dump() && FieldTextsOf(a) == FieldTextsOf(b);
}

}  // namespace mx::test
