/*
 * Registers one shared StartOrderPopups object in the service container under its interface, the
 * type that callers look it up by.
 */
#include "src/frame/order/ui/OrderUiInstall.h"

#include <memory>

#include "src/frame/AllServices.h"
#include "src/frame/order/ui/StartOrderPopups.h"

namespace mx {

void OrderUiInstall::Install() {
    AllServices::Container().RegisterSingle<IStartOrderPopups>(
        std::shared_ptr<IStartOrderPopups>(std::make_shared<StartOrderPopups>()));
}

}  // namespace mx
