/*
 * Runs the prize wheel from filling to payout. Refill has to come first: it draws the prizes,
 * shuffles them and gives them their angles. A click then only changes the state, and Update does
 * the rest frame by frame. The prize is picked before the wheel moves, and Turn steps from
 * boundary to boundary until the last round brings that prize up, so the animation does not decide
 * the result. The stop raises the finish event, starts the wait for the delayed one and grants the
 * prize. The selected index and the item angles belong to the current list of items and change
 * with it.
 */
#include "src/rewards/wheel/SpinWheelManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SdfText.h"
#include "src/account/currency/CurrencyController.h"
#include "src/frame/ui/TwinablePopupsActions.h"
#include "src/rewards/lootbox/LootboxManager.h"

namespace mx {

namespace {

// Native size, then shrunk by 0.9 while taller than its parent.
void FitIcon(engine::Image* image) {
    if (image == nullptr) return;
    image->SetNativeSize();
    engine::RectTransform* rect = image->rectTransform();
    engine::Transform* up = image->transform()->parent();
    engine::RectTransform* parent = up ? up->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr || parent == nullptr) return;
    const float limit = parent->rect().height;
    // With a parent 100 high, an icon of 130 goes to 117, 105.3 and then 94.8. The cap of 200
    // passes ends the loop when a smaller sizeDelta does not bring the height under the limit.
    for (int i = 0; i < 200 && rect->rect().height > limit && limit > 0.0f; ++i) {
        rect->set_sizeDelta(rect->sizeDelta() * 0.9f);
    }
}

// Brings an angle into 0 to 360. fmod keeps the sign, so -90 stays -90 and needs the added turn to
// become 270.
float Wrap(float angle) {
    angle = std::fmod(angle, 360.0f);
    return angle < 0.0f ? angle + 360.0f : angle;
}

const char* EntityName(ItemEntity e) {
    switch (e) {
        case ItemEntity::Coins:
            return "Coins";
        case ItemEntity::Gems:
            return "Gems";
        case ItemEntity::Energy:
            return "Energy";
        case ItemEntity::Fuel:
            return "Fuel";
        case ItemEntity::None:
            break;
    }
    return "None";
}

}  // namespace

// Draws at random until it meets a prize not yet taken. Prizes are compared by address, so two
// equal entries of a pool count as different ones. After 100 redraws it accepts a taken prize,
// which lets a pool of one entry fill two sectors instead of looping forever.
int SpinWheelManager::GetNext(const std::vector<SpinItem>& pool, const std::vector<const SpinItem*>& taken) const {
    if (pool.empty()) return -1;
    const int size = static_cast<int>(pool.size());
    int index = engine::Random::Range(0, size);
    int redraws = 0;
    while (std::find(taken.begin(), taken.end(), &pool[index]) != taken.end()) {
        if (redraws >= 100) break;
        index = engine::Random::Range(0, size);
        if (++redraws == 100) engine::Debug::Log("exit from loop with attempts limit");
    }
    return index;
}

void SpinWheelManager::Refill() {
    _items.clear();
    // The old index would point into the cleared list, so the selection goes with it.
    _selectedIndex = -1;
    std::vector<const SpinItem*> taken;
    // One entry per sector: the refill and medium pools give two prizes, the others one, seven in
    // all. The order here does not show on the wheel because of the shuffle below.
    const std::vector<SpinItem>* order[] = {&allPossibleItemsRefill, &allPossibleItemsRefill, &allPossibleItemsGems,
                                            &allPossibleItemsCoins,  &allPossibleItemsMed,    &allPossibleItemsMed,
                                            &allPossibleItemsHigh};
    for (const std::vector<SpinItem>* pool : order) {
        const int index = GetNext(*pool, taken);
        if (index < 0) {
            // A pool the scene left empty has no prize to give: the wheel goes on with fewer sectors.
            engine::Debug::LogError("Spin wheel: a prize pool is empty; its sector stays unfilled");
            continue;
        }
        // Points into the pool itself, which is what lets GetNext recognise the prize when the
        // same pool comes round again.
        taken.push_back(&(*pool)[index]);
    }
    // Shuffled by a random key per prize from the engine's seeded source, so a run repeats exactly.
    std::vector<std::pair<int, const SpinItem*>> keyed;
    for (const SpinItem* item : taken) keyed.emplace_back(engine::Random::Range(0, 1 << 30), item);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The wheel gets copies, so the amounts drawn in SetupItem leave the pools unchanged and the
    // next Refill draws afresh.
    for (const auto& entry : keyed) _items.push_back(*entry.second);
    // Runs only when the list is complete, because the angle between prizes depends on the final
    // count.
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) SetupItem(i);
}

// Draws the amount first, since the label shows it, then paints the sector if there is one for
// this index. A prize without a label keeps its ResultText and leaves the sector's text as it was.
void SpinWheelManager::SetupItem(int i) {
    SpinItem& p = _items[i];
    p.DrawAmount();
    const std::optional<std::string> label = p.Label();
    if (label) p.ResultText = *label;
    if (i < static_cast<int>(SpinSectors.size())) {
        const SpinSector& sector = SpinSectors[i];
        if (engine::Image* tint = sector.SectorColorizableImage.Get()) tint->set_color(p.color);
        if (engine::SdfText* text = sector.SectorText.Get()) {
            text->set_color(p.color);
            if (label) text->set_text(*label);
        }
        if (engine::Image* icon = sector.SectorIcon.Get()) {
            icon->set_sprite(p.icon);
            FitIcon(icon);
        }
    }
    // Spreads the prizes evenly and in rising order, which Turn relies on to find the next
    // boundary. With seven prizes the one at index 2 sits at about 102.9 degrees.
    p.ItemDegree = 360.0f / static_cast<float>(_items.size()) * static_cast<float>(i);
}

// Only requests the spin; the next Update picks the prize and starts turning. An empty wheel is
// refused because the selection would fall back to index 0 of an empty list.
void SpinWheelManager::OnSpinButtonClick() {
    if (IsWheelSpinning()) return;
    if (_items.empty()) {
        engine::Debug::LogError("Spin wheel: no prizes on the wheel; the spin is ignored");
        return;
    }
    _currentState = SpinWheelState::StartSpin;
}

// StopSpin still counts as spinning: the wheel stands, but the prize is not granted until the next
// Update.
bool SpinWheelManager::IsWheelSpinning() const {
    return _currentState == SpinWheelState::StartSpin || _currentState == SpinWheelState::Spin ||
           _currentState == SpinWheelState::StopSpin;
}

// Weighted pick: the chances are scaled to a sum of 100 and added up until they pass a draw from 0
// to 99. With chances 1, 1 and 2 the running sums are 25, 50 and 100, so a draw of 60 picks index
// 2.
void SpinWheelManager::SelectItemByChance() {
    const int r = engine::Random::Range(0, 100);
    long long s = 0;
    for (const SpinItem& p : _items) s += p.chance;
    int picked = -1;
    if (s > 0) {
        float c = 0.0f;
        for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
            c += 100.0f / static_cast<float>(s) * static_cast<float>(_items[i].chance);
            if (static_cast<float>(r) < c) {
                picked = i;
                break;
            }
        }
    }
    // Without a pick, as when the chances add up to zero, an earlier selection stays, or else the
    // first prize is used.
    if (picked >= 0) {
        _selectedIndex = picked;
    } else if (_selectedIndex < 0) {
        _selectedIndex = 0;
    }
    engine::Debug::Log("Selected item is :" + std::to_string(_selectedIndex));
}

void SpinWheelManager::Update() {
    switch (_currentState) {
        case SpinWheelState::StartSpin:
            Play(startAudio);
            // The pick comes before the first Turn, which compares its angle with the selected
            // prize. The fall-through makes the wheel move in this same frame.
            SelectItemByChance();
            _currentRotationSpeed = SpinSpeed;
            _currentRound = 1;
            _currentState = SpinWheelState::Spin;
            [[fallthrough]];
        case SpinWheelState::Spin:
            Turn();
            break;
        case SpinWheelState::StopSpin: {
            // Set before the event, so listeners see a wheel at rest and a spin they request is
            // not overwritten.
            _currentState = SpinWheelState::AwaitSpin;
            Play(winAudio);
            // The prize is read further down, so a listener must not call Refill here: that clears
            // the selection and nothing would be granted. The delayed event comes after the grant.
            OnFinishedSpinEvent.Invoke();
            engine::Ref<SpinWheelManager> self(this);
            // The reference is passed as a parameter because the coroutine keeps its parameters,
            // while captures would end with the temporary lambda. It is looked up again after the
            // wait, as the wheel may be gone by then.
            StartCoroutine([](engine::Ref<SpinWheelManager> wheel) -> engine::Routine {
                co_await engine::WaitForSeconds(2.0f);
                if (SpinWheelManager* w = wheel.Get()) w->DelayedFinishedSpinEventCall();
            }(self));
            if (const SpinItem* item = SelectedItem()) ProcessSelectedItem(*item);
            break;
        }
        default:
            break;
    }
}

// Moves the wheel toward the next prize angle, and on arrival chooses the following one, counts
// sectors and rounds, and checks for the stop. At most one boundary is handled per frame, so a
// long frame slows the wheel instead of skipping prizes.
void SpinWheelManager::Turn() {
    const float step = _currentRotationSpeed * engine::Time::deltaTime();
    float diff = Wrap(_nextAngle - _currentAngle);
    // Takes the shorter way round: from 351 to 0 the difference is 9, not -351.
    if (diff > 180.0f) diff -= 360.0f;
    if (std::fabs(diff) <= step) {
        // Landing exactly on the target is what makes the equality test below work. At 400 degrees
        // a second and a frame of 0.02 seconds the step is 8 degrees.
        _currentAngle = _nextAngle;
    } else {
        _currentAngle = Wrap(_currentAngle + (diff > 0.0f ? step : -step));
    }
    if (_currentAngle == _nextAngle) {
        // The first larger angle is the next boundary. Past the last prize there is none, and 0
        // leads back to the first.
        float next = 0.0f;
        for (const SpinItem& p : _items) {
            if (p.ItemDegree > _currentAngle) {
                next = p.ItemDegree;
                break;
            }
        }
        _nextAngle = next;
        // Sectors are counted by the painted ones, or by the prizes when none are set up.
        const int sectors =
            SpinSectors.empty() ? static_cast<int>(_items.size()) : static_cast<int>(SpinSectors.size());
        _currentSpinSector = sectors > 0 ? (_currentSpinSector + 1) % sectors : 0;
        if (_currentSpinSector == roundStartedOnSector) {
            // Slows down two rounds before the final count: with seven rounds the speed starts
            // falling when round 5 ends. With fewer than three rounds this is not reached, as the
            // round count starts at 1.
            if (spinRounds == _currentRound + 2) {
                engine::Ref<SpinWheelManager> self(this);
                // The tween runs on over later frames, so it holds a reference it can test, not a
                // bare pointer.
                engine::DOTween::To<float>([self] { return self.Get() ? self.Get()->_currentRotationSpeed : 0.0f; },
                                           [self](float v) {
                                               if (SpinWheelManager* w = self.Get()) w->_currentRotationSpeed = v;
                                           },
                                           MinSpinSpeed, 3.0f);
            }
            _currentRound = _currentRound >= spinRounds ? 1 : _currentRound + 1;
        }
        const SpinItem* selected = SelectedItem();
        // Tested only on a boundary and after the round count has moved on, so the prize that
        // opens the last round can also stop the wheel.
        if (selected != nullptr && _currentRound >= spinRounds &&
            std::fabs(_currentAngle - selected->ItemDegree) < 2.0f) {
            _currentState = SpinWheelState::StopSpin;
            // The next spin starts from here, so its rounds have to be counted from this sector.
            roundStartedOnSector = _currentSpinSector;
            _currentAngle = selected->ItemDegree;
        }
        Play(beepAudio);
    }
    // The angle grows while spinning and is applied negated around z.
    if (engine::Transform* t = wheel.Get()) t->set_localEulerAngles({0.0f, 0.0f, -_currentAngle});
}

// Stays silent when the audio source or the clip is not set.
void SpinWheelManager::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (engine::AudioSource* source = SFX.Get(); source != nullptr && clip) source->PlayOneShot(clip);
}

// Shows the win popup, then grants the prize. The two do not depend on each other: without popups
// in the scene the grant still happens.
void SpinWheelManager::ProcessSelectedItem(const SpinItem& p) {
    engine::Debug::Log(std::string("Spin wheel prize: ") + EntityName(p.ItemEntity) + ", lootbox " +
                       std::to_string(static_cast<int>(p.LootboxType)) + ", kind " +
                       std::to_string(static_cast<int>(p.itemType)) + ", amount " + std::to_string(p.amount));
    if (TwinablePopupsActions* popups = TwinablePopupsActions::Instance()) {
        // The callbacks get copies because the prize may belong to the wheel's list, which the
        // next Refill clears.
        const auto icon = p.icon;
        const engine::Color color = p.color;
        const std::string text = p.ResultText;
        // The callbacks set up the icon, the text and the coloured image, in that order. One that
        // gets an object of another kind does nothing.
        popups->ShowPopup(TwinablePopup::WinFortuneWheelPopup, {}, {}, std::nullopt, std::nullopt,
                          {[icon](engine::Object* o) {
                               auto* go = dynamic_cast<engine::GameObject*>(o);
                               if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr) {
                                   image->set_sprite(icon);
                                   FitIcon(image);
                               }
                           },
                           [text, color](engine::Object* o) {
                               auto* go = dynamic_cast<engine::GameObject*>(o);
                               if (auto* label = go ? go->GetComponentInChildren<engine::SdfText>(true) : nullptr) {
                                   label->set_text(text);
                                   label->set_color(color);
                               }
                           },
                           [color](engine::Object* o) {
                               auto* go = dynamic_cast<engine::GameObject*>(o);
                               if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr)
                                   image->set_color(color);
                           }});
    }
    if (CurrencyController* currencies = CurrencyController::Instance()) {
        // Refill and Increase are paid the same way and differ only in their label. Capacity
        // raises the maximum instead, and only for energy and fuel; with coins or gems it gives
        // nothing.
        const bool add = p.itemType == ItemType::Refill || p.itemType == ItemType::Increase;
        switch (p.ItemEntity) {
            case ItemEntity::Coins:
                if (add) currencies->Coins.Increase(p.amount);
                break;
            case ItemEntity::Gems:
                if (add) currencies->Gems.Increase(p.amount);
                break;
            case ItemEntity::Energy:
            case ItemEntity::Fuel: {
                Currency& account = p.ItemEntity == ItemEntity::Energy ? currencies->Energy : currencies->Fuel;
                if (add) account.Increase(p.amount);
                if (p.itemType == ItemType::Capacity) account.IncreaseMaxValue(p.amount);
                break;
            }
            case ItemEntity::None:
                break;
        }
    } else if (p.itemType != ItemType::Lootbox && p.itemType != ItemType::None) {
        // Lootbox prizes are left out of this error because they are handed over below without the
        // accounts.
        engine::Debug::LogError("Spin wheel: no currency accounts in the scene; the prize is not granted");
    }
    if (p.itemType == ItemType::Lootbox) {
        LootboxData box;
        box.CurrenType = p.LootboxType;
        // The fraction is dropped, so 29.9 seconds become 29.
        box.SecondsToOpen = static_cast<int>(p.LootboxSecondsToOpen);
        // Copies: an amount drawn for this box must not stay with the prize and repeat in the next box.
        box.LootboxContent = p.LootboxContent;
        for (LootboxContent& content : box.LootboxContent) content.SetRandomAmount();
        LootboxManager::AddNewLootbox(box, false);
    }
}

// Grants the first lootbox of the high pool without a spin. It takes the pool's own entry, so
// SetupItem has not drawn an amount or written a ResultText for it.
void SpinWheelManager::AddLootBoxTest() {
    for (const SpinItem& p : allPossibleItemsHigh) {
        if (p.itemType == ItemType::Lootbox) {
            ProcessSelectedItem(p);
            return;
        }
    }
}

}  // namespace mx
