#pragma once

#include "src/content/download/JsonLoaderStrategyOf.h"
#include "src/content/tuning/LoadedParameters.h"

namespace mx::ServerLoaders {

// The tuning file "mx_parameters".
class JsonParametersLoaderStrategy : public JsonLoaderStrategyOf<LoadedParameters::ServerParameters> {};

}  // namespace mx::ServerLoaders
