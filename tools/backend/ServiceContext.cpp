/*
 * Gives services checked access to the store and builds the advertised address, falling back to
 * loopback and the current port when none is configured.
 */
#include "tools/backend/ServiceContext.h"

#include "tools/backend/StoreError.h"

namespace backend {

Store& ServiceContext::Db() const {
    if (!store) throw StoreError("store is not open");
    return *store;
}

std::string ServiceContext::BaseUrl() const {
    std::string base = options.public_base_url;
    if (base.empty()) base = "http://127.0.0.1:" + std::to_string(port.load());
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

}  // namespace backend
