#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mx {

// Names of the preference keys shared across the game, and the rules that build keys from a name.
// Every text here is a stored key: changing one orphans what players already have on their devices.
// Some texts carry old misspellings ("NeedAddFistCoinsAfterLogin", "LogedInToFB"); they stay as stored.
class PrefsKeys {
public:
    PrefsKeys() = delete;

    static constexpr const char* ReplayUserId = "ReplayUserId";
    static constexpr const char* ScrubWhipSwitcher = "ScrubWhipSwitcher";
    static constexpr const char* AdsCount = "AdsCount";
    static constexpr const char* NeedAddFirstCoinsAfterLogin = "NeedAddFistCoinsAfterLogin";
    static constexpr const char* FirstAddCoins = "FirstAddCoins";
    static constexpr const char* VeskPassed = "VeskPassed";
    static constexpr const char* DefaultBike = "1975";  // the default bike id, not a key
    static constexpr const char* RiderId = "rider";     // id of the rider's customization controller, not a key
    static constexpr const char* NicknameKey = "newNickname";
    static constexpr const char* InstNicknameKey = "instNickname";
    static constexpr const char* LoggedInKey = "LogedInToFB";
    static constexpr const char* BestScoreMX = "BestScore_CoreMX";
    static constexpr const char* FlipInput = "prefs01FlipInput";
    static constexpr const char* SenseValue = "SenseValue";
    static constexpr const char* StableValue = "StableValue";
    static constexpr const char* FmxMxMode = "FMXMXMode";
    static constexpr const char* LastTutorial = "LastTutorial";
    static constexpr const char* IsRiderSetup = "IsRiderSetup";
    static constexpr const char* CoinsEarned = "Stat_CoinsEarned";
    static constexpr const char* GamesPlayed = "Stat_GamesPlayed";
    static constexpr const char* GamesWon = "Stat_GamesWon";
    static constexpr const char* GamesLost = "Stat_GamesLost";
    static constexpr const char* TricksDone = "Stat_TricksDone";
    static constexpr const char* MetersDrove = "Stat_MetersDrove";
    static constexpr const char* MaxSpeed = "Stat_MaxSpeed";
    static constexpr const char* Rating = "Stat_Rating";
    static constexpr const char* FmxDetails = "FmxDetails";
    static constexpr const char* MxDetails = "MxDetails";
    static constexpr const char* AppliedBike = "AppliedBike";
    static constexpr const char* CurrentLanguage = "CurrentLanguage";  // the name of the chosen language
    static constexpr const char* BoughtPrefix = "_Bought";
    static constexpr const char* LastScorePrefix = "_LastScore";
    static constexpr const char* LastTimePrefix = "_LastTime";
    static constexpr const char* LastTricksCountPrefix = "_LastTricksCount";
    static constexpr const char* BestScorePrefix = "_BestScore";
    static constexpr const char* BestTimePrefix = "_BestTime";
    static constexpr const char* BestTricksCountPrefix = "_BestTricksCount";
    static constexpr const char* CoinPrefix = "_Coin";
    static constexpr const char* QualityLevel = "QualityLevel";
    static constexpr const char* Sensitivity = "Sensitivity";
    static constexpr const char* Stabilization = "Stabilization";
    static constexpr const char* IsAccelOnRightSide = "IsAccelOnRightSide";
    static constexpr const char* JerseyName = "JerseyName";
    static constexpr const char* JerseyNo = "Jersey No.";
    static constexpr const char* TransactionsPrefix = "Transactions_";
    // The two hashes are names in the secure storage, never in the preference store.
    static constexpr const char* DeviceHash = "DeviceHash";
    static constexpr const char* SocHash = "SocHash";
    static constexpr const char* DeviceId = "DeviceId";
    static constexpr const char* RatingTimer = "RatingTimer";
    static constexpr const char* RatingWeek = "RatingWeek";
    static constexpr const char* CurrentRank = "CurrentRank";
    static constexpr const char* RatingPopupShowed = "RatingPopupShowed";

    // Key builders.
    static std::string Currency(std::string_view coinName);
    // Only the main vehicle class keeps a best score; any other core has no key.
    static std::optional<std::string> BestScoreByCore(std::string_view core);
    static std::string GetTrickBought(std::string_view name);
    static std::string GetTierBought(std::string_view name);
    static std::string GetMxFmxBikeDetails(std::string_view bikeId);

    // Pack amounts by index. An index outside a table is a caller bug: it is logged and yields 0.
    static int GetCoinPack(int index);
    static int GetGemPack(int index);
    static int GetFuelPack(int index);
    static int GetEnergyPack(int index);
    static int GetFuelCapacityPack(int index);
    static int GetEnergyCapacityPack(int index);

    static int CoinPackCount();
    static int GemPackCount();
    static int FuelPackCount();
    static int EnergyPackCount();
    static int FuelCapacityPackCount();
    static int EnergyCapacityPackCount();
};

}  // namespace mx
