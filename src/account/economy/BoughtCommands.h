#pragma once
// Reads a catalogue text into bought-state records, the owned flag taken from the preference store
// when it holds the item's key (a stored purchase wins over the catalogue).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "src/account/economy/SimpleBoughtData.h"
#include "src/frame/PrefsHelper.h"

namespace BoughtNamespace {

class BoughtCommands {
public:
    BoughtCommands() = delete;

    // TJson: the kind's JSON form (a SimpleBoughtData); T: the record kind kept. A text that is not a
    // JSON array gives an empty list and a logged error.
    template <class T, class TJson>
    static std::vector<std::shared_ptr<T>> LoadBoughtData(
        std::string_view text, const std::function<std::string(const std::string&)>& GetItemKey) {
        std::vector<std::shared_ptr<T>> items;
        const nlohmann::json list = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        if (list.is_discarded() || !list.is_array()) {
            engine::Debug::LogError("Bought catalogue does not decode as a list");
            return items;
        }
        for (const auto& entry : list) {
            TJson record;
            record.Read(entry);
            if (GetItemKey) {
                const std::string key = GetItemKey(record.Name);
                if (mx::PrefsHelper::HasKey(key)) record.Bought = mx::PrefsHelper::GetInt(key);
            }
            std::unique_ptr<BoughtData> data = record.ToObscured();
            if (auto* kind = dynamic_cast<T*>(data.get())) {
                data.release();
                items.push_back(std::shared_ptr<T>(kind));
            }
        }
        return items;
    }
};

}  // namespace BoughtNamespace
