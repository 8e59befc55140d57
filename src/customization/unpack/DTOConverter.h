#pragma once

#include <functional>
#include <optional>

#include "engine/core/Routine.h"
#include "src/customization/catalogue/CustomizatorDTO.h"
#include "src/customization/unpack/CustomiztionControllerDTO.h"

namespace mx {

// Turns the catalogue record of one customizable object and the art of its bundles into the unpacked
// catalogue of its controller.
class DTOConverter {
public:
    using Delivered = std::function<void(CustomiztionControllerDTO)>;

    // A routine over several frames that calls back at most once, at the end. Nothing is delivered for
    // no record, a record without id, or while any of its bundles is not current. Every bundle it opened
    // is released when it ends, however it ends.
    static engine::Routine GetCustomizationController(std::optional<CustomizatorDTO> record, Delivered callback);

    // The colour palettes of the record's equipments that carry a colour, in equipment order.
    static std::vector<std::shared_ptr<ColorPaletteItem>> ColorPalettes(const CustomizatorDTO& record);
};

}  // namespace mx
