#pragma once
// Holder of the tuning file "mx_parameters": reads the local copy (downloaded, else shipped) when it
// wakes, takes over every later read of the file (a download the version list queued) and serves the
// records, values by name and the economy getters with their defaults. Kept across scene loads; a
// later copy destroys itself when it wakes. Main thread only.
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/Json.h"
#include "engine/json/JsonReadContext.h"
#include "src/content/download/ILoadedJson.h"
#include "src/content/download/IServerLoadable.h"
#include "src/content/tuning/MXGeneralDTO.h"
#include "src/content/tuning/MotorcycleDTO.h"
#include "src/content/tuning/Property.h"
#include "src/frame/Singleton.h"

namespace mx {

class LoadServerSuccess;

namespace ServerLoaders {
class JsonServerLoader;
}

class LoadedParameters : public Singleton<LoadedParameters>, public ILoadedJson {
public:
    // The tuning file's root record; a key the file lacks is held as nothing. The lookups and typed
    // getters live here so that a caller without a holder (no engine running) still gets the defaults.
    struct ServerParameters final : public IServerLoadable {
        std::shared_ptr<MXGeneralDTO> MXGeneral;
        std::optional<std::vector<std::shared_ptr<MotorcycleDTO>>> Motorcycles;

        // Nothing when the text is not a JSON object (logged). Never throws.
        static std::optional<ServerParameters> FromJsonText(std::string_view text);

        std::optional<PropertyValue> GetGeneralValueByName(std::string_view name) const;
        std::shared_ptr<MotorcycleDTO> GetVehicleContainer(std::string_view bikeId) const;
        std::optional<PropertyValue> GetVehicleValueByName(std::string_view bikeId, std::string_view name) const;
        // The general record's int of that name; missing, not an int, or 0 give the fallback.
        int IntOr(std::string_view name, int fallback) const;

    private:
        // Bike ids already reported missing: the riding asks on every step, so each is logged once per
        // file read. Shared by the copies of one read.
        struct ReportedIds {
            std::mutex lock;
            std::set<std::string, std::less<>> ids;
        };
        std::shared_ptr<ReportedIds> _unknownBikes = std::make_shared<ReportedIds>();
    };

    static constexpr const char* Name = "mx_parameters";
    static constexpr const char* Group = "main2";

    static LoadedParameters* Registered() { return _registered.Get(); }

    std::string LoaderName() const override { return Name; }
    std::string LoaderGroup() const { return Group; }
    // Queues the loader (the version list calls it when the file is out of date).
    void Download() override;

    // Registers (a later copy destroys itself), listens for read files and reads the local copy at
    // once, so the records are in place when the wake ends.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Takes over a read tuning file; nothing read leaves the records as they are.
    void TakeOver(std::optional<ServerParameters> root);
    void TakeOverText(std::string_view json);

    ServerParameters Parameters;
    // Raised after each take-over, whether or not a value changed.
    engine::Event<> OnUpdated;

    std::shared_ptr<MXGeneralDTO> GetGeneralContainer() const { return Parameters.MXGeneral; }
    std::optional<PropertyValue> GetGeneralValueByName(std::string_view name) const {
        return Parameters.GetGeneralValueByName(name);
    }
    // Empty id: the first bike; otherwise the bike with exactly that id. None found: logged error
    // "id <id>" and null; a physics step asking for an unknown bike then rides on its defaults.
    std::shared_ptr<MotorcycleDTO> GetVehicleContainer(std::string_view bikeId) const {
        return Parameters.GetVehicleContainer(bikeId);
    }
    std::optional<PropertyValue> GetVehicleValueByName(std::string_view bikeId, std::string_view name) const {
        return Parameters.GetVehicleValueByName(bikeId, name);
    }

    // Economy values; missing, not an int, or 0 give the default.
    static int EnergyRefillTime(const ServerParameters& p) { return p.IntOr("EnergyRefillTime", 600); }
    static int FuelRefillTime(const ServerParameters& p) { return p.IntOr("FuelRefillTime", 600); }
    static int EnergyByScrub(const ServerParameters& p) { return p.IntOr("EnergyByScrub", 10); }
    static int EnergyBy360(const ServerParameters& p) { return p.IntOr("EnergyBy360", 10); }
    static int FuelByRaceMX(const ServerParameters& p) { return p.IntOr("FuelByRaceMX", 25); }
    static int FuelByRaceFMX(const ServerParameters& p) { return p.IntOr("FuelByRaceFMX", 25); }
    static int FuelByRaceSX(const ServerParameters& p) { return p.IntOr("FuelByRaceSX", 25); }
    static int FuelByRaceMX_m(const ServerParameters& p) { return p.IntOr("FuelByRaceMX_m", 25); }
    static int FuelByRaceFMX_m(const ServerParameters& p) { return p.IntOr("FuelByRaceFMX_m", 25); }
    static int FuelByRaceSX_m(const ServerParameters& p) { return p.IntOr("FuelByRaceSX_m", 25); }
    static int FuelByRaceMX_p(const ServerParameters& p) { return p.IntOr("FuelByRaceMX_p", 20); }
    static int FuelByRaceFMX_p(const ServerParameters& p) { return p.IntOr("FuelByRaceFMX_p", 20); }
    static int FuelByRaceSX_p(const ServerParameters& p) { return p.IntOr("FuelByRaceSX_p", 20); }

    int EnergyRefillTime() const { return EnergyRefillTime(Parameters); }
    int FuelRefillTime() const { return FuelRefillTime(Parameters); }
    int EnergyByScrub() const { return EnergyByScrub(Parameters); }
    int EnergyBy360() const { return EnergyBy360(Parameters); }
    int FuelByRaceMX() const { return FuelByRaceMX(Parameters); }
    int FuelByRaceFMX() const { return FuelByRaceFMX(Parameters); }
    int FuelByRaceSX() const { return FuelByRaceSX(Parameters); }
    int FuelByRaceMX_m() const { return FuelByRaceMX_m(Parameters); }
    int FuelByRaceFMX_m() const { return FuelByRaceFMX_m(Parameters); }
    int FuelByRaceSX_m() const { return FuelByRaceSX_m(Parameters); }
    int FuelByRaceMX_p() const { return FuelByRaceMX_p(Parameters); }
    int FuelByRaceFMX_p() const { return FuelByRaceFMX_p(Parameters); }
    int FuelByRaceSX_p() const { return FuelByRaceSX_p(Parameters); }

    const std::shared_ptr<ServerLoaders::JsonServerLoader>& Loader() const { return _jsonServerLoader; }

private:
    void AddListeners();
    void RemoveListeners();
    void OnLoadServerSuccess(const LoadServerSuccess& event);

    static inline engine::Ref<LoadedParameters> _registered;

    bool _isAddListeners = false;
    bool _woke = false;
    std::shared_ptr<ServerLoaders::JsonServerLoader> _jsonServerLoader;
};

// The file's JSON form, so the download queue can read and check it like every data file.
void MxJsonWrite(engine::json::Json& out, const LoadedParameters::ServerParameters& value);
bool MxJsonRead(const engine::json::Json& in, LoadedParameters::ServerParameters& value,
                engine::json::JsonReadContext& ctx);

}  // namespace mx
