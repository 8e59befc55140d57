#pragma once
// The six kinds of level trick target. They differ only in which goal field they compare and how
// they word it, so they share this file.
#include "src/race/scoring/targets/TargetCore.h"

namespace mx {

// Kinds whose goal is a whole number; a text that is not one leaves the goal as it was.
class IntegerTargetCore : public TargetCore {
public:
    using TargetCore::TargetCore;
    std::string GetTargetValue() const override;
    void SetTargetValue(const std::string& text) override;

protected:
    virtual int& Goal() const = 0;
};

// Kinds whose goal is a hold time in seconds; a text that is not a number sets 0.
class DurationTargetCore : public TargetCore {
public:
    using TargetCore::TargetCore;
    std::string GetTargetValue() const override;
    void SetTargetValue(const std::string& text) override;

protected:
    virtual float& Goal() const = 0;
};

class SimpleTarget final : public IntegerTargetCore {
public:
    using IntegerTargetCore::IntegerTargetCore;
    bool CheckEqual(const TargetTrickResults& results) const override;
    std::string GetViewText() const override;

protected:
    int& Goal() const override { return TargetResults->JumpResults.counter; }
};

class ScoresByTrick final : public IntegerTargetCore {
public:
    using IntegerTargetCore::IntegerTargetCore;
    bool CheckEqual(const TargetTrickResults& results) const override;
    std::string GetViewText() const override;

protected:
    int& Goal() const override { return TargetResults->JumpResults.scores; }
};

class ScoresWholeLevel final : public IntegerTargetCore {
public:
    using IntegerTargetCore::IntegerTargetCore;
    bool CheckEqual(const TargetTrickResults& results) const override;
    std::string GetViewText() const override;

protected:
    int& Goal() const override { return TargetResults->RaceResults.scores; }
};

class TimesDuringRace final : public IntegerTargetCore {
public:
    using IntegerTargetCore::IntegerTargetCore;
    bool CheckEqual(const TargetTrickResults& results) const override;
    std::string GetViewText() const override;

protected:
    int& Goal() const override { return TargetResults->RaceResults.counter; }
};

class DurationByTrick final : public DurationTargetCore {
public:
    using DurationTargetCore::DurationTargetCore;
    bool CheckEqual(const TargetTrickResults& results) const override;
    std::string GetViewText() const override;

protected:
    float& Goal() const override { return TargetResults->JumpResults.duration; }
};

class DurationWholeLevel final : public DurationTargetCore {
public:
    using DurationTargetCore::DurationTargetCore;
    bool CheckEqual(const TargetTrickResults& results) const override;
    std::string GetViewText() const override;

protected:
    float& Goal() const override { return TargetResults->RaceResults.duration; }
};

}  // namespace mx
