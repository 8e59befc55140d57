/*
 * Binds the loader strategy interface to one record type T by passing T to the JsonSaveLoad
 * templates. The load methods end in Own, which turns an optional T into an owned IServerLoadable
 * pointer, so callers handle records without knowing T and take null as "nothing was read".
 * Accepts decodes text only to test it and throws the record away.
 */
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "src/content/JsonSaveLoad.h"
#include "src/content/download/IServerLoadable.h"
#include "src/content/download/JsonLoaderStrategy.h"

namespace mx::ServerLoaders {

// The strategy of a file whose root record is T (a JSON record deriving from IServerLoadable). A
// holder's strategy is usually just
//   class JsonTextsLoaderStrategy : public JsonLoaderStrategyOf<ServerTextsDTO> {};
template <class T>
requires std::derived_from<T, IServerLoadable>
class JsonLoaderStrategyOf : public JsonLoaderStrategy {
public:
    std::unique_ptr<IServerLoadable> LoadLocal(const std::string& loaderName,
                                               const std::string& resourcePath) override {
        return Own(JsonSaveLoad::LoadPrefsContainer<T>(loaderName, resourcePath));
    }

    std::unique_ptr<IServerLoadable> LoadServer(const std::string& fullPath, const std::string& resourcePath) override {
        return Own(JsonSaveLoad::LoadFileContainer<T>(fullPath, resourcePath));
    }

    bool Accepts(std::string_view text) override { return JsonSaveLoad::JsonDecode<T>(text).has_value(); }

    std::unique_ptr<IServerLoadable> LoadDownloaded(const std::string& fullPath) override {
        std::optional<T> record;
        std::optional<std::string> text;
        if (!JsonSaveLoad::LoadJsonFileWhithCheck<T>(fullPath, record, text)) return nullptr;
        return Own(std::move(record));
    }

private:
    // Moves the record to the heap as a T. The holder later deletes it through the base pointer,
    // which requires IServerLoadable to have a virtual destructor.
    static std::unique_ptr<IServerLoadable> Own(std::optional<T> record) {
        if (!record) return nullptr;
        return std::make_unique<T>(std::move(*record));
    }
};

}  // namespace mx::ServerLoaders
