#pragma once

#include "src/frame/EventManager.h"
#include "src/frame/Singleton.h"

namespace mx {

// What the content holders share of their bus listeners: added once the holder has woken as the
// registered one (StartListening, from its Awake) and again whenever it is enabled after that, removed
// when it is disabled or destroyed, never twice. The holder names its listeners once:
//     void Subscribe(EventManager& bus, bool add) { Listen<LoadLocalSuccess>(bus, add, &Holder::OnLoadLocal); }
template <class Holder>
class HolderListeners : public Singleton<Holder> {
public:
    void OnEnable() override {
        if (_woke) Add();
    }
    void OnDisable() override { StopListening(); }
    void OnDestroy() override {
        StopListening();
        Singleton<Holder>::OnDestroy();
    }

protected:
    void StartListening() {
        _woke = true;
        Add();
    }
    void StopListening() {
        if (!_listening) return;
        _listening = false;
        static_cast<Holder*>(this)->Subscribe(EventManager::Instance(), false);
    }
    // One listener of Subscribe: added or removed.
    template <class T>
    void Listen(EventManager& bus, bool add, void (Holder::*method)(const T&)) {
        Holder* self = static_cast<Holder*>(this);
        if (add) {
            bus.AddListener<T>(self, method);
        } else {
            bus.RemoveListener<T>(self, method);
        }
    }

private:
    void Add() {
        if (_listening) return;
        _listening = true;
        static_cast<Holder*>(this)->Subscribe(EventManager::Instance(), true);
    }

    bool _listening = false;
    bool _woke = false;
};

}  // namespace mx
