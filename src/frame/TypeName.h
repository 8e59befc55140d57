#pragma once

#include <string>
#include <typeinfo>

namespace mx {

// The readable, namespace-qualified name of a type (for logs and object names).
std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

}  // namespace mx
