#pragma once
// Two template trees alike: the same description written out (numbers to the bit, a zero its sign)
// and the same field texts in the same order.
#include <string>
#include <vector>

#include "engine/core/TemplateTree.h"

namespace mx::test {

inline std::vector<std::string> FieldTextsOf(const engine::TemplateTree& tree) {
    std::vector<const std::string*> at;
    tree.FieldTexts(at);
    std::vector<std::string> out;
    out.reserve(at.size());
    for (const std::string* s : at) out.push_back(*s);
    return out;
}

inline bool SameTemplateTree(const engine::TemplateTree& a, const engine::TemplateTree& b) {
    return a.ToJson().dump() == b.ToJson().dump() && FieldTextsOf(a) == FieldTextsOf(b);
}

}  // namespace mx::test
