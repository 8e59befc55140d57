/*
 * Translates SDL events into Input, Screen and Runtime calls. PumpEvents drains the queue and
 * passes each event to Handle, whose false result means that closing was requested. Positions from
 * mouse and touch are both turned into drawable pixels counted from the bottom-left. The one state
 * carried between events, apart from a resize counter, is the map from SDL's finger ids to small
 * indices, which FingerIndex fills on contact and clears on release.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/KeyMap.h"
#include "engine/platform/Window.h"

namespace engine::platform {

namespace {

// Window coordinates (top-left origin) to screen pixels (bottom-left origin, drawable size).
glm::vec2 ToScreen(const Window& window, float x, float y) {
    // In an 800x600 window with a 1600x1200 drawable, the mouse at (100, 50) becomes (200, 1100).
    // A window without size falls back to scale 1 rather than dividing by zero.
    const float sx = window.windowWidth() > 0 ? float(window.drawableWidth()) / window.windowWidth() : 1.0f;
    const float sy = window.windowHeight() > 0 ? float(window.drawableHeight()) / window.windowHeight() : 1.0f;
    return {x * sx, float(window.drawableHeight()) - y * sy};
}

// SDL numbers the middle button before the right one, so the values cannot simply be shifted.
// Other buttons give -1, which Handle ignores.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

bool SdlInput::PumpEvents() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The loop goes on after a close request, so that the remaining events still reach the
        // input.
        if (!Handle(event)) open = false;
    }
    return open;
}

void SdlInput::SyncScreenSize() {
    const int w = window_.drawableWidth(), h = window_.drawableHeight();
    // A zero drawable size is ignored and Screen keeps its last real size. The comparison avoids
    // setting an unchanged resolution on every frame.
    if (w > 0 && h > 0 && (w != Screen::width() || h != Screen::height())) Screen::SetResolution(w, h, false);
}

// With fingers on 0 and 1, lifting the first frees 0; the next new finger gets 0 while the other
// keeps 1. On release the index is still returned, so the Ended touch carries the same number as
// its Began.
int SdlInput::FingerIndex(std::int64_t finger, bool release) {
    auto it = fingers_.find(finger);
    int index = 0;
    if (it != fingers_.end()) {
        index = it->second;
    } else {
        // The lowest free index, so finger ids stay small as on a phone.
        while (true) {
            bool used = false;
            for (const auto& [id, i] : fingers_) used = used || i == index;
            if (!used) break;
            ++index;
        }
        fingers_[finger] = index;
    }
    if (release) fingers_.erase(finger);
    return index;
}

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            if (down && e.key.repeat) {
                // Held keys stay down on their own; only text editing wants the repeats.
                if (e.key.keysym.sym == SDLK_BACKSPACE) Input::InjectText("\b");
                return true;
            }
            const KeyCode key = KeyFromSdl(e.key.keysym.sym);
            if (key != KeyCode::None) Input::InjectKey(key, down);
            // SDL's text events carry typed characters but not these control keys, so backspace
            // and enter are added to the text as characters, besides their key events.
            if (down && e.key.keysym.sym == SDLK_BACKSPACE) Input::InjectText("\b");
            if (down && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)) Input::InjectText("\n");
            return true;
        }
        case SDL_TEXTINPUT:
            Input::InjectText(e.text.text);
            return true;
        case SDL_MOUSEMOTION:
            // Mouse events that SDL derives from a touch are skipped, because the finger events
            // already report that contact.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            Input::InjectMousePosition(ToScreen(window_, float(e.motion.x), float(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            const int button = MouseButton(e.button.button);
            if (button < 0) return true;
            // The position goes first so that the press belongs to the place clicked, even if no
            // motion event came before it.
            Input::InjectMousePosition(ToScreen(window_, float(e.button.x), float(e.button.y)));
            Input::InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_MOUSEWHEEL:
            Input::InjectScroll({float(e.wheel.x), float(e.wheel.y)});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
            const int finger = FingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERUP);
            // Touch positions are fractions of the window.
            const glm::vec2 p{e.tfinger.x * float(window_.drawableWidth()),
                              (1.0f - e.tfinger.y) * float(window_.drawableHeight())};
            Input::InjectTouch(finger, phase, p);
            return true;
        }
        case SDL_WINDOWEVENT:
            // Events of other windows are consumed without effect.
            if (e.window.windowID != window_.id()) return true;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    // SDL can send both events for a single resize, so this counts events rather
                    // than distinct sizes.
                    ++resizes_;
                    SyncScreenSize();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Input::Reset();
                    if (Runtime* rt = Runtime::Current()) rt->SetApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (Runtime* rt = Runtime::Current()) rt->SetApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    return false;
                default:
                    break;
            }
            return true;
        default:
            return true;
    }
}

}  // namespace engine::platform
