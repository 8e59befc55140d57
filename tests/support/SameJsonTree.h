#pragma once
// Two JSON trees alike in every node: the same kinds (unsigned, signed and floating numbers kept
// apart), the same keys in the same order, the same strings, and floating values equal to the bit.
#include <cstring>

#include <nlohmann/json.hpp>

namespace mx::test {

template <class BasicJson>
bool SameJsonTree(const BasicJson& a, const BasicJson& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !SameJsonTree(ia.value(), ib.value())) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameJsonTree(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float()) {
        const double x = a.template get<double>(), y = b.template get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}

}  // namespace mx::test
