// mx_equipment: expands the equipment description into the customization catalogue and the equipment
// bundles of the shipped data.
//   mx_equipment <description.json> <shipped-data-folder> <work-folder>
// Exit codes: 0 done, 1 the content could not be made, 2 a wrong command line.
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/equipment/src/EquipmentContent.h"

int main(int argc, char** argv) {
    std::string description, shipped, work;
    CLI::App app{
        "Writes json/mx_shop_v2.json and the equipment bundles, with their drawn textures, from the\n"
        "equipment description.",
        "mx_equipment"};
    app.add_option("DESCRIPTION", description, "The equipment description")->required()->check(CLI::ExistingFile);
    app.add_option("SHIPPED", shipped, "The shipped-data folder")->required();
    app.add_option("WORK", work, "A folder for the bundles' sources (emptied first)")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error);
        return code == 0 ? 0 : 2;
    }
    tools::equipment::EquipmentReport report;
    if (!tools::equipment::BuildEquipmentContent(description, shipped, work, report)) {
        for (const auto& error : report.errors) std::fprintf(stderr, "mx_equipment: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
