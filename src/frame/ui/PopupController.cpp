/*
 * Keeps the open popups in a vector, bottom to top, and redoes the background's place, colour and
 * light as that stack changes. A show raises an instance that is already open, reactivates a
 * cached one or builds one from its template; a newly built one is adopted by listening to its
 * closed event. Closing runs through that event: the controller calls Close, and the entry leaves
 * the stack when OnPopupClosed receives it, which then lets waiting requests run. Popups destroyed
 * elsewhere are swept out at the start of a show or close request.
 */
#include "src/frame/ui/PopupController.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/ui/StandardPopupTemplates.h"

namespace mx {

namespace {

constexpr int kPopupCanvasSortingOrder = 100;

engine::RectTransform* Stretched(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->set_anchorMin({0.0f, 0.0f});
    rect->set_anchorMax({1.0f, 1.0f});
    rect->set_sizeDelta({0.0f, 0.0f});
    rect->set_anchoredPosition({0.0f, 0.0f});
    return rect;
}

}  // namespace

void PopupController::Awake() {
    engine::Object::DontDestroyOnLoad(engine::Component::gameObject());
    // A parent assigned before Awake is kept, along with whatever background and light were set
    // with it.
    if (!_popupParent) BuildDefaultHierarchy();
    // The frame's own yes/no templates, for every id no subsystem has registered yet.
    StandardPopupTemplates::RegisterMissing();
}

void PopupController::BuildDefaultHierarchy() {
    // Canvas > PopupParent > [PopupBg > PopupLight, popups...]: the background is a sibling of the popups
    // so that it can be slid directly under the top one.
    engine::RectTransform* canvasRect = Stretched("PopupCanvas", engine::Component::transform());
    auto* canvas = canvasRect->gameObject()->AddComponent<engine::Canvas>();
    canvas->set_sortingOrder(kPopupCanvasSortingOrder);
    engine::RectTransform* parent = Stretched("PopupParent", canvasRect->transform());
    _popupParent = parent->transform();

    engine::RectTransform* bgRect = Stretched("PopupBg", parent->transform());
    auto* bg = bgRect->gameObject()->AddComponent<engine::Image>();
    bg->set_color(engine::Color::clear());  // catches taps meant for the popups below
    _bgImage = bg;

    engine::RectTransform* lightRect = Stretched("PopupLight", bgRect->transform());
    auto* light = lightRect->gameObject()->AddComponent<engine::Image>();
    light->set_color({1.0f, 1.0f, 1.0f, 0.25f});
    light->set_raycastTarget(false);
    _lightImage = light;

    lightRect->gameObject()->SetActive(false);
    bgRect->gameObject()->SetActive(false);
}

// Null is replaced by an empty dictionary, because the lookups dereference the pointer unchecked.
// An empty one still finds templates registered under their id's name.
void PopupController::set_popupDictionary(std::shared_ptr<PopupDictioary> dictionary) {
    _popupDictionary = dictionary ? std::move(dictionary) : std::make_shared<PopupDictioary>();
}

std::shared_ptr<engine::Template> PopupController::GetPopupByType(PopupType id) const {
    auto mouldset = _popupDictionary->Get(id);
    if (!mouldset) {
        engine::Debug::LogError("PopupController: no popup template for PopupType " + ToString(id));
    }
    return mouldset;
}

std::shared_ptr<engine::Template> PopupController::GetPopupByType(TwinablePopup id) const {
    auto mouldset = _popupDictionary->Get(id);
    if (!mouldset) {
        engine::Debug::LogError("PopupController: no popup template for TwinablePopup " + ToString(id));
    }
    return mouldset;
}

// Reached only when no instance of the class is open or cached, so a null template does no harm to
// a request that can reuse one. Each failure logs its own line and returns null, which ShowPopup
// hands on to its caller.
engine::GameObject* PopupController::InstantiateMouldset(const std::shared_ptr<engine::Template>& mouldset,
                                                         const std::string& className) {
    if (!mouldset) {
        engine::Debug::LogError("PopupController: no template given for a popup of class " + className);
        return nullptr;
    }
    engine::Transform* parent = _popupParent.Get();
    if (parent == nullptr) {
        engine::Debug::LogError("PopupController: no popup parent; cannot open " + mouldset->name());
        return nullptr;
    }
    engine::GameObject* go = engine::Object::Instantiate(*mouldset, parent);
    if (go == nullptr) {
        engine::Debug::LogError("PopupController: template '" + mouldset->name() + "' could not be built");
        return nullptr;
    }
    go->transform()->SetAsLastSibling();
    return go;
}

void PopupController::AdoptCreatedPopup(IBasePopup* popup, std::type_index cacheKey, bool cache) {
    // The Ref tells when the component is destroyed, which the bare interface pointer cannot.
    // InstantiatePopup has already turned away popups that are not engine objects, so this cast
    // does not give null.
    OpenedPopup entry{engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(popup)), popup};
    // Subscribed here and not in OpenCachedPopup, since a cached instance has already been through
    // this step.
    popup->AddPopupClosedEvent(PopupEventHandler(this, &PopupController::OnPopupClosed));
    _openedPopups.push_back(entry);
    UpdateBgOnPopupOpened(popup);
    if (cache) _cachedPopups[cacheKey] = entry;
}

int PopupController::FindOpenedPopupIndex(const IBasePopup* popup) const {
    for (std::size_t i = 0; i < _openedPopups.size(); ++i) {
        if (_openedPopups[i].Get() == popup) return static_cast<int>(i);
    }
    return -1;
}

void PopupController::BringPopupToFront(int index) {
    // Copied, not referenced, because the erase below would leave a reference pointing at another
    // entry or past the end. The bare popup pointer is usable since GetOrCreatePopup prunes
    // destroyed entries first.
    const OpenedPopup entry = _openedPopups[static_cast<std::size_t>(index)];
    _openedPopups.erase(_openedPopups.begin() + index);
    _openedPopups.push_back(entry);
    entry.popup->transform()->SetAsLastSibling();
    UpdateBgOnPopupOpened(entry.popup);
}

void PopupController::OpenCachedPopup(const OpenedPopup& cached) {
    _openedPopups.push_back(cached);
    cached.popup->gameObject()->SetActive(true);
    cached.popup->transform()->SetAsLastSibling();
    UpdateBgOnPopupOpened(cached.popup);
}

// Expects the popup to be on the stack already: a size of 1 means it is the first one, which is
// when the background has to be switched on. For later popups it is on and only needs moving and
// recolouring.
void PopupController::UpdateBgOnPopupOpened(IBasePopup* popup) {
    engine::Image* bg = _bgImage.Get();
    if (bg != nullptr) {
        if (_openedPopups.size() == 1) bg->gameObject()->SetActive(true);
    }
    PlaceBgUnder(popup);
    UpdateBgLooks();
}

void PopupController::PlaceBgUnder(IBasePopup* top) {
    engine::Image* bg = _bgImage.Get();
    if (bg == nullptr || top == nullptr) return;
    engine::Transform* bgTransform = bg->transform();
    engine::Transform* topTransform = top->transform();
    if (bgTransform->parent() != topTransform->parent()) return;  // drawn by other means; nothing to order
    // Directly under the top popup, above every other one. Sibling indices count after the move, so
    // the target differs by one depending on which side of the popup the background starts.
    const int topIndex = topTransform->GetSiblingIndex();
    const int bgIndex = bgTransform->GetSiblingIndex();
    // With the background at 0 and the top popup at 2, the target is 1: taking the background out
    // shifts the popup to 1, and putting it back at 1 pushes the popup to 2 again. With the
    // background at 3 and the popup at 1, the target is 1 and the popup moves up to 2.
    bgTransform->SetSiblingIndex(bgIndex < topIndex ? topIndex - 1 : topIndex);
}

void PopupController::UpdateBgLooks() {
    if (engine::Image* bg = _bgImage.Get()) bg->set_color(GetBgColor());
    if (engine::Image* light = _lightImage.Get()) light->gameObject()->SetActive(GetShowLight());
}

// White at alpha 0.5 over black at alpha 0.5 gives k = 0.5 * 0.5 = 0.25 and a = 0.75, so each
// channel is (0.5 * 1 + 0.25 * 0) / 0.75, about 0.67. The division by a turns the weighted sum
// back into a straight colour, ready to be the bottom of the next blend.
engine::Color PopupController::BlendColors(const engine::Color& bottom, const engine::Color& top) {
    const float k = bottom.a * (1.0f - top.a);
    const float a = engine::Mathf::Clamp01(top.a + k);
    // Nothing shows through a fully transparent result, and its channels would be 0/0.
    if (a <= 0.0f) return engine::Color::clear();
    auto channel = [&](float t, float b) { return engine::Mathf::Clamp01((top.a * t + k * b) / a); };
    return {channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b), a};
}

engine::Color PopupController::GetBgColor() const {
    engine::Color color = engine::Color::clear();
    for (const OpenedPopup& entry : _openedPopups) {
        IBasePopup* popup = entry.Get();
        if (popup != nullptr && popup->ShowBg()) color = BlendColors(color, popup->BgColor());
    }
    return color;
}

bool PopupController::GetShowLight() const {
    return std::any_of(_openedPopups.begin(), _openedPopups.end(), [](const OpenedPopup& entry) {
        IBasePopup* popup = entry.Get();
        return popup != nullptr && popup->ShowLight();
    });
}

// Removes nothing from the stack itself; that happens in OnPopupClosed once the popup raises its
// closed event. A popup that delays the event, or never raises it, stays on the stack until then.
void PopupController::ClosePopupAt(int index) {
    IBasePopup* popup = _openedPopups[static_cast<std::size_t>(index)].Get();
    if (popup == nullptr) return;
    engine::CallGuarded("Close", dynamic_cast<engine::Object*>(popup), [&] { popup->Close(); });
}

void PopupController::CloseAllPopups() {
    // The queue is emptied before anything closes, because both PruneDestroyed and OnPopupClosed
    // run ShowQueuedRequests and would open a waiting popup in the middle of the clearing.
    if (!_queuedRequests.empty()) {
        engine::Debug::Log("PopupController: closing all popups drops " + std::to_string(_queuedRequests.size()) +
                           " waiting request(s)");
        _queuedRequests.clear();
    }
    PruneDestroyed();
    // Closing erases from _openedPopups, and listeners may close or open others meanwhile, so the
    // loop walks a copy and looks each popup's index up afresh. Popups opened during the loop are
    // not in the copy and stay open.
    const std::vector<OpenedPopup> snapshot = _openedPopups;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const int index = FindOpenedPopupIndex(it->Get());
        if (index >= 0) ClosePopupAt(index);
    }
}

void PopupController::OnPopupClosed(IBasePopup* popup) {
    const int index = FindOpenedPopupIndex(popup);
    // A popup no longer on the stack is ignored, so a repeated closed event has no effect. Null
    // needs its own test, because it would match an entry whose popup has been destroyed.
    if (index < 0 || popup == nullptr) return;
    HideClosedPopup(index);
    engine::Image* bg = _bgImage.Get();
    if (!_openedPopups.empty()) {
        // The entry is already erased, so index equals the new size only when the top popup
        // closed: with three open, closing index 2 leaves size 2 and the background moves down.
        // Closing index 0 leaves the top, and the background under it, in place.
        if (index == static_cast<int>(_openedPopups.size())) PlaceBgUnder(_openedPopups.back().popup);
    } else if (bg != nullptr) {
        bg->gameObject()->SetActive(false);
    }
    UpdateBgLooks();
    // Raised after the stack and background are up to date, so listeners see the popup gone, and
    // before the queue runs, so they hear of this close before a waiting popup opens.
    engine::CallGuarded("PopupClosedEvent", this, [&] { PopupClosedEvent.Invoke(popup); });
    ShowQueuedRequests();
}

void PopupController::HideClosedPopup(int index) {
    const OpenedPopup entry = _openedPopups[static_cast<std::size_t>(index)];
    _openedPopups.erase(_openedPopups.begin() + index);
    // Compared by instance, not by class. A cached popup is only switched off, ready for
    // OpenCachedPopup to switch it on again.
    const bool heldForReuse = std::any_of(_cachedPopups.begin(), _cachedPopups.end(),
                                          [&](const auto& cached) { return cached.second.Get() == entry.popup; });
    engine::GameObject* go = entry.popup->gameObject();
    if (go == nullptr) return;
    // Off at once, so nothing of it reacts any more; the object itself goes at the end of the frame,
    // which is safe when the close came from one of its own buttons.
    go->SetActive(false);
    if (!heldForReuse) engine::Object::Destroy(go);
}

void PopupController::RaiseOpened(IBasePopup* popup) {
    engine::CallGuarded("PopupOpenedEvent", this, [&] { PopupOpenedEvent.Invoke(popup); });
}

void PopupController::PruneDestroyed() {
    const auto before = _openedPopups.size();
    std::erase_if(_openedPopups, [](const OpenedPopup& entry) { return entry.Get() == nullptr; });
    std::erase_if(_cachedPopups, [](const auto& cached) { return cached.second.Get() == nullptr; });
    // Losing only cached, closed popups changes nothing on screen, so the background and the queue
    // are left alone.
    if (_openedPopups.size() == before) return;
    // A popup destroyed from outside (its object removed by someone else) leaves as if closed.
    engine::Image* bg = _bgImage.Get();
    if (bg != nullptr) {
        if (_openedPopups.empty()) {
            bg->gameObject()->SetActive(false);
        } else {
            PlaceBgUnder(_openedPopups.back().popup);
        }
    }
    UpdateBgLooks();
    ShowQueuedRequests();
}

void PopupController::ShowQueuedRequests() {
    // A request's show calls PruneDestroyed, and may close popups, both of which can lead back
    // here. The nested call returns at once, and the outer loop picks up whatever became free,
    // since it searches from the front on each pass.
    if (_showingQueued) return;
    _showingQueued = true;
    for (;;) {
        auto next = std::find_if(_queuedRequests.begin(), _queuedRequests.end(),
                                 [&](const QueuedRequest& request) { return !request.blocked(*this); });
        if (next == _queuedRequests.end()) break;
        // Taken out of the deque before it runs, because show may queue further requests and
        // invalidate the iterator. Of two waiting requests for one class, the first opens and
        // blocks the second again, while a request for another class can still pass.
        QueuedRequest request = std::move(*next);
        _queuedRequests.erase(next);
        engine::CallGuarded("queued popup request", this, [&] { request.show(*this); });
    }
    _showingQueued = false;
}

std::vector<IBasePopup*> PopupController::OpenedPopups() const {
    std::vector<IBasePopup*> out;
    for (const OpenedPopup& entry : _openedPopups) {
        if (IBasePopup* popup = entry.Get()) out.push_back(popup);
    }
    return out;
}

int PopupController::OpenedCount() const {
    // Counts through the filtered list, so popups destroyed but not yet pruned are left out.
    return static_cast<int>(OpenedPopups().size());
}

}  // namespace mx
