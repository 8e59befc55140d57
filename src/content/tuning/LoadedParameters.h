#pragma once
// Holder of the tuning file "mx_parameters": reads the local copy (downloaded, else shipped), takes
// over every later read of the file and serves the records, values by name and the economy getters
// with their defaults. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "src/content/tuning/MXGeneralDTO.h"
#include "src/content/tuning/MotorcycleDTO.h"
#include "src/content/tuning/Property.h"

namespace mx {

class LoadedParameters {
public:
    // The tuning file's root record; a key the file lacks is held as nothing.
    struct ServerParameters {
        std::shared_ptr<MXGeneralDTO> MXGeneral;
        std::optional<std::vector<std::shared_ptr<MotorcycleDTO>>> Motorcycles;

        // Nothing when the text is not a JSON object (logged). Never throws.
        static std::optional<ServerParameters> FromJsonText(std::string_view text);
    };

    static constexpr const char* LoaderName = "mx_parameters";
    static constexpr const char* LoaderGroup = "main2";

    // The application's holder, created (and its local copy read) on first use.
    static LoadedParameters& Instance();

    // Reads the downloaded copy under the persistent data folder, else the shipped one, and takes it
    // over. A missing or unreadable file is logged and the held records stay.
    void Awake();
    // Takes over a read tuning file; nothing read leaves the records as they are.
    void TakeOver(std::optional<ServerParameters> root);
    void TakeOverText(std::string_view json);

    ServerParameters Parameters;
    engine::Event<> OnUpdated;

    std::shared_ptr<MXGeneralDTO> GetGeneralContainer() const { return Parameters.MXGeneral; }
    std::optional<PropertyValue> GetGeneralValueByName(std::string_view name) const;
    // Empty id: the first bike; otherwise the bike with exactly that id. None found: logged error
    // "id <id>" and null; a physics step asking for an unknown bike then rides on its defaults.
    std::shared_ptr<MotorcycleDTO> GetVehicleContainer(std::string_view bikeId) const;
    std::optional<PropertyValue> GetVehicleValueByName(std::string_view bikeId, std::string_view name) const;

    // Economy values; missing, not an int, or 0 give the default.
    int EnergyRefillTime() const { return IntOr("EnergyRefillTime", 600); }
    int FuelRefillTime() const { return IntOr("FuelRefillTime", 600); }
    int EnergyByScrub() const { return IntOr("EnergyByScrub", 10); }
    int EnergyBy360() const { return IntOr("EnergyBy360", 10); }
    int FuelByRaceMX() const { return IntOr("FuelByRaceMX", 25); }
    int FuelByRaceFMX() const { return IntOr("FuelByRaceFMX", 25); }
    int FuelByRaceSX() const { return IntOr("FuelByRaceSX", 25); }
    int FuelByRaceMX_m() const { return IntOr("FuelByRaceMX_m", 25); }
    int FuelByRaceFMX_m() const { return IntOr("FuelByRaceFMX_m", 25); }
    int FuelByRaceSX_m() const { return IntOr("FuelByRaceSX_m", 25); }
    int FuelByRaceMX_p() const { return IntOr("FuelByRaceMX_p", 20); }
    int FuelByRaceFMX_p() const { return IntOr("FuelByRaceFMX_p", 20); }
    int FuelByRaceSX_p() const { return IntOr("FuelByRaceSX_p", 20); }

private:
    int IntOr(std::string_view name, int fallback) const;
};

}  // namespace mx
