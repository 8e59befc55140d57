#pragma once

#include "src/content/ILoadingTipsSource.h"

namespace mx::standin {

// Stands for the tips holder until it exists: no tips, so the loading screens hide their tip panel.
class NoLoadingTips final : public ILoadingTipsSource {
public:
    bool HasTips() const override { return false; }
    LoadingTip GetNextTip() override { return {}; }
    LoadingTip GetLastTip() override { return {}; }
};

}  // namespace mx::standin
