#pragma once

#include <string>

namespace mx {

// The menu states a scene's panels are bound to. Scene data stores the numbers.
enum class ViewState : int {
    MainMenu = 0,
    PlayMenu = 1,
    CareerMenu = 2,
    MultiplayerMenu = 3,
    FMXMenu = 4,
    SXMenu = 5,
    SchoolYardMenu = 6,
    None = 7,  // never shown: marks panels that are not menu panels, and "no start state"
    ShopPanel = 8,
    CustomizationPanel = 9,
    TiersPanel = 10,
    BikeDetailCustomizationPanel = 11,
    MXMenu = 12,
    Mansion_MX = 13,
    TutorialsMenu = 14,
    SelectBikePanelNew = 15,
    CustomizePlasticPanelNew = 16,
    CustomizeBikePanelNew = 17,
    Shop = 18,
    OneVsOne = 19,
    Divisions = 20,
    FindOpponent1vs1 = 21,
    IntroPanel_Game = 22,
    PlayPanel_Game = 23,
    ResultMultiplayerPanel_Game = 24,
    MidleResultMultiplayerPanel_Game = 25,
    TrainingMenu = 26,
    PracticesMenu = 27,
    TryAgainPracticePanel_Game = 28,
    SelectPath_Game = 29,
    SelectTurn_Game = 30,
    FmxFinPanel = 31,
    RiderSetup1 = 32,
    TrackPracticeMenu = 33,
    DivisionsPractice = 34,
    TracksPractice = 35,
    SpecialMenu = 36,
    MansionPracticesMenu = 37,
    DivisionsEarlyAccess = 38,
};

inline constexpr int kViewStateCount = 39;

// The enumerator's name; a number outside the table reads as its digits.
std::string ToString(ViewState value);

}  // namespace mx
