/*
 * Turns raw device events into a per-frame snapshot of keyboard, mouse and touch state. The Inject
 * calls only collect events in one static State, and BeginFrame moves them into the fields that
 * the getters read, so answers hold steady between two BeginFrame calls. Touch events are queued
 * per finger, because a finger may need several frames to play out its queue.
 */
#include "engine/input/Input.h"

#include "engine/core/Debug.h"
#include "engine/input/InputSystem.h"

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <set>

namespace engine {
namespace {

// Sizes the button arrays. anyKey and anyKeyDown spell out indices 0 to 2 by hand, so they must
// change along with it.
constexpr int kMouseButtons = 3;

struct KeyEvent {
    KeyCode key;
    bool down;
};
struct TouchEvent {
    int finger;
    TouchPhase phase;
    glm::vec2 pos;
};

// Outlives the frame's Touch list, so that movement can be measured from the last position and an
// ended finger dropped one frame later.
struct FingerState {
    glm::vec2 position{0.f};
    bool active = false;
    bool endedThisFrame = false;
};

// The first half is what readers see during a frame, the second what the next BeginFrame applies.
// Reset assigns a fresh State, so each field needs a sensible default.
struct State {
    // Current frame.
    std::set<KeyCode> held, down, up;
    std::string typed;
    std::array<bool, kMouseButtons> mouseHeld{}, mouseDown{}, mouseUp{};
    glm::vec2 mousePos{0.f};
    glm::vec2 scroll{0.f};
    // Set by the first applied button or position event and kept until Reset; scrolling alone does
    // not set it.
    bool mouseSeen = false;
    std::vector<Touch> touches;
    std::map<int, FingerState> fingers;
    // Remembers names already reported, so an unknown axis read every frame logs one error until
    // Reset.
    std::set<std::string> unknownAxesLogged;

    // Pending until the next frame.
    std::vector<KeyEvent> keyEvents;
    std::string pendingText;
    std::vector<std::pair<int, bool>> mouseEvents;
    glm::vec2 pendingMousePos{0.f};
    bool pendingMouseMoved = false;
    glm::vec2 pendingScroll{0.f};
    std::map<int, std::deque<TouchEvent>> touchEvents;
};

// Gives the state without touching the runtime. Reset needs this because InputSystem calls it
// while being built and torn down, when Ensure must not run.
State& Raw() {
    static State s;
    return s;
}

State& S() {
    // Has to come before the state is used: creating the system resets the state, which would wipe
    // an event stored first.
    InputSystem::Ensure();
    return Raw();
}

bool ValidButton(int b) {
    return b >= 0 && b < kMouseButtons;
}

// Opposite directions cancel to 0, and holding both keys of one direction still counts as 1.
float KeyAxis(KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
    float v = 0.f;
    if (Input::GetKey(pos1) || Input::GetKey(pos2)) v += 1.f;
    if (Input::GetKey(neg1) || Input::GetKey(neg2)) v -= 1.f;
    return v;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return S().held.count(key) != 0;
}
bool Input::GetKeyDown(KeyCode key) {
    return S().down.count(key) != 0;
}
bool Input::GetKeyUp(KeyCode key) {
    return S().up.count(key) != 0;
}
bool Input::anyKey() {
    auto& s = S();
    return !s.held.empty() || s.mouseHeld[0] || s.mouseHeld[1] || s.mouseHeld[2];
}
bool Input::anyKeyDown() {
    auto& s = S();
    return !s.down.empty() || s.mouseDown[0] || s.mouseDown[1] || s.mouseDown[2];
}
const std::string& Input::inputString() {
    return S().typed;
}

bool Input::GetMouseButton(int b) {
    return ValidButton(b) && S().mouseHeld[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && S().mouseDown[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && S().mouseUp[static_cast<size_t>(b)];
}
glm::vec3 Input::mousePosition() {
    return glm::vec3(S().mousePos, 0.f);
}
glm::vec2 Input::mouseScrollDelta() {
    return S().scroll;
}
bool Input::mousePresent() {
    return S().mouseSeen;
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<size_t>(index)];
}
const std::vector<Touch>& Input::touches() {
    return S().touches;
}

float Input::GetAxisRaw(std::string_view name) {
    if (name == "Horizontal") return KeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (name == "Vertical") return KeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    auto& logged = S().unknownAxesLogged;
    if (logged.insert(std::string(name)).second)
        Debug::LogError("Input axis \"" + std::string(name) + "\" is not set up");
    return 0.f;
}
float Input::GetAxis(std::string_view name) {
    return GetAxisRaw(name);
}

void Input::InjectKey(KeyCode key, bool down) {
    if (key == KeyCode::None) return;
    S().keyEvents.push_back({key, down});
}
void Input::InjectText(std::string_view utf8) {
    S().pendingText.append(utf8);
}
// The last position before a frame wins, whereas scroll deltas add up.
void Input::InjectMousePosition(glm::vec2 p) {
    S().pendingMousePos = p;
    S().pendingMouseMoved = true;
}
void Input::InjectMouseButton(int b, bool down) {
    // Refusing bad buttons here lets BeginFrame index the arrays unchecked.
    if (!ValidButton(b)) {
        Debug::LogWarning("Input: ignored mouse button " + std::to_string(b));
        return;
    }
    S().mouseEvents.emplace_back(b, down);
}
void Input::InjectScroll(glm::vec2 d) {
    S().pendingScroll += d;
}
void Input::InjectTouch(int finger, TouchPhase phase, glm::vec2 p) {
    S().touchEvents[finger].push_back({finger, phase, p});
}

void Input::BeginFrame() {
    auto& s = S();
    // Edges last a single frame; the held set carries over.
    s.down.clear();
    s.up.clear();
    for (const KeyEvent& e : s.keyEvents) {
        if (e.down) {
            // The insert succeeds only for a key not yet held, so repeated press events give no
            // second down edge.
            if (s.held.insert(e.key).second) s.down.insert(e.key);
        } else if (s.held.erase(e.key) != 0) {
            // Reached only if the key was held, so a stray release gives no up edge.
            s.up.insert(e.key);
        }
    }
    s.keyEvents.clear();
    s.typed = std::move(s.pendingText);
    // A moved-from string has unspecified contents, so it is emptied explicitly.
    s.pendingText.clear();

    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    for (auto [b, down] : s.mouseEvents) {
        auto i = static_cast<size_t>(b);
        if (down && !s.mouseHeld[i]) {
            s.mouseHeld[i] = true;
            s.mouseDown[i] = true;
        }
        if (!down && s.mouseHeld[i]) {
            s.mouseHeld[i] = false;
            s.mouseUp[i] = true;
        }
        s.mouseSeen = true;
    }
    s.mouseEvents.clear();
    if (s.pendingMouseMoved) {
        s.mousePos = s.pendingMousePos;
        s.pendingMouseMoved = false;
        s.mouseSeen = true;
    }
    s.scroll = s.pendingScroll;
    s.pendingScroll = glm::vec2(0.f);

    // Touches: fingers that ended last frame leave the list now.
    for (auto it = s.fingers.begin(); it != s.fingers.end();) {
        // The record stayed through one whole frame so that readers could see the Ended or
        // Canceled phase.
        if (it->second.endedThisFrame)
            it = s.fingers.erase(it);
        else
            ++it;
    }
    s.touches.clear();
    // Joins fingers already known with those that have queued events. Working from a separate set
    // lets the loop add and erase finger records, and puts the touches in order of id.
    std::set<int> ids;
    for (auto& [id, f] : s.fingers) ids.insert(id);
    for (auto& [id, q] : s.touchEvents)
        if (!q.empty()) ids.insert(id);
    for (int id : ids) {
        auto& q = s.touchEvents[id];
        FingerState& f = s.fingers[id];
        glm::vec2 before = f.position;
        bool wasActive = f.active;
        std::optional<TouchPhase> change;
        bool moved = false;
        while (!q.empty()) {
            TouchEvent e = q.front();
            if (e.phase == TouchPhase::Began) {
                if (change) break;  // one phase change per frame
                if (f.active) {
                    q.pop_front();
                    continue;
                }  // duplicate begin
                f.active = true;
                f.position = e.pos;
                before = e.pos;
                change = TouchPhase::Began;
                q.pop_front();
            } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
                // The end stays queued, so a quick tap shows Began in this frame and Ended in the
                // next.
                if (change && *change == TouchPhase::Began) break;
                if (!f.active) {
                    q.pop_front();
                    continue;
                }
                f.position = e.pos;
                f.active = false;
                f.endedThisFrame = true;
                change = e.phase;
                q.pop_front();
                // Later events, such as a new Began of the same finger, wait for the next frame,
                // which starts them on a fresh record.
                break;
            } else {
                if (!f.active) {
                    q.pop_front();
                    continue;
                }
                // Successive moves fold into one change, and the last position wins.
                f.position = e.pos;
                moved = true;
                q.pop_front();
            }
        }
        // The lookup above creates a record for any id, so a finger with only stray moves or ends
        // is dropped here instead of showing as a touch.
        if (!f.active && !f.endedThisFrame) {
            s.fingers.erase(id);
            continue;
        }
        Touch t;
        t.fingerId = id;
        t.position = f.position;
        t.rawPosition = f.position;
        // A touch reports no movement in the frame it begins. Began at (10, 10) followed by Moved
        // to (15, 10) in one frame gives position (15, 10) and delta zero.
        t.deltaPosition = (wasActive || change != TouchPhase::Began) ? f.position - before : glm::vec2(0.f);
        // A phase change outranks movement, so a finger that moves and lifts in one frame reads
        // Ended, with the movement still in its delta.
        if (change)
            t.phase = *change;
        else
            t.phase = moved && t.deltaPosition != glm::vec2(0.f) ? TouchPhase::Moved : TouchPhase::Stationary;
        s.touches.push_back(t);
    }
    // Queues with events left over are kept for the next frame.
    for (auto it = s.touchEvents.begin(); it != s.touchEvents.end();) {
        if (it->second.empty())
            it = s.touchEvents.erase(it);
        else
            ++it;
    }
}

void Input::Reset() {
    Raw() = State{};
}

// Runs a whole BeginFrame, so other pending events take effect too and the previous frame's edges
// are cleared.
void Input::PressKeyNow(KeyCode key) {
    InjectKey(key, true);
    BeginFrame();
}
void Input::ReleaseKeyNow(KeyCode key) {
    InjectKey(key, false);
    BeginFrame();
}

}  // namespace engine
