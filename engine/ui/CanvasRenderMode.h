#pragma once

namespace engine {

// Overlay canvases map one UI unit to one screen pixel times the scale factor, origin at the
// bottom-left of the screen. Camera and world canvases are laid out the same way headless;
// their hit tests use the canvas plane as if seen straight on.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

}  // namespace engine
