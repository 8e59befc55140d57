#pragma once

namespace engine {

// Registers Camera, Light, MeshFilter, MeshRenderer and SkinnedMeshRenderer for data
// templates. Camera: "fieldOfView", "depth", "near", "far", "orthographic",
// "orthographicSize", "backgroundColor" [r,g,b,a]; Light: "type", "intensity", "color";
// SkinnedMeshRenderer: "rootBone" (path), "bones" [paths]; renderers: "enabled".
void RegisterRenderComponentTypes();

}  // namespace engine
