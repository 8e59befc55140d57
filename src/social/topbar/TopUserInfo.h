#pragma once

#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "src/account/protocol/CurrencyType.h"
#include "src/frame/settings/SliderWithValue.h"
#include "src/frame/views/CounterTextView.h"

namespace mx {

// The menus' top bar: the player's avatar, trophy total, coins, gems and the energy and fuel bars. It
// owns the player's current avatar texture, which other views borrow; the texture is kept in
// userAvatar.png between runs (the avatar service's player cache).
class TopUserInfo : public engine::MonoBehaviour {
public:
    TopUserInfo() = default;
    TopUserInfo(const TopUserInfo&) = default;

    static TopUserInfo* Instance() { return _instance.Get(); }

    // The stored texture, or a new blank 512 x 512 one when none is stored.
    static std::shared_ptr<engine::Texture2D> ActualUserAvatar();
    // Stores the texture and writes it to the avatar file.
    static void set_ActualUserAvatar(std::shared_ptr<engine::Texture2D> texture);
    static std::string AvatarPath();

    engine::Ref<engine::RawImage> avatarImage;
    engine::Ref<engine::Text> playerTrophies;
    engine::Ref<CounterTextView> _coinsText;
    engine::Ref<CounterTextView> _gemsText;
    engine::Ref<SliderWithValue> _energySlider;
    engine::Ref<SliderWithValue> _fuelSider;

    void SetTrophiesValues(const std::string& value);
    void SetCoinsValueText(const std::string& value);
    void SetGemsValueText(const std::string& value);
    void SetEnergyValue(const std::string& value);
    void SetFuelValue(const std::string& value);
    void SetEnergyMaxValue(int value);
    void SetFuelMaxValue(int value);

    // Only fuel and energy have bars; other types change nothing.
    void IncreaseSliderValueByCurrencyType(CurrencyType type, int amount);
    void SetSliderValueByCurrencyType(CurrencyType type, int value);
    void LockSliderChangeByCurrencyType(CurrencyType type, bool locked);

    void Awake() override;
    void OnDestroy() override;

    // Reads the avatar file (or keeps the image's texture) as the current avatar.
    void LoadAvatar();
    void Start() override;

private:
    SliderWithValue* Bar(CurrencyType type) const;
    void OnAvatarDownloaded(std::shared_ptr<engine::Texture2D> texture);

    void Bind(bool bind);
    void OnTrophies(const std::string& value) { SetTrophiesValues(value); }
    void OnEnergyMax(int value) { SetEnergyMaxValue(value); }
    void OnFuelMax(int value) { SetFuelMaxValue(value); }

    bool _bound = false;
    static inline engine::Ref<TopUserInfo> _instance;
    static inline std::shared_ptr<engine::Texture2D> _actualUserAvatar;
};

}  // namespace mx
