#pragma once
// A count of changes to the object tree's shape: a parent or sibling order changed, an object activated,
// deactivated or destroyed, a component added or removed. Whatever is gathered from the tree (the UI
// layout's participants) stays valid while the count is the same.
#include "engine/core/ChangeCount.h"

namespace engine {

using HierarchyVersion = ChangeCount<struct HierarchyChanges>;

}  // namespace engine
