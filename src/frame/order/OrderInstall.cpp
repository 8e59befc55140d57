/*
 * Registers the order's component types by name, each with a reader that fills a new component
 * from its template fields. Only OrderActions has fields to read, its two scene links; the other
 * readers are empty. Registration has to come before a template naming these types is read.
 */
#include "src/frame/order/OrderInstall.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Template.h"
#include "src/frame/order/OrderActions.h"
#include "src/frame/order/SplashController.h"
#include "src/frame/order/standin/StandinFirstRiderSetup.h"
#include "src/frame/order/standin/StandinMenuContentUpdate.h"

namespace mx {

namespace {

// A missing field, a null value or a non-object all give an empty link, as does a reference that
// resolves to something other than a MonoBehaviour.
engine::MonoBehaviour* Link(const nlohmann::json& fields, const char* name, engine::TemplateReadContext& ctx) {
    if (!fields.is_object()) return nullptr;
    const auto it = fields.find(name);
    if (it == fields.end() || it->is_null()) return nullptr;
    return dynamic_cast<engine::MonoBehaviour*>(ctx.ResolveComponent(*it));
}

}  // namespace

void OrderInstall::RegisterComponentTypes() {
    engine::ComponentRegistry::Register<OrderActions>(
        "OrderActions", [](OrderActions& order, const nlohmann::json& fields, engine::TemplateReadContext& ctx) {
            // Links are stored as plain components. Whether one implements the needed interface is
            // tested when OrderActions uses it, so a wrong kind of component passes here and later
            // acts as no link.
            order._updateMainBundleHandler = Link(fields, "_updateMainBundleHandler", ctx);
            order._riderSetup = Link(fields, "_riderSetup", ctx);
        });
    engine::ComponentRegistry::Register<SplashController>(
        "SplashController", [](SplashController&, const nlohmann::json&, engine::TemplateReadContext&) {});
    engine::ComponentRegistry::Register<standin::StandinFirstRiderSetup>(
        "StandinFirstRiderSetup",
        [](standin::StandinFirstRiderSetup&, const nlohmann::json&, engine::TemplateReadContext&) {});
    engine::ComponentRegistry::Register<standin::StandinMenuContentUpdate>(
        "StandinMenuContentUpdate",
        [](standin::StandinMenuContentUpdate&, const nlohmann::json&, engine::TemplateReadContext&) {});
}

}  // namespace mx
