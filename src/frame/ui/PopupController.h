#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "src/frame/Singleton.h"
#include "src/frame/TypeName.h"
#include "src/frame/ui/IBasePopup.h"
#include "src/frame/ui/IPopup.h"
#include "src/frame/ui/PopupDictioary.h"
#include "src/frame/ui/PopupInfo.h"
#include "src/frame/ui/PopupType.h"
#include "src/frame/ui/TwinablePopup.h"

namespace mx {

// A popup class that answers a question (yes/no) declares
//   static constexpr bool kQueueRequestsWhileOpen = true;
// so that a second request while one of its instances is open waits for that one to close, instead of
// re-showing the open instance with the new request's callbacks added to the old ones.
template <class T>
concept QueuesRequestsWhileOpen = requires {
    { T::kQueueRequestsWhileOpen } -> std::convertible_to<bool>;
}
&&T::kQueueRequestsWhileOpen;

// The application-wide manager of template popups: one stack over one popup parent, dimmed from below by
// one shared background whose colour is blended from the open popups. A popup class is open at most once;
// a class may be held for reuse after it closes.
//
// Usage, from any subsystem:
//   auto* popups = Singleton<PopupController>::Instance();
//   popups->ShowPopup(PopupInfo<StandardPopup>(popups->GetPopupByType(TwinablePopup::LowOnRefill), false),
//                     StandardPopupData{...});
class PopupController : public Singleton<PopupController> {
public:
    using PopupEventHandler = engine::Delegate<void(IBasePopup*)>;

    PopupController() = default;
    PopupController(const PopupController&) = default;

    // Raised with the popup after each show and after each completed close.
    engine::Event<IBasePopup*> PopupOpenedEvent;
    engine::Event<IBasePopup*> PopupClosedEvent;

    void Awake() override;

    // The template of the id; null (with an error line) when the dictionary has none.
    std::shared_ptr<engine::Template> GetPopupByType(PopupType id) const;
    std::shared_ptr<engine::Template> GetPopupByType(TwinablePopup id) const;

    // Opens a popup shown without options (T implements IPopup<>). Null when it could not open (a
    // missing template, a template without a component of class T) or when the request was queued.
    template <class T>
    T* ShowPopup(const PopupInfo<T>& info) {
        return ShowPopup<T>(info.Mouldset(), info.Cache());
    }

    // Opens a popup shown with the options object (TPopup implements IPopup<TOptions>).
    template <class TOptions, class TPopup>
    TPopup* ShowPopup(const PopupInfo<TPopup>& info, TOptions options) {
        return ShowPopup<TPopup, TOptions>(info.Mouldset(), std::move(options), info.Cache());
    }

    template <class T>
    T* ShowPopup(std::shared_ptr<engine::Template> mouldset, bool cache) {
        static_assert(std::is_base_of_v<IPopup<>, T>, "a popup shown without options implements IPopup<>");
        if constexpr (QueuesRequestsWhileOpen<T>) {
            if (QueueIfOpen<T>(mouldset, [mouldset, cache](PopupController& c) { c.ShowPopup<T>(mouldset, cache); })) {
                return nullptr;
            }
        }
        T* popup = GetOrCreatePopup<T>(mouldset, cache);
        if (popup == nullptr) return nullptr;
        IBasePopup* base = dynamic_cast<IBasePopup*>(popup);
        engine::CallGuarded("Show", dynamic_cast<engine::Object*>(base), [&] { popup->Show(); });
        RaiseOpened(base);
        return popup;
    }

    template <class T, class TOptions>
    T* ShowPopup(std::shared_ptr<engine::Template> mouldset, TOptions options, bool cache) {
        static_assert(std::is_base_of_v<IPopup<TOptions>, T>,
                      "a popup shown with options of type TOptions implements IPopup<TOptions>");
        if constexpr (QueuesRequestsWhileOpen<T>) {
            if (QueueIfOpen<T>(mouldset, [mouldset, options, cache](PopupController& c) {
                    c.ShowPopup<T, TOptions>(mouldset, options, cache);
                })) {
                return nullptr;
            }
        }
        T* popup = GetOrCreatePopup<T>(mouldset, cache);
        if (popup == nullptr) return nullptr;
        IBasePopup* base = dynamic_cast<IBasePopup*>(popup);
        engine::CallGuarded("Show", dynamic_cast<engine::Object*>(base), [&] { popup->Show(options); });
        RaiseOpened(base);
        return popup;
    }

    // Closes the lowest open popup of class T; nothing when none is open.
    template <class T>
    void ClosePopup() {
        PruneDestroyed();
        const int index = FindOpenedPopupIndex<T>();
        if (index < 0) return;
        ClosePopupAt(index);
    }

    // Closes every open popup from the top down, and drops the requests waiting for a popup to close:
    // whoever clears the screen wants nothing to pop up behind them.
    void CloseAllPopups();

    // ---- the stack and its looks (for scene set-up, tests and tools) ----

    // Bottom first.
    std::vector<IBasePopup*> OpenedPopups() const;
    int OpenedCount() const;
    int QueuedRequestCount() const { return static_cast<int>(_queuedRequests.size()); }

    engine::Image* bgImage() const { return _bgImage.Get(); }
    engine::Image* lightImage() const { return _lightImage.Get(); }
    engine::Transform* popupParent() const { return _popupParent.Get(); }
    PopupDictioary& popupDictionary() { return *_popupDictionary; }
    void set_bgImage(engine::Image* image) { _bgImage = image; }
    void set_lightImage(engine::Image* image) { _lightImage = image; }
    void set_popupParent(engine::Transform* parent) { _popupParent = parent; }
    void set_popupDictionary(std::shared_ptr<PopupDictioary> dictionary);

    // Over compositing of straight colours; a fully transparent result is (0, 0, 0, 0).
    static engine::Color BlendColors(const engine::Color& bottom, const engine::Color& top);
    // Transparent black blended with the colour of every open popup that shows the background, bottom up.
    engine::Color GetBgColor() const;
    // Whether any open popup asks for the light overlay.
    bool GetShowLight() const;

private:
    struct OpenedPopup {
        engine::Ref<engine::Object> life;  // the popup component: empty once destroyed
        IBasePopup* popup = nullptr;
        IBasePopup* Get() const { return life ? popup : nullptr; }
    };
    struct QueuedRequest {
        std::string className;
        std::function<bool(const PopupController&)> blocked;
        std::function<void(PopupController&)> show;
    };

    template <class T>
    int FindOpenedPopupIndex() const {
        for (std::size_t i = 0; i < _openedPopups.size(); ++i) {
            if (dynamic_cast<T*>(_openedPopups[i].Get()) != nullptr) return static_cast<int>(i);
        }
        return -1;
    }
    int FindOpenedPopupIndex(const IBasePopup* popup) const;

    template <class T>
    T* GetOrCreatePopup(const std::shared_ptr<engine::Template>& mouldset, bool cache) {
        PruneDestroyed();
        if (const int index = FindOpenedPopupIndex<T>(); index >= 0) {
            T* open = dynamic_cast<T*>(_openedPopups[static_cast<std::size_t>(index)].Get());
            BringPopupToFront(index);
            return open;
        }
        if (auto it = _cachedPopups.find(std::type_index(typeid(T))); it != _cachedPopups.end()) {
            if (T* cached = dynamic_cast<T*>(it->second.Get())) {
                OpenCachedPopup(it->second);
                return cached;
            }
            _cachedPopups.erase(it);
        }
        return InstantiatePopup<T>(mouldset, cache);
    }

    template <class T>
    T* InstantiatePopup(const std::shared_ptr<engine::Template>& mouldset, bool cache) {
        engine::GameObject* go = InstantiateMouldset(mouldset, TypeName<T>());
        if (go == nullptr) return nullptr;
        T* popup = go->GetComponent<T>();
        IBasePopup* base = dynamic_cast<IBasePopup*>(popup);
        if (popup == nullptr || base == nullptr || dynamic_cast<engine::Object*>(base) == nullptr) {
            engine::Debug::LogError("PopupController: template '" + mouldset->name() + "' carries no popup of class " +
                                    TypeName<T>());
            engine::Object::DestroyImmediate(go);
            return nullptr;
        }
        AdoptCreatedPopup(base, std::type_index(typeid(T)), cache);
        return popup;
    }

    template <class T>
    bool QueueIfOpen(const std::shared_ptr<engine::Template>& mouldset, std::function<void(PopupController&)> show) {
        PruneDestroyed();
        if (FindOpenedPopupIndex<T>() < 0) return false;
        _queuedRequests.push_back({TypeName<T>(),
                                   [](const PopupController& c) { return c.FindOpenedPopupIndex<T>() >= 0; },
                                   std::move(show)});
        engine::Debug::Log("PopupController: " + TypeName<T>() + " is open; request for '" +
                           (mouldset ? mouldset->name() : std::string("<none>")) + "' waits for it to close");
        return true;
    }

    engine::GameObject* InstantiateMouldset(const std::shared_ptr<engine::Template>& mouldset,
                                            const std::string& className);
    void AdoptCreatedPopup(IBasePopup* popup, std::type_index cacheKey, bool cache);
    void BringPopupToFront(int index);
    void OpenCachedPopup(const OpenedPopup& cached);
    void ClosePopupAt(int index);
    void OnPopupClosed(IBasePopup* popup);
    void HideClosedPopup(int index);
    void UpdateBgOnPopupOpened(IBasePopup* popup);
    void PlaceBgUnder(IBasePopup* top);
    void UpdateBgLooks();
    void RaiseOpened(IBasePopup* popup);
    void PruneDestroyed();
    void ShowQueuedRequests();
    void BuildDefaultHierarchy();

    engine::Ref<engine::Image> _bgImage;
    engine::Ref<engine::Image> _lightImage;
    engine::Ref<engine::Transform> _popupParent;
    std::shared_ptr<PopupDictioary> _popupDictionary = std::make_shared<PopupDictioary>();
    std::vector<OpenedPopup> _openedPopups;
    std::map<std::type_index, OpenedPopup> _cachedPopups;
    std::deque<QueuedRequest> _queuedRequests;
    bool _showingQueued = false;
};

}  // namespace mx
