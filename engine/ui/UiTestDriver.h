#pragma once

#include "engine/core/MathTypes.h"
#include "engine/input/KeyCode.h"

#include <string>

namespace engine {

class Component;
class GameObject;
class InputField;
class Runtime;

// Plays a player at the UI from tests: taps, drags and typing at screen points or on
// widgets, through the current runtime's event system (the same calls the per-frame input
// step makes). Layout is brought up to date before every pointer action. To go through the
// device layer instead, inject with Input::Inject* and step the runtime.
class UiTestDriver {
public:
    static void Down(Vector2 screen, int pointerId = -1);
    static void Move(Vector2 screen, int pointerId = -1);
    static void Up(Vector2 screen, int pointerId = -1);
    static void Tap(Vector2 screen, int pointerId = -1);
    // Taps the centre of the object's rectangle; false when it has none.
    static bool Tap(const GameObject* go, int pointerId = -1);
    static bool Tap(const Component* c, int pointerId = -1);
    // Press at `from`, `steps` even moves to `to`, release there.
    static void Drag(Vector2 from, Vector2 to, int steps = 10, int pointerId = -1);
    // The same with one runtime frame of `frameSeconds` after the press and after each move,
    // so per-frame widgets (scroll inertia) see the motion over time.
    static void Drag(Runtime& runtime, Vector2 from, Vector2 to, int steps, float frameSeconds, int pointerId = -1);
    // Sends text to the selected object ('\b' backspace, '\n' return).
    static void Type(const std::string& text);
    // Sends one editing key (Backspace, Delete, arrows, Home, End, Return, Escape).
    static void PressKey(KeyCode key);
    // Taps the field (focusing it) and types.
    static bool TypeInto(InputField* field, const std::string& text);

    static Vector2 CenterOf(const Component* c);
    static GameObject* TopAt(Vector2 screen);
};

}  // namespace engine
