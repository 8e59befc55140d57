/*
 * Expands a short equipment description into a shop catalogue, drawn textures and built bundles.
 * BuildEquipmentContent parses the description and clears the work folder, then a Generator must
 * first Read the settings and only then Generate the catalogue and the bundle sources. Object does
 * most of that work, combining slots, brands and patterns into priced styles with palettes, and
 * draws the maps as it goes. The finished folders are then passed to the bundler, and the
 * catalogue is written last. Failures travel up as false, with their messages in the shared
 * report.
 */
#include "tools/equipment/src/EquipmentContent.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/bundler/src/ContentBundler.h"
#include "tools/equipment/src/EquipmentArt.h"

namespace tools::equipment {

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Ids count from 1 in the order of the description, so moving a brand changes the equipment ids
// derived from it. Read refuses a brand with fewer than two colours, and later code indexes the
// first two without checking.
struct Brand {
    int id = 0;
    std::string name;
    std::string bundle;
    std::vector<std::pair<std::string, Rgb>> colors;  // in the description's order
};

// Filled by position in Object, so the order of the fields here must match the initializer there.
struct Slot {
    int id = 0;
    std::string name;
    std::string viewName;
    int weight = 0;
    bool colour = false;
    // A slot's own styles (a bike's engine variants); empty for the shared patterns.
    std::vector<std::string> patterns;
    // The brands that offer the slot; empty for all.
    std::vector<std::string> brands;
    // Every style owned at no cost (what the first rider setup hands out).
    bool free = false;
    int palettesPerStyle = 0;  // 0 for the shared count
};

// These values stand for whatever the description's "Prices" leaves out. Base and step make up the
// ordinary price, while gems is a flat price for the styles picked by gemEvery.
struct Prices {
    int base = 300, step = 150, gemEvery = 3, gems = 15;
};

// Changes ASCII letters only and ignores the locale, so texture names come out the same on every
// machine.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The reverse of EquipmentArt::ParseHex: 26, 43, 60 gives "#1A2B3C". The high four bits pick the
// first digit and the low four the second.
std::string Hex(Rgb c) {
    static const char* digits = "0123456789ABCDEF";
    std::string out = "#";
    for (std::uint8_t v : {c.r, c.g, c.b}) {
        out += digits[v >> 4];
        out += digits[v & 15];
    }
    return out;
}

// Binary mode keeps line ends as "\n" on every platform, so the written JSON does not differ
// between them.
bool WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// Builds a full record with every key present, using null or an empty array where there is nothing
// to say. Json keeps insertion order, so the order of these lines is the order in the catalogue.
// Colour styles overwrite two of the nulls afterwards.
Json Equipment(int id, const std::string& name, const std::string& bundle, int slot, int brand, int cost, int category,
               int unlocked) {
    Json e = Json::object();
    e["Id"] = id;
    e["Name"] = name;
    e["BundleName"] = bundle;
    e["ModelName"] = "";
    e["Type"] = slot;
    e["Brand"] = brand;
    e["Cost"] = cost;
    e["CostCategory"] = category;
    e["Unlocked"] = unlocked;
    e["PairRoot"] = nullptr;
    e["Groups"] = Json::array();
    e["ColorPalette"] = nullptr;
    e["PaintedModels"] = nullptr;
    e["UniqueList"] = Json::array();
    return e;
}

// EquipFk holds the Id of the equipment record that the palette belongs to.
Json PaletteEntry(int id, int equipFk, const std::string& name, const std::string& textureName) {
    Json p = Json::object();
    p["Id"] = id;
    p["EquipFk"] = equipFk;
    p["Name"] = name;
    p["TextureName"] = textureName;
    p["Albedo"] = "";
    return p;
}

// Keeps the parsed description between Read and Generate. The report is held by reference and must
// outlive the generator.
class Generator {
public:
    Generator(const fs::path& work, EquipmentReport& report) : work_(work), report_(report) {}

    // Missing required keys and values of the wrong type make the JSON library throw, and the
    // single catch turns them into one report message. After a failure the members may be half
    // filled, so the generator must not be used further.
    bool Read(const Json& description) {
        try {
            int brandId = 1;
            for (const auto& b : description.at("Brands")) {
                Brand brand{brandId++, b.at("Name").get<std::string>(), b.at("Bundle").get<std::string>(), {}};
                for (const auto& [name, hex] : b.at("Colors").items()) {
                    Rgb rgb;
                    if (!EquipmentArt::ParseHex(hex.get<std::string>(), rgb)) {
                        report_.errors.push_back("brand " + brand.name + ": colour " + name + " is not RRGGBB");
                        return false;
                    }
                    brand.colors.emplace_back(name, rgb);
                }
                if (brand.colors.size() < 2) {
                    report_.errors.push_back("brand " + brand.name + ": at least two colours are needed");
                    return false;
                }
                brands_.push_back(std::move(brand));
            }
            for (const auto& p : description.at("Patterns")) patterns_.push_back(p.get<std::string>());
            palettesPerStyle_ = description.value("PalettesPerStyle", 2);
            if (const auto prices = description.find("Prices"); prices != description.end()) {
                prices_.base = prices->value("Base", prices_.base);
                prices_.step = prices->value("Step", prices_.step);
                prices_.gemEvery = prices->value("GemEvery", prices_.gemEvery);
                prices_.gems = prices->value("Gems", prices_.gems);
            }
            // Kept as copies, and the contents of each object are not looked at until Generate.
            objects_ = description.at("Objects");
            bikes_ = description.at("Bikes");
        } catch (const std::exception& error) {
            report_.errors.push_back(std::string("the description is incomplete: ") + error.what());
            return false;
        }
        // An empty "Brands" or "Patterns" list reads without an exception, so it has to be refused
        // here.
        if (brands_.empty() || patterns_.empty() || palettesPerStyle_ < 1) {
            report_.errors.push_back("the description needs brands, patterns and palettes per style");
            return false;
        }
        return true;
    }

    // The catalogue, and every bundle's sources under the work folder.
    bool Generate(Json& catalogue) {
        catalogue = Json::object();
        catalogue["EquipObjects"] = Json::array();
        for (const Brand& brand : brands_) {
            // The folders must exist before anything is drawn, because the PNG and text writers
            // open files but create no folders. Brands may share a bundle; their previews stay
            // apart because the brand name is in the file name.
            fs::create_directories(work_ / brand.bundle);
            if (!EquipmentArt::Swatch(work_ / brand.bundle / ("BrandPreview" + brand.name + ".png"),
                                      brand.colors[0].second, brand.colors[1].second))
                return Fail("cannot draw the preview of " + brand.name);
        }
        for (const Json& object : objects_) {
            Json record;
            if (!Object(object, record)) return false;
            catalogue["EquipObjects"].push_back(std::move(record));
        }
        // The bikes are passed to the catalogue unchanged.
        catalogue["Bikes"] = bikes_;
        return true;
    }

    const std::vector<Brand>& Brands() const { return brands_; }

private:
    bool Fail(const std::string& message) {
        report_.errors.push_back(message);
        return false;
    }

    // Builds one catalogue record: slots are read first, then come the brand and type tables, then
    // the styles of each slot and brand. Slot ids restart at 1 for each object, so equipment ids
    // are distinct within an object but repeat between objects. On failure the record is left
    // incomplete and the caller drops it.
    bool Object(const Json& object, Json& record) {
        const std::string id = object.at("EquipId").get<std::string>();
        std::vector<Slot> slots;
        int slotId = 1;
        for (const auto& s : object.at("Slots")) {
            Slot slot{slotId++,
                      s.at("Name").get<std::string>(),
                      s.value("ViewName", ""),
                      s.value("Weight", 0),
                      s.value("Colour", false),
                      {},
                      {},
                      s.value("Free", false),
                      s.value("PalettesPerStyle", 0)};
            for (const auto& p : s.value("Patterns", Json::array())) slot.patterns.push_back(p.get<std::string>());
            for (const auto& b : s.value("Brands", Json::array())) slot.brands.push_back(b.get<std::string>());
            slots.push_back(std::move(slot));
        }
        record = Json::object();
        record["EquipId"] = id;
        record["SpecialModels"] = Json::array();
        record["EquipPairs"] = Json::array();
        record["Brands"] = Json::array();
        for (const Brand& brand : brands_) {
            Json b = Json::object();
            b["Id"] = brand.id;
            b["Name"] = brand.name;
            b["BundleName"] = brand.bundle;
            b["Weight"] = brand.id;
            record["Brands"].push_back(std::move(b));
        }
        record["EquipTypes"] = Json::array();
        for (const Slot& slot : slots) {
            Json t = Json::object();
            t["Id"] = slot.id;
            t["Name"] = slot.name;
            t["ViewName"] = slot.viewName;
            t["Weight"] = slot.weight;
            t["Hidden"] = 0;
            record["EquipTypes"].push_back(std::move(t));
        }
        record["Equipments"] = Json::array();
        // Collects across all slots, since several slots, and brands sharing a bundle, add to the
        // same list. A bundle gets an entry only when a patterned slot reaches it.
        std::map<std::string, Json> lists;  // bundle to its palette list
        for (const Slot& slot : slots) {
            for (const Brand& brand : brands_) {
                // Names must match exactly, including case. A name that belongs to no brand has no
                // effect beyond making the list non-empty.
                if (!slot.brands.empty() &&
                    std::find(slot.brands.begin(), slot.brands.end(), brand.name) == slot.brands.end())
                    continue;
                if (slot.colour) {
                    // One colour style per brand colour, tinting the slot's part.
                    int n = 0;
                    for (const auto& [colorName, rgb] : brand.colors) {
                        // Slot 2, brand 3, colour 4 gives 2304. The ids stay distinct within an
                        // object with up to ten brands and a hundred styles for each slot and
                        // brand.
                        const int equipId = slot.id * 1000 + brand.id * 100 + n;
                        // Only the first colour of the first brand starts unlocked, which leaves
                        // one owned choice for a slot that brand offers.
                        Json e = Equipment(equipId, colorName, brand.bundle, slot.id, brand.id, Cost(n), Category(n),
                                           brand.id == 1 && n == 0 ? 1 : 0);
                        e["ColorPalette"] = Hex(rgb);
                        e["PaintedModels"] = Json::array({slot.name});
                        record["Equipments"].push_back(std::move(e));
                        ++n;
                    }
                    // Colour slots are done here: they get no textures and no palette entries.
                    continue;
                }
                Json& list = lists[brand.bundle];
                // A new map entry starts as null, so the two arrays are set up on first use and
                // later slots append to them.
                if (list.is_null()) {
                    list = Json::object();
                    list["TexurePaletteItems"] = Json::array();
                    list["ModelPaletteItems"] = Json::array();
                }
                const std::vector<std::string>& patterns = slot.patterns.empty() ? patterns_ : slot.patterns;
                for (std::size_t p = 0; p < patterns.size(); ++p) {
                    const int style = static_cast<int>(p);
                    const int equipId = slot.id * 1000 + brand.id * 100 + style;
                    // A free slot has price 0, category 0 and every style unlocked. In other slots
                    // only the first style of the first brand starts unlocked.
                    record["Equipments"].push_back(
                        Equipment(equipId, patterns[p], brand.bundle, slot.id, brand.id, slot.free ? 0 : Cost(style),
                                  slot.free ? 0 : Category(style), slot.free || (brand.id == 1 && style == 0) ? 1 : 0));
                    const int palettes = slot.palettesPerStyle > 0 ? slot.palettesPerStyle : palettesPerStyle_;
                    for (int k = 0; k < palettes; ++k) {
                        // The colours are used in a ring: with three colours, palette 2 takes
                        // colour 2 as main and colour 0 as accent. Having at least two colours
                        // means that main and accent always come from different entries.
                        const auto& main = brand.colors[static_cast<std::size_t>(k) % brand.colors.size()];
                        const auto& accent = brand.colors[static_cast<std::size_t>(k + 1) % brand.colors.size()];
                        // The same name goes into the palette entry and the image file names, so
                        // both must come from this one string. Id Rider, slot Helmet, brand One,
                        // pattern Stripe and palette 1 give rider_helmet_one_stripe_1.
                        const std::string texture = Lower(id + "_" + slot.name + "_" + brand.name + "_" + patterns[p] +
                                                          "_" + std::to_string(k));
                        if (!Art(brand.bundle, texture, patterns[p], main.second, accent.second)) return false;
                        // Style 2304 gets palettes 23040, 23041 and so on. The last digit is the
                        // palette number, so ids stay distinct with up to ten palettes per style.
                        list["TexurePaletteItems"].push_back(
                            PaletteEntry(equipId * 10 + k, equipId, main.first, texture));
                    }
                }
            }
        }
        // Written after the slot loop, when the lists are complete. The object's id in the file
        // name keeps objects that share a bundle from overwriting each other.
        for (const auto& [bundle, list] : lists) {
            if (!WriteText(work_ / bundle / ("palette_items_" + id + ".json"), list.dump(2) + "\n"))
                return Fail("cannot write the palette list of " + id + " in " + bundle);
        }
        return true;
    }

    // Draws the four maps and the menu preview for one palette. The calls are chained, so the
    // first failure stops the rest and files already drawn stay in the folder. Check gets high
    // metal and smoothness values, and every other pattern the low pair.
    bool Art(const std::string& bundle, const std::string& texture, const std::string& pattern, Rgb main, Rgb accent) {
        const fs::path folder = work_ / bundle;
        const std::string stem = "map_" + texture;
        const bool metal = pattern == "Check";
        if (EquipmentArt::Albedo(folder / (stem + "_albedo.png"), pattern, main, accent) &&
            EquipmentArt::Occlusion(folder / (stem + "_ao.png"), pattern) &&
            EquipmentArt::Metallic(folder / (stem + "_metallic.png"), metal ? 200 : 20, metal ? 180 : 90) &&
            EquipmentArt::Normal(folder / (stem + "_normal.png"), pattern) &&
            EquipmentArt::Swatch(folder / ("palette_preview_" + texture + ".png"), main, accent))
            return true;
        return Fail("cannot draw the maps of " + texture);
    }

    // The first style of each brand is the cheapest; every GemEvery-th style costs gems.
    int Category(int style) const { return prices_.gemEvery > 0 && (style + 1) % prices_.gemEvery == 0 ? 1 : 0; }
    // With the default prices, styles 0 to 3 cost 300, 450, 15 gems and 750: the step keeps
    // counting through the gem style. A GemEvery of 0 or less turns gem prices off, and Category
    // tests that before taking the remainder.
    int Cost(int style) const { return Category(style) == 1 ? prices_.gems : prices_.base + style * prices_.step; }

    fs::path work_;
    EquipmentReport& report_;
    std::vector<Brand> brands_;
    std::vector<std::string> patterns_;
    int palettesPerStyle_ = 2;
    Prices prices_;
    Json objects_;
    Json bikes_;
};

}  // namespace

// An unreadable file or text that is not a JSON object is reported before the work folder is
// touched. Later failures leave a partly filled work folder, and bundles built so far stay in
// place.
bool BuildEquipmentContent(const fs::path& description, const fs::path& shippedData, const fs::path& workDir,
                           EquipmentReport& report) {
    std::ifstream in(description, std::ios::binary);
    if (!in) {
        report.errors.push_back("cannot read " + description.string());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const Json parsed = Json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        report.errors.push_back(description.string() + ": not a JSON object");
        return false;
    }
    std::error_code ignored;
    // Files left from an earlier run would otherwise remain among the bundle sources. This form of
    // remove_all reports through the error code instead of throwing, and the result is not
    // examined.
    fs::remove_all(workDir, ignored);
    fs::create_directories(workDir);
    Generator generator(workDir, report);
    Json catalogue;
    // The short circuit keeps Generate from running on settings that Read refused.
    if (!generator.Read(parsed) || !generator.Generate(catalogue)) return false;

    const fs::path bundles = shippedData / "assetbundles/android/levels";
    for (const auto& brand : generator.Brands()) {
        // The report's list also serves as the record of what is done, so a bundle shared by
        // several brands is built once, from a folder that already holds the files of all of them.
        // A name the caller had put in the list beforehand would be skipped too.
        if (std::find(report.bundles.begin(), report.bundles.end(), brand.bundle) != report.bundles.end()) continue;
        tools::bundler::BundleBuildOptions options;
        options.bundleName = brand.bundle;
        tools::bundler::BundleBuildReport built;
        if (!tools::bundler::BuildBundle(workDir / brand.bundle, bundles / brand.bundle, options, built)) {
            // The bundler's messages get the bundle name in front, so that they can be told apart
            // in the common report.
            for (const auto& error : built.errors) report.errors.push_back(brand.bundle + ": " + error);
            return false;
        }
        report.bundles.push_back(brand.bundle);
    }
    fs::create_directories(shippedData / "json");
    // Comes after all the bundles, so a failed bundle build leaves the previous catalogue in
    // place.
    if (!WriteText(shippedData / "json/mx_shop_v2.json", catalogue.dump(2) + "\n")) {
        report.errors.push_back("cannot write the catalogue");
        return false;
    }
    return true;
}

}  // namespace tools::equipment
