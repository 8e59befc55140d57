#include "src/frame/AllServices.h"

namespace mx {

AllServices& AllServices::Container() {
    static AllServices container;
    return container;
}

}  // namespace mx
