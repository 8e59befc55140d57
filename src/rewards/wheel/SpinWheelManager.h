#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/rewards/wheel/SpinItem.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class SdfText;
class Transform;
}  // namespace engine

namespace mx {

// The fortune wheel of the race results: seven prizes drawn from five pools, a weighted pick before the
// wheel turns, a fixed number of revolutions with a beep per sector boundary, a slow-down, the stop on
// the picked prize, the win popup and the grant.
class SpinWheelManager : public engine::MonoBehaviour {
public:
    enum class SpinWheelState { None = 0, AwaitSpin = 1, StartSpin = 2, Spin = 3, DecreaseSpeed = 4, StopSpin = 5 };

    struct SpinSector {
        engine::Ref<engine::Image> SectorColorizableImage;
        engine::Ref<engine::SdfText> SectorText;
        engine::Ref<engine::Image> SectorIcon;
    };

    SpinWheelManager() = default;
    SpinWheelManager(const SpinWheelManager&) = default;

    void Update() override;

    void Refill();
    void OnSpinButtonClick();
    bool IsWheelSpinning() const;
    SpinWheelState CurrentState() const { return _currentState; }
    void ProcessSelectedItem(const SpinItem& item);
    void AddLootBoxTest();
    void DelayedFinishedSpinEventCall() { OnFinishedSpinDelayed.Invoke(); }

    const std::vector<SpinItem>& Items() const { return _items; }
    const SpinItem* SelectedItem() const { return _selectedIndex < 0 ? nullptr : &_items[_selectedIndex]; }
    float CurrentAngle() const { return _currentAngle; }

    std::vector<SpinItem> allPossibleItemsRefill;
    std::vector<SpinItem> allPossibleItemsGems;
    std::vector<SpinItem> allPossibleItemsCoins;
    std::vector<SpinItem> allPossibleItemsMed;
    std::vector<SpinItem> allPossibleItemsHigh;
    std::vector<SpinSector> SpinSectors;
    std::shared_ptr<engine::AudioClip> startAudio;
    std::shared_ptr<engine::AudioClip> beepAudio;
    std::shared_ptr<engine::AudioClip> winAudio;
    engine::Ref<engine::AudioSource> SFX;
    engine::Ref<engine::Transform> wheel;
    int spinRounds = 7;
    float SpinSpeed = 400.0f;
    float MinSpinSpeed = 40.0f;
    engine::Event<> OnFinishedSpinEvent;
    engine::Event<> OnFinishedSpinDelayed;

private:
    // The pool's prize index; -1 for an empty pool.
    int GetNext(const std::vector<SpinItem>& pool, const std::vector<const SpinItem*>& taken) const;
    void SetupItem(int index);
    void SelectItemByChance();
    void Turn();
    void Play(const std::shared_ptr<engine::AudioClip>& clip);

    std::vector<SpinItem> _items;
    int _selectedIndex = -1;
    float _currentRotationSpeed = 0.0f;
    int _currentRound = 1;
    int _currentSpinSector = 0;
    int roundStartedOnSector = 0;
    float _currentAngle = 0.0f;
    float _nextAngle = 0.0f;
    SpinWheelState _currentState = SpinWheelState::None;
};

}  // namespace mx
