/*
 * Reads the text of a mesh source file, either a JSON object of flat number arrays or an OBJ file,
 * into engine::MeshData. Both parsers work on local data only, stop at the first problem, and
 * return nullopt with the reason in error. The JSON path checks each array and regroups it into
 * vectors; the OBJ path merges face corners into vertices and splits faces into triangles. Both
 * finish with ValidateMesh, so a mesh is returned only if it passed that check.
 */
#include "tools/bundler/src/MeshSource.h"

#include <charconv>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/bundles/AssetPayloads.h"

namespace tools::bundler {
namespace {

using nlohmann::json;

// The constant false lets a bool function fail in one statement. A null error drops the message.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Appends the array under key to out. A missing key is a success that leaves out as it was,
// because the arrays are optional at this stage. The count must divide by groups, which must not
// be zero: 7 numbers in groups of 3 leave 1 over and fail, while an empty array passes.
bool Floats(const json& j, const char* key, std::size_t groups, std::vector<float>& out, std::string* error) {
    const auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array()) return Fail(error, std::string("\"") + key + "\" must be an array of numbers");
    out.reserve(it->size());
    for (const json& v : *it) {
        if (!v.is_number()) return Fail(error, std::string("\"") + key + "\" must hold numbers only");
        out.push_back(v.get<float>());
    }
    if (out.size() % groups != 0)
        return Fail(error, std::string("\"") + key + "\" must hold groups of " + std::to_string(groups));
    return true;
}

// Cuts a flat list into vectors of V's length: 6 floats make two vec3, and out[1][2] is flat[5]. A
// remainder would be dropped by the division, so callers run Floats with the same group size
// first.
template <class V>
std::vector<V> Group(const std::vector<float>& flat) {
    constexpr int n = V::length();
    std::vector<V> out(flat.size() / n);
    for (std::size_t i = 0; i < out.size(); ++i)
        for (int k = 0; k < n; ++k) out[i][k] = flat[i * n + static_cast<std::size_t>(k)];
    return out;
}

}  // namespace

std::optional<engine::MeshData> ParseMeshJson(std::string_view text, std::string* error) {
    // With exceptions turned off, bad JSON gives a discarded value, which the next test catches
    // together with a valid non-object such as "[]".
    const json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Fail(error, "mesh file is not a JSON object");
        return std::nullopt;
    }
    // Unknown keys are refused so that a misspelt "normal" is reported rather than the mesh losing
    // its normals without a word.
    for (auto it = j.begin(); it != j.end(); ++it) {
        static const char* known[] = {"positions", "normals", "colors", "uv", "triangles", "streams"};
        bool ok = false;
        for (const char* k : known) ok = ok || it.key() == k;
        if (!ok) {
            Fail(error, "mesh file has unknown key \"" + it.key() + "\"");
            return std::nullopt;
        }
    }
    std::vector<float> positions, normals, colors, uv;
    if (!Floats(j, "positions", 3, positions, error) || !Floats(j, "normals", 3, normals, error) ||
        !Floats(j, "colors", 4, colors, error) || !Floats(j, "uv", 2, uv, error))
        return std::nullopt;
    engine::MeshData m;
    m.positions = Group<glm::vec3>(positions);
    m.normals = Group<glm::vec3>(normals);
    for (const glm::vec4& c : Group<glm::vec4>(colors)) m.colors.emplace_back(c.r, c.g, c.b, c.a);
    m.uv = Group<glm::vec2>(uv);
    if (const auto t = j.find("triangles"); t != j.end()) {
        if (!t->is_array()) {
            Fail(error, "\"triangles\" must be an array of indices");
            return std::nullopt;
        }
        for (const json& v : *t) {
            // The type test must come first, since get would throw on a string. A number written
            // as 1.0 is a float to the library and is refused. The upper bound is 2147483647, the
            // largest index that fits the int32 list.
            if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 0x7FFFFFFF) {
                Fail(error, "\"triangles\" must hold non-negative whole numbers");
                return std::nullopt;
            }
            m.triangles.push_back(v.get<std::int32_t>());
        }
    }
    if (const auto s = j.find("streams"); s != j.end()) {
        if (!s->is_array()) {
            Fail(error, "\"streams\" must be an array");
            return std::nullopt;
        }
        for (const json& sj : *s) {
            engine::MeshStream stream;
            // The order matters: operator[] on a const object needs the key to exist, so contains
            // is asked first. The parser stores whole numbers from 0 up as unsigned, so -1 fails
            // here.
            if (!sj.is_object() || !sj.contains("channel") || !sj["channel"].is_number_unsigned() ||
                !sj.contains("components") || !sj["components"].is_number_unsigned()) {
                Fail(error, "each stream needs \"channel\" (1..7), \"components\" (2 or 4) and \"values\"");
                return std::nullopt;
            }
            stream.channel = sj["channel"].get<std::uint32_t>();
            stream.components = sj["components"].get<std::uint32_t>();
            // Checked before Floats, which divides by this number.
            if (stream.components != 2 && stream.components != 4) {
                Fail(error, "stream on channel " + std::to_string(stream.channel) + " needs 2 or 4 components");
                return std::nullopt;
            }
            if (!Floats(sj, "values", stream.components, stream.values, error)) return std::nullopt;
            m.streams.push_back(std::move(stream));
        }
    }
    if (!engine::asset_payloads::ValidateMesh(m, error)) return std::nullopt;
    return m;
}

// Reads the v, vn, vt and f statements line by line. OBJ indexes positions, uvs and normals
// separately, while MeshData has one index per vertex, so each distinct combination becomes a
// vertex of its own.
std::optional<engine::MeshData> ParseObj(std::string_view text, std::string* error) {
    std::vector<glm::vec3> v, vn;
    std::vector<engine::Color> vc;
    std::vector<glm::vec2> vt;
    bool anyColour = false;
    engine::MeshData m;
    // One output vertex per distinct (position, uv, normal) triple.
    std::map<std::tuple<long, long, long>, std::int32_t> remap;
    bool anyUv = false, anyNormal = false;

    std::istringstream in{std::string(text)};
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& what) -> std::optional<engine::MeshData> {
        Fail(error, "obj line " + std::to_string(lineNo) + ": " + what);
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        std::istringstream ls(line);
        std::string tag;
        if (!(ls >> tag) || tag[0] == '#') continue;
        if (tag == "v") {
            glm::vec3 p;
            if (!(ls >> p.x >> p.y >> p.z)) return fail("bad position");
            engine::Color c(1.0f, 1.0f, 1.0f, 1.0f);
            // Colour is an optional extension after the position. A vertex without it stays white,
            // and a colour is pushed either way, so vc always runs parallel to v.
            if (ls >> c.r >> c.g >> c.b) anyColour = true;
            v.push_back(p);
            vc.push_back(c);
        } else if (tag == "vn") {
            glm::vec3 n;
            if (!(ls >> n.x >> n.y >> n.z)) return fail("bad normal");
            vn.push_back(n);
        } else if (tag == "vt") {
            glm::vec2 t;
            if (!(ls >> t.x >> t.y)) return fail("bad texture coordinate");
            vt.push_back(t);
        } else if (tag == "f") {
            std::vector<std::int32_t> poly;
            std::string corner;
            while (ls >> corner) {
                // 0 stands for "not given", as OBJ indices start at 1. The corner "5//2" gives {5,
                // 0, 2}: position 5, no uv, normal 2.
                long idx[3] = {0, 0, 0};
                std::size_t start = 0;
                for (int k = 0; k < 3 && start <= corner.size(); ++k) {
                    const std::size_t slash = corner.find('/', start);
                    const std::string part =
                        corner.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
                    if (!part.empty()) {
                        long value = 0;
                        const auto r = std::from_chars(part.data(), part.data() + part.size(), value);
                        if (r.ec != std::errc() || value == 0) return fail("bad face index '" + corner + "'");
                        const long count = static_cast<long>(k == 0 ? v.size() : k == 1 ? vt.size() : vn.size());
                        // A negative index counts back from the newest element read so far. With 8
                        // positions, -1 becomes 8 + (-1) + 1 = 8 and -8 becomes 1, while -9
                        // becomes 0 and fails the range test.
                        value = value < 0 ? count + value + 1 : value;
                        if (value < 1 || value > count) return fail("face index out of range '" + corner + "'");
                        idx[k] = value;
                    }
                    if (slash == std::string::npos) break;
                    start = slash + 1;
                }
                if (idx[0] == 0) return fail("face corner without a position");
                anyUv = anyUv || idx[1] != 0;
                anyNormal = anyNormal || idx[2] != 0;
                const auto key = std::make_tuple(idx[0], idx[1], idx[2]);
                // The candidate index is the current vertex count, right only if the corner is
                // new. A repeated corner keeps its first index and adds nothing.
                auto [it, inserted] = remap.emplace(key, static_cast<std::int32_t>(m.positions.size()));
                if (inserted) {
                    m.positions.push_back(v[static_cast<std::size_t>(idx[0] - 1)]);
                    m.colors.push_back(vc[static_cast<std::size_t>(idx[0] - 1)]);
                    // A missing uv or normal is filled with zeros so that all four arrays keep the
                    // same length and one index fits them all.
                    m.uv.push_back(idx[1] ? vt[static_cast<std::size_t>(idx[1] - 1)] : glm::vec2(0.0f));
                    m.normals.push_back(idx[2] ? vn[static_cast<std::size_t>(idx[2] - 1)] : glm::vec3(0.0f));
                }
                poly.push_back(it->second);
            }
            if (poly.size() < 3) return fail("face with fewer than three corners");
            // Splits the face as a fan around its first corner: corners 0, 1, 2, 3 give (0, 1, 2)
            // and (0, 2, 3), so n corners make n - 2 triangles in the same winding.
            for (std::size_t k = 1; k + 1 < poly.size(); ++k) {
                m.triangles.push_back(poly[0]);
                m.triangles.push_back(poly[k]);
                m.triangles.push_back(poly[k + 1]);
            }
        }
        // Other statements (o, g, s, usemtl, mtllib) carry nothing a mesh asset keeps.
    }
    // An array that no line supplied holds only filler by now, so it is emptied. If even one
    // corner had the value, the array stays, filler included.
    if (!anyColour) m.colors.clear();
    if (!anyUv) m.uv.clear();
    if (!anyNormal) m.normals.clear();
    if (!engine::asset_payloads::ValidateMesh(m, error)) return std::nullopt;
    return m;
}

}  // namespace tools::bundler
