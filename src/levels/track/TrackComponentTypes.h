#pragma once

namespace mx {

// The component types a downloaded track, prop or background object carries (road data, group
// visibility, banner boards), by the names their templates use. Process-wide; the root calls it once.
void RegisterTrackComponentTypes();

}  // namespace mx
