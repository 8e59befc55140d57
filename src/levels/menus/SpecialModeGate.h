#pragma once

#include <memory>
#include <string>

namespace mx {

class Division;

// The special mode's password gate, shared by the special card and the special button: the password
// comes only with the downloaded catalogue; passing is stored once ("VeskPassed") and is permanent on
// the device.
class SpecialModeGate {
public:
    SpecialModeGate() = delete;

    static constexpr const char* PassedKey = "VeskPassed";

    // Exactly the special play mode's password, character for character; never true without one.
    static bool CheckPass(const std::string& typed);
    static bool CheckNeedPassword();
    static void MarkPassed();
    // An empty catalogue password opens the mode without asking.
    static void CheckPasswordQuality();
    // The first division of the first discipline of the special play mode that has one; null before
    // the catalogue is read or when the mode has none.
    static std::shared_ptr<Division> FindEventDivision();
    // The special run: a practice without a ghost on the division's first track.
    static bool StartRun(const std::shared_ptr<Division>& division);
    // The way back from a special run.
    static void ToMenu();
};

}  // namespace mx
