/*
 * Keeps a ring of spaced items and moves them by one signed step, _velocity, in LateUpdate. Reinit
 * has to run first: it fills _items, whose order is what indexes refer to, and _items_c_buffer,
 * the same items in their current top-to-bottom order. The pointer handlers record the gesture;
 * LateUpdate turns it into a step, shifts the items, carries one from end to end when needed, and
 * otherwise snaps to and selects the centre item. ScrollToTarget steers through the same
 * _velocity, and while to_target is set LateUpdate applies that step without decay, snapping or
 * selection.
 */
#include "src/frame/lists/InfiniteScrollLite.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Waits.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextGraphic.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/QuorExt.h"

namespace mx {

namespace {

engine::Button* FirstButton(engine::RectTransform* item) {
    return item != nullptr ? item->GetComponentInChildren<engine::Button>(true) : nullptr;
}

engine::TextGraphic* TextOf(engine::RectTransform* item) {
    return item != nullptr ? item->GetComponentInChildren<engine::TextGraphic>(true) : nullptr;
}

// Letter case folded for the name match: ASCII, Latin-1 and the basic Cyrillic capitals.
std::u32string Folded(const std::string& text) {
    // Decoding first makes the ranges compare whole characters rather than UTF-8 bytes. 0xD7 is
    // the multiplication sign, which sits among the Latin-1 capitals and has no lower case.
    std::u32string out = engine::Utf8::Decode(text);
    for (char32_t& c : out) {
        if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F)) {
            c += 0x20;
        } else if (c >= 0x400 && c <= 0x40F) {
            // These capitals sit 0x50 below their small letters, not 0x20: 0x401 becomes 0x451.
            c += 0x50;
        }
    }
    return out;
}

float Y(const engine::RectTransform* item) {
    return item->anchoredPosition().y;
}

}  // namespace

// A positive needCopies is taken as it is. Automatic mode gives 4 items 6 more sets, 28 entries in
// all, and 8 items 2 more sets, 24 in all; 11 items get none.
int InfiniteScrollLite::CopySets(int needCopies, int itemCount) {
    if (needCopies > 0) return needCopies;
    if (needCopies == -1 && itemCount <= 10) return itemCount < 6 ? 6 : 2;
    return 0;
}

void InfiniteScrollLite::Awake() {
    if (!Inited) Reinit();
}

void InfiniteScrollLite::Reinit() {
    _thisRectTransform = GetComponent<engine::RectTransform>();
    engine::RectTransform* list = _thisRectTransform.Get();
    if (list == nullptr) return;
    // Destroyed at once, so the child scan below does not collect the old copies as items.
    for (const auto& copy : AddedItems) {
        if (copy) engine::Object::DestroyImmediate(copy->gameObject());
    }
    AddedItems.clear();

    // The wrap reorders the siblings: items of the last build keep their list order, so a stored index
    // still names the same item; new ones follow in hierarchy order.
    std::vector<const engine::RectTransform*> previous;
    for (const auto& item : _items) previous.push_back(item.Get());
    std::vector<std::pair<std::size_t, engine::RectTransform*>> found;
    for (int i = 0; i < list->transform()->childCount(); ++i) {
        engine::Transform* child = list->transform()->GetChild(i);
        auto* rect = child->GetComponent<engine::RectTransform>();
        if (rect == nullptr || child->gameObject()->name().find(ItemMark) == std::string::npos) continue;
        const auto at = std::find(previous.begin(), previous.end(), rect);
        // With 28 previous entries, a new child at sibling index 2 gets key 30, behind the items
        // already known.
        const std::size_t order = at != previous.end() ? static_cast<std::size_t>(at - previous.begin())
                                                       : previous.size() + static_cast<std::size_t>(i);
        found.emplace_back(order, rect);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    _items.clear();
    for (const auto& [order, rect] : found) _items.emplace_back(rect);
    const std::size_t collected = _items.size();
    const int sets = CopySets(NeedCopies, static_cast<int>(collected));
    for (int set = 0; set < sets; ++set) {
        // The bound is the count before copying: _items grows inside the loop, and each set has to
        // come from the originals.
        for (std::size_t j = 0; j < collected; ++j) {
            engine::RectTransform* source = _items[j].Get();
            engine::GameObject* made = engine::Object::Instantiate(source->gameObject(), list->transform());
            auto* copy = made->GetComponent<engine::RectTransform>();
            _items.emplace_back(copy);
            AddedItems.emplace_back(copy);
            // A copy acts exactly like the item it was made from.
            if (engine::Button* button = FirstButton(copy)) {
                // Clearing first leaves the forwarded press as the copy's one action. The original
                // is held by Ref, so a press after it has gone does nothing.
                button->onClick.RemoveAll();
                engine::Ref<engine::Button> original(FirstButton(source));
                button->onClick.Add([original] {
                    if (engine::Button* b = original.Get()) b->onClick.Invoke();
                });
            }
        }
    }
    // Item 0 starts at the centre and the rest hang below it: with a spacing of 50, item 3 is at
    // -150.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        _items[i]->set_anchoredPosition({0.0f, -_spacing * static_cast<float>(i)});
    }
    _items_c_buffer = _items;
    // Forgetting the selection makes the next settled item count as new, so its button is pressed
    // again after a rebuild.
    _latestSelected.Reset();
    _latestCentered.Reset();
    Inited = true;
    if (ToLatestAppliedOnInit) {
        StopScrolling();
        StartCoroutine(ScrollToTarget(PrefsHelper::GetInt(ScrollID, 0)));
    }
}

void InfiniteScrollLite::StopScrolling() {
    StopAllCoroutines();
    // A stopped scroll must not leave the list waiting for a target forever.
    to_target = false;
}

void InfiniteScrollLite::GoToTarget(int index) {
    StopScrolling();
    StartCoroutine(ScrollToTarget(index));
}

void InfiniteScrollLite::GoToTarget(const std::string& name) {
    const std::u32string wanted = Folded(name);
    int found = 0;
    // Copies come after the originals in _items, so an original is found before its copies.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        engine::TextGraphic* text = TextOf(_items[i].Get());
        if (text != nullptr && Folded(text->text()) == wanted) {
            found = static_cast<int>(i);
            break;
        }
    }
    GoToTarget(found);
}

void InfiniteScrollLite::SetCurrentAsLatestApplied() {
    int index = -1;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_latestSelected && _items[i].Get() == _latestSelected.Get()) {
            index = static_cast<int>(i);
            break;
        }
    }
    PrefsHelper::SetInt(ScrollID, index);
    engine::Debug::Log("ApplySetted " + std::to_string(index));
}

engine::Routine InfiniteScrollLite::ScrollToTarget(int index) {
    if (_items.empty()) co_return;
    // A stored index may come from a longer list: take the last item rather than none.
    index = std::clamp(index, 0, static_cast<int>(_items.size()) - 1);
    engine::Ref<engine::RectTransform> target = _items[static_cast<std::size_t>(index)];
    if (!target) co_return;
    to_target = true;
    // A proportional approach: LateUpdate takes a fifth off the distance each frame, so 100
    // becomes 80, then 64, until 4 or less is left. The step is set after the frame ends, for the
    // next LateUpdate to apply, and is not held to MaxStep.
    while (target && std::abs(Y(target.Get())) > 4.0f) {
        co_await engine::WaitForEndOfFrame{};
        if (!target) break;
        _velocity = Y(target.Get()) * 0.2f;
    }
    to_target = false;
}

void InfiniteScrollLite::OnDisable() {
    _latestSelected.Reset();
    to_target = false;  // its routine stops with the component
}

bool InfiniteScrollLite::ReadPointer() {
    if (currentPointer == NoPointer) return false;
    engine::EventSystem* events = engine::EventSystem::current();
    const engine::PointerEventData* pointer = events != nullptr ? events->GetPointer(currentPointer) : nullptr;
    if (pointer == nullptr) return false;
    dragDelta = hasPointerPosition_ ? pointer->position.y - currentPointerPosition.y : 0.0f;
    currentPointerPosition = pointer->position;
    hasPointerPosition_ = true;
    return true;
}

void InfiniteScrollLite::LateUpdate() {
    if (!Inited) return;
    if (!ReadPointer()) dragDelta = 0.0f;

    if (!to_target) {
        if (holded) {
            // The step is subtracted from y, so the negated delta makes the items follow the
            // pointer: 10 units up gives -10, which raises y by 10.
            _velocity = -dragDelta;
        } else if (snapping_) {
            // The pull set last frame is moved in full: at a low frame rate the decay would cancel it.
        } else {
            // At the default 50 the step shrinks by 50 a second, so a coast from the full 30 ends
            // after 0.6 s.
            _velocity = engine::Mathf::MoveTowards(_velocity, 0.0f, _deccelleration * engine::Time::deltaTime());
        }
        // Being below the default spacing of 50, this limit lets at most one item cross an edge in
        // a frame, which the single wrap below can absorb.
        _velocity = std::clamp(_velocity, -MaxStep, MaxStep);
    }
    snapping_ = false;

    // Tested for the whole list before the first move, so the items never shift in part and lose
    // their spacing.
    for (const auto& item : _items_c_buffer) {
        if (!item) return;  // an item went: nothing moves until the next rebuild
    }
    if (_items_c_buffer.empty()) return;
    for (const auto& item : _items_c_buffer) {
        item->set_anchoredPosition({item->anchoredPosition().x, Y(item.Get()) - _velocity});
    }

    const float height = _thisRectTransform ? _thisRectTransform->sizeDelta().y : 0.0f;
    engine::RectTransform* first = _items_c_buffer.front().Get();
    engine::RectTransform* last = _items_c_buffer.back().Get();
    // The top has run low: with a height of 300, once the first item is below 130 the last one
    // goes a spacing above it. Siblings and buffer turn together, because front and back must stay
    // the top and bottom items. The frame ends here, so snapping and selection wait for one
    // without a wrap.
    if (Y(first) < height * 0.5f - 20.0f) {
        last->set_anchoredPosition({last->anchoredPosition().x, Y(first) + _spacing});
        last->transform()->SetAsFirstSibling();
        QuorExt::Rotate(_items_c_buffer, 1);
        return;
    }
    if (Y(last) > -height * 0.5f + 20.0f) {
        first->set_anchoredPosition({first->anchoredPosition().x, Y(last) - _spacing});
        first->transform()->SetAsLastSibling();
        QuorExt::Rotate(_items_c_buffer, -1);
        return;
    }

    engine::RectTransform* centre = nullptr;
    float nearest = 0.0f;
    for (const auto& item : _items_c_buffer) {
        const engine::Vector2 at = item->anchoredPosition();
        const float distance = std::sqrt(at.x * at.x + at.y * at.y);
        if (centre == nullptr || distance <= nearest) {
            centre = item.Get();
            nearest = distance;
        }
    }
    // Items merely passed on the way to a target are not selected, so their buttons are not
    // pressed.
    if (to_target) return;

    // An item at 20 asks for a step of 10, held to 2.5, and is pulled again each frame until it is
    // within 4 units. An empty _latestCentered lets the first settle after a rebuild through even
    // when the item is already centred.
    if (std::abs(_velocity) < 5.0f && !holded && (std::abs(Y(centre)) > 4.0f || !_latestCentered)) {
        _velocity = std::clamp(Y(centre) * 0.5f, -2.5f, 2.5f);
        _latestCentered = centre;
        dragDelta = 0.0f;
        snapping_ = true;
    }
    // Held or not, a slow list selects its centre item; comparing with the last selection keeps it
    // from being pressed every frame.
    if (std::abs(_velocity) < 5.0f && centre != _latestSelected.Get()) Select(centre);
}

void InfiniteScrollLite::Select(engine::RectTransform* item) {
    // Recorded before the press, so a click handler that calls SetCurrentAsLatestApplied stores
    // this item.
    _latestSelected = item;
    if (engine::Button* button = FirstButton(item)) button->onClick.Invoke();
    for (const auto& each : _items) {
        engine::TextGraphic* text = TextOf(each.Get());
        if (text == nullptr) continue;
        const bool selected = each.Get() == item;
        const auto& font = selected ? SelectedFont : NormalFont;
        if (font) text->set_font(font);
        text->set_color(selected ? SelectedColor : NormalColor);
    }
}

void InfiniteScrollLite::OnPointerDown(engine::PointerEventData& e) {
    if (to_target) return;
    dragDelta = 0.0f;
    _velocity = 0.0f;
    currentPointer = e.pointerId;
    currentPointerPosition = e.position;
    hasPointerPosition_ = true;
    holded = true;
}

void InfiniteScrollLite::OnDrag(engine::PointerEventData& e) {
    drag = true;
    (void)e;  // the list follows the pointer's position each frame, read in LateUpdate
}

void InfiniteScrollLite::OnPointerUp(engine::PointerEventData& e) {
    // _velocity is kept: the last drag step is what the list coasts on.
    holded = false;
    currentPointer = NoPointer;
    hasPointerPosition_ = false;
    currentPointerPosition = e.position;
    engine::Vector2 local{0.0f};
    const bool inside = _thisRectTransform && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                                  _thisRectTransform.Get(), e.position, local);
    // A tap counts when no drag was reported and it lies more than half a spacing from the centre,
    // 25 units by default; nearer than that, the centre item itself was hit. Comparing local.y
    // with item positions needs both measured from the same origin.
    if (inside && _velocity < 5.0f && std::abs(local.y) > _spacing * 0.5f && !drag) {
        int nearest = -1;
        float best = 0.0f;
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (!_items[i]) continue;
            const float distance = std::abs(Y(_items[i].Get()) - local.y);
            if (nearest < 0 || distance <= best) {
                nearest = static_cast<int>(i);
                best = distance;
            }
        }
        if (nearest >= 0) StartCoroutine(ScrollToTarget(nearest));
    }
    drag = false;
}

}  // namespace mx
