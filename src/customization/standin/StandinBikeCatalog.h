#pragma once

#include "src/replays/IBikeCatalog.h"

namespace mx::standin {

// The garage's bikes until the customization registry provides its list.
class StandinBikeCatalog : public IBikeCatalog {
public:
    std::vector<std::string> bikesId() const override {
        return {"1975", "1980", "1985", "1990", "1995", "2000", "2005", "2010", "2020"};
    }
};

}  // namespace mx::standin
