#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Keyboard, mouse and touch state as game code reads it during one frame.
//
// Devices (a window later, tests now) feed raw events with the Inject* calls at any time;
// they take effect at the next BeginFrame, which the loop runs at frame start. So a key
// injected between frames reads as down in the next frame, held while it stays down, and
// up in the frame after its release. A press and release injected within one frame show
// both edges in that frame.
class Input {
public:
    // --- reading (game code) ---
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Characters typed this frame (UTF-8). Backspace is '\b', Return is '\n'.
    static const std::string& inputString();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec3 mousePosition();
    static glm::vec2 mouseScrollDelta();
    static bool mousePresent();

    static int touchCount();
    // A copy of touch `index` of this frame; a default Touch for a bad index.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Keyboard axes: "Horizontal" (left/right arrows, A/D) and "Vertical" (up/down arrows, W/S)
    // give -1, 0 or 1. Unknown names log an error and read 0. Headless there is no smoothing,
    // so GetAxis equals GetAxisRaw.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);

    // --- feeding (window layer, tests) ---
    static void InjectKey(KeyCode key, bool down);
    static void InjectText(std::string_view utf8);
    static void InjectMousePosition(glm::vec2 screen);
    static void InjectMouseButton(int button, bool down);
    static void InjectScroll(glm::vec2 delta);
    // Touches: Began, then Moved any number of times, then Ended or Canceled. One phase
    // change per finger is shown per frame, so a Began and an Ended injected together are
    // seen in two successive frames.
    static void InjectTouch(int fingerId, TouchPhase phase, glm::vec2 screen);

    // Applies the injected events as the state of the new frame. Called by the loop at frame
    // start (see InputModule); tests that drive no loop call it themselves.
    static void BeginFrame();
    // Forgets every state and pending event (tests, and a window losing focus).
    static void Reset();

    // Convenience for tests: inject a press or release and begin a frame at once.
    static void PressKeyNow(KeyCode key);
    static void ReleaseKeyNow(KeyCode key);
};

}  // namespace engine
