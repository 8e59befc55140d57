#pragma once

#include <memory>
#include <utility>

#include "engine/core/Template.h"

namespace mx {

// A popup request for the popup class T: the object template, and whether the instance is held for
// reuse after it closes.
template <class T>
class PopupInfo {
public:
    PopupInfo(std::shared_ptr<engine::Template> mouldset, bool cache) : _mouldset(std::move(mouldset)), _cache(cache) {}

    const std::shared_ptr<engine::Template>& Mouldset() const { return _mouldset; }
    bool Cache() const { return _cache; }

private:
    std::shared_ptr<engine::Template> _mouldset;
    bool _cache;
};

}  // namespace mx
