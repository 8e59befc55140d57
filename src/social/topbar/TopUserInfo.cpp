/*
 * Keeps the menu's top bar in step with the player's currency accounts and avatar. Awake publishes
 * the instance and settles the avatar; Start subscribes through Bind and then pushes the present
 * balances, so later changes arrive by event. The text and bar setters do nothing when their view
 * is absent. The avatar texture is static, so it outlives a single bar and is shared by successive
 * ones. OnDestroy takes back the subscriptions and gives up the instance.
 */
#include "src/social/topbar/TopUserInfo.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "src/account/currency/CurrencyController.h"
#include "src/social/signin/FBInit.h"

namespace mx {

std::string TopUserInfo::AvatarPath() {
    return engine::Application::persistentDataPath() + "/userAvatar.png";
}

// The blank texture is not stored: while no avatar is kept, two calls return two different
// textures.
std::shared_ptr<engine::Texture2D> TopUserInfo::ActualUserAvatar() {
    return _actualUserAvatar ? _actualUserAvatar : engine::Texture2D::Create(512, 512);
}

// Null clears the stored texture but leaves the file alone, so the next LoadAvatar brings the
// saved picture back.
void TopUserInfo::set_ActualUserAvatar(std::shared_ptr<engine::Texture2D> texture) {
    _actualUserAvatar = std::move(texture);
    if (!_actualUserAvatar) return;
    const std::vector<std::uint8_t> png = _actualUserAvatar->EncodeToPNG();
    std::ofstream file(AvatarPath(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open makes the write fail too, so this check reports both. The texture stays
    // current for this run even when it was not saved.
    if (!file) engine::Debug::LogError("Top bar: the avatar could not be saved");
}

void TopUserInfo::Awake() {
    _instance = this;
    // The cached picture is loaded before the subscription, so a downloaded one replaces it and
    // not the other way round.
    LoadAvatar();
    FBInit::AvatarDownloaded.Add(this, &TopUserInfo::OnAvatarDownloaded);
}

// The scene's currency accounts drive the texts and bars, starting from their balances now.
void TopUserInfo::Start() {
    Bind(true);
    CurrencyController* currencies = CurrencyController::Instance();
    if (currencies == nullptr) return;
    SetCoinsValueText(std::to_string(currencies->Coins.Value()));
    SetGemsValueText(std::to_string(currencies->Gems.Value()));
    // The maxima go in before the values, so a bar has its range when its value arrives. An
    // account without a maximum gives 0.
    SetEnergyMaxValue(currencies->Energy.MaxValue().value_or(0));
    SetFuelMaxValue(currencies->Fuel.MaxValue().value_or(0));
    SetEnergyValue(std::to_string(currencies->Energy.Value()));
    SetFuelValue(std::to_string(currencies->Fuel.Value()));
}

void TopUserInfo::Bind(bool bind) {
    CurrencyController* currencies = CurrencyController::Instance();
    // A repeated Bind(true) cannot add the handlers twice, and Bind(false) without an earlier bind
    // removes nothing. Without a controller _bound stays as it was, so a later call can still
    // bind.
    if (currencies == nullptr || bind == _bound) return;
    _bound = bind;
    if (bind) {
        currencies->Coins.OnValueChange.Add(this, &TopUserInfo::SetCoinsValueText);
        currencies->Gems.OnValueChange.Add(this, &TopUserInfo::SetGemsValueText);
        currencies->Energy.OnValueChange.Add(this, &TopUserInfo::SetEnergyValue);
        currencies->Fuel.OnValueChange.Add(this, &TopUserInfo::SetFuelValue);
        currencies->Energy.OnMaxValueChange.Add(this, &TopUserInfo::OnEnergyMax);
        currencies->Fuel.OnMaxValueChange.Add(this, &TopUserInfo::OnFuelMax);
        currencies->SumTrophiesValuesChanged.Add(this, &TopUserInfo::OnTrophies);
        return;
    }
    // Must mirror the list above: a handler added there without its Remove here would stay
    // subscribed after OnDestroy.
    currencies->Coins.OnValueChange.Remove(this, &TopUserInfo::SetCoinsValueText);
    currencies->Gems.OnValueChange.Remove(this, &TopUserInfo::SetGemsValueText);
    currencies->Energy.OnValueChange.Remove(this, &TopUserInfo::SetEnergyValue);
    currencies->Fuel.OnValueChange.Remove(this, &TopUserInfo::SetFuelValue);
    currencies->Energy.OnMaxValueChange.Remove(this, &TopUserInfo::OnEnergyMax);
    currencies->Fuel.OnMaxValueChange.Remove(this, &TopUserInfo::OnFuelMax);
    currencies->SumTrophiesValuesChanged.Remove(this, &TopUserInfo::OnTrophies);
}

void TopUserInfo::OnDestroy() {
    Bind(false);
    FBInit::AvatarDownloaded.Remove(this, &TopUserInfo::OnAvatarDownloaded);
    // If a second bar woke before this one is destroyed, _instance already names the second and
    // must be kept.
    if (_instance.Get() == this) _instance.Reset();
}

void TopUserInfo::LoadAvatar() {
    std::ifstream file(AvatarPath(), std::ios::binary);
    if (file) {
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        auto texture = engine::Texture2D::Create(1024, 1024);
        texture->LoadImage(bytes);
        // Read from the file: not written back.
        _actualUserAvatar = texture;
        if (engine::RawImage* image = avatarImage.Get()) image->set_texture(texture);
        return;
    }
    // With no file, the texture the image already shows becomes the current avatar. It is not
    // written to disk, so the next run takes this path again unless an avatar was saved meanwhile.
    if (engine::RawImage* image = avatarImage.Get()) _actualUserAvatar = image->texture();
    engine::Debug::Log("No texture in cache");
}

void TopUserInfo::OnAvatarDownloaded(std::shared_ptr<engine::Texture2D> texture) {
    // The image is served first, because the move on the next line leaves the local pointer empty.
    if (engine::RawImage* image = avatarImage.Get()) image->set_texture(texture);
    set_ActualUserAvatar(std::move(texture));
}

void TopUserInfo::SetTrophiesValues(const std::string& value) {
    if (engine::Text* text = playerTrophies.Get()) text->set_text(value);
}

void TopUserInfo::SetCoinsValueText(const std::string& value) {
    if (CounterTextView* counter = _coinsText.Get()) counter->SetValue(value);
}

void TopUserInfo::SetGemsValueText(const std::string& value) {
    if (CounterTextView* counter = _gemsText.Get()) counter->SetValue(value);
}

void TopUserInfo::SetEnergyValue(const std::string& value) {
    if (SliderWithValue* bar = _energySlider.Get()) bar->SetValue(value);
}

void TopUserInfo::SetFuelValue(const std::string& value) {
    if (SliderWithValue* bar = _fuelSider.Get()) bar->SetValue(value);
}

void TopUserInfo::SetEnergyMaxValue(int value) {
    if (SliderWithValue* bar = _energySlider.Get()) bar->SetMaxValue(value);
}

void TopUserInfo::SetFuelMaxValue(int value) {
    if (SliderWithValue* bar = _fuelSider.Get()) bar->SetMaxValue(value);
}

// The one mapping from currency type to bar; the three methods below rely on its null to ignore
// other types.
SliderWithValue* TopUserInfo::Bar(CurrencyType type) const {
    if (type == CurrencyType::Fuel) return _fuelSider.Get();
    if (type == CurrencyType::Energy) return _energySlider.Get();
    return nullptr;
}

void TopUserInfo::IncreaseSliderValueByCurrencyType(CurrencyType type, int amount) {
    if (SliderWithValue* bar = Bar(type)) bar->IncreseValue(amount);
}

void TopUserInfo::SetSliderValueByCurrencyType(CurrencyType type, int value) {
    if (SliderWithValue* bar = Bar(type)) bar->SetValue(std::to_string(value));
}

void TopUserInfo::LockSliderChangeByCurrencyType(CurrencyType type, bool locked) {
    // The flag is the reverse of the lock: locked true stores false. Set and increase calls still
    // reach a locked bar; this class does not hold them back.
    if (SliderWithValue* bar = Bar(type)) bar->ChangeVisualBySetValue = !locked;
}

}  // namespace mx
