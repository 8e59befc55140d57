#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "src/account/protocol/DivisionTrophies.h"
#include "src/account/protocol/LevelDisciplineMode.h"
#include "src/account/currency/Currency.h"

namespace mx {

// The trophies of one discipline: one account per division key (the division's number minus 1), named
// the set's name followed by the key ("TrophiesMX0"), created on first use. The known keys are stored
// as a JSON array under "<set name>_Coin". Local changes stand until the game service answers the
// reported race result (a win or a loss); its answer then decides the trophies.
//
// A copy takes the configuration and the set's listeners, not the division accounts: they are rebuilt
// from the store by Initialize. Main thread only.
class TrophiesCurrency {
public:
    // The set's raw sum as decimal text.
    class CurrencyChangeEvent : public engine::Event<const std::string&> {};
    // A division key and the division's new balance text.
    class CildCurrencyChangeEvent : public engine::Event<int, const std::string&> {};

    TrophiesCurrency(std::string name, LevelDisciplineMode discipline, bool isTransaction);
    TrophiesCurrency(const TrophiesCurrency& other);
    TrophiesCurrency& operator=(const TrophiesCurrency&) = delete;

    // Registers the stored divisions.
    void Initialize();
    // The division's account, created (with its stored balance) and registered on first use.
    Currency& Get(int key);
    // Loads the account when needed; a key already registered keeps its first account.
    void Add(int key, std::unique_ptr<Currency> account);
    // Saturates at the int range.
    int GetSum() const;
    // GetSum, at least 0 (a negative sum is logged as an error).
    int GetViewSum() const;
    // Takes the service's trophies of this discipline; registered divisions it does not name become 0.
    void SyncValue(bool& hasChanged, const std::vector<DivisionTrophies>& entries);
    // Reports the race result of a division change: a win for a change above 0, else a loss.
    void UpdateServerStrategy(int key, int change);
    void CurrencyValueChange(int key, const std::string& value);
    void SaveNumbers();

    const std::string& Name() const { return _name; }
    LevelDisciplineMode Discipline() const { return _discipline; }
    int Count() const { return static_cast<int>(_trophies.size()); }
    bool IsInit() const { return _isInit; }
    // The registered division keys in ascending order.
    std::vector<int> Keys() const;

    CurrencyChangeEvent OnValueChange;
    CildCurrencyChangeEvent OnChildValueChange;

private:
    std::unique_ptr<Currency> MakeDivision(int key);

    std::map<int, std::unique_ptr<Currency>> _trophies;
    std::string _name;
    LevelDisciplineMode _discipline;
    bool _isTransaction;
    bool _isInit = false;
};

}  // namespace mx
