/*
 * Parses JSON or CSV language tables into a list of languages and a map from each term to its
 * texts, where a text's position is its language's index in the list. LoadFile reads the file and
 * hands its text to LoadCsv or LoadJson; both fill a temporary source through AddLanguage and
 * SetTranslation, then move it over this one once parsing has succeeded. Languages have to be
 * added before texts, because SetTranslation rejects an index that is not in the list yet. Lookups
 * go from GetLanguageIndex to GetTranslation.
 */
#include "engine/localization/LanguageSource.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::string Trim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}

// Folds case one byte at a time, so in the default C locale "EN" equals "en" but accented UTF-8
// letters have to match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// RFC 4180 rows: quoted cells may hold commas, doubled quotes and line breaks.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    // Set once the current line has had a character. It lets a last row without a line break be
    // kept, while a file ending in a line break gains no extra empty row.
    bool any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        any = true;
        if (quoted) {
            if (c == '"') {
                // A doubled quote inside a quoted cell stands for one quote: "say ""hi""" is read
                // as say "hi".
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else
                    quoted = false;
            } else {
                cell += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            continue;
        }
        if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
            continue;
        }
        // Dropped outside quotes so that CRLF files give the same cells as LF files; inside quotes
        // it is kept.
        if (c == '\r') continue;
        if (c == '\n') {
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            any = false;
            continue;
        }
        cell += c;
    }
    if (any || !cell.empty() || !row.empty()) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

// Cuts at the first bracket, so "Portuguese (Brazil)" gives "Portuguese". Without a bracket, only
// text with no space is cut at a dash or underscore: "pt-BR" gives "pt", while a name of several
// words keeps its dashes.
std::string LanguageSource::WithoutRegion(std::string_view s) {
    std::string t = Trim(s);
    size_t cut = t.find_first_of("([");
    if (cut != std::string::npos) return Trim(std::string_view(t).substr(0, cut));
    // Codes: "pt-BR", "zh_Hans".
    if (t.find(' ') == std::string::npos) {
        size_t dash = t.find_first_of("-_");
        if (dash != std::string::npos) return t.substr(0, dash);
    }
    return t;
}

void LanguageSource::Clear() {
    languages_.clear();
    terms_.clear();
}

// Names are compared exactly, case included; when the name exists, its code and enabled flag stay
// as they were.
int LanguageSource::AddLanguage(const std::string& name, const std::string& code, bool enabled) {
    for (size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i].name == name) return static_cast<int>(i);
    languages_.push_back(LanguageData{name, code, enabled});
    // Keeps one slot per language in every term; the new slot starts empty, which GetTranslation
    // reports as missing.
    for (auto& [term, texts] : terms_) texts.resize(languages_.size());
    return static_cast<int>(languages_.size() - 1);
}

bool LanguageSource::SetTranslation(const std::string& term, int languageIndex, const std::string& text) {
    if (languageIndex < 0 || languageIndex >= static_cast<int>(languages_.size()) || term.empty()) return false;
    auto& texts = terms_[term];
    texts.resize(languages_.size());
    texts[static_cast<size_t>(languageIndex)] = text;
    return true;
}

// Makes two passes, so an exact match wins over a region match listed earlier. With en-US and
// en-GB listed, "en-GB" returns 1 in the first pass; "en-CA" fails there, is cut to "en" and
// returns 0 in the second.
int LanguageSource::GetLanguageIndex(std::string_view nameOrCode, bool allowDiscardingRegion, bool skipDisabled) const {
    std::string wanted = Trim(nameOrCode);
    if (wanted.empty()) return -1;
    for (size_t i = 0; i < languages_.size(); ++i) {
        const LanguageData& l = languages_[i];
        if (skipDisabled && !l.enabled) continue;
        if (EqualsNoCase(l.name, wanted) || (!l.code.empty() && EqualsNoCase(l.code, wanted)))
            return static_cast<int>(i);
    }
    if (!allowDiscardingRegion) return -1;
    std::string base = WithoutRegion(wanted);
    for (size_t i = 0; i < languages_.size(); ++i) {
        const LanguageData& l = languages_[i];
        if (skipDisabled && !l.enabled) continue;
        if (EqualsNoCase(WithoutRegion(l.name), base) || (!l.code.empty() && EqualsNoCase(WithoutRegion(l.code), base)))
            return static_cast<int>(i);
    }
    return -1;
}

// The map keeps terms sorted by key, so the list is in that order and not in the file's.
std::vector<std::string> LanguageSource::GetTermsList() const {
    std::vector<std::string> out;
    out.reserve(terms_.size());
    for (const auto& [term, texts] : terms_) out.push_back(term);
    return out;
}

std::optional<std::string> LanguageSource::GetTranslation(const std::string& term, int languageIndex) const {
    auto it = terms_.find(term);
    if (it == terms_.end() || languageIndex < 0) return std::nullopt;
    if (languageIndex >= static_cast<int>(it->second.size())) return std::nullopt;
    const std::string& text = it->second[static_cast<size_t>(languageIndex)];
    if (text.empty()) return std::nullopt;
    return text;
}

bool LanguageSource::LoadJson(std::string_view text) {
    // With exceptions turned off, bad input comes back as a discarded value, which is tested next.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Debug::LogError("Localization: the language table is not valid JSON");
        return false;
    }
    // Filled separately so that an early return leaves the current table untouched.
    LanguageSource loaded;
    const auto langs = doc.find("languages");
    if (langs == doc.end() || !langs->is_array()) {
        Debug::LogError("Localization: the language table has no \"languages\" list");
        return false;
    }
    for (const auto& l : *langs) {
        if (l.is_string()) {
            loaded.AddLanguage(l.get<std::string>(), "", true);
        } else if (l.is_object() && l.contains("name") && l["name"].is_string()) {
            std::string code = l.contains("code") && l["code"].is_string() ? l["code"].get<std::string>() : "";
            // Off only for an explicit boolean false; a missing or non-boolean value leaves the
            // language enabled.
            bool enabled = !l.contains("enabled") || !l["enabled"].is_boolean() || l["enabled"].get<bool>();
            loaded.AddLanguage(l["name"].get<std::string>(), code, enabled);
        } else {
            Debug::LogWarning("Localization: skipped a language entry without a name");
        }
    }
    const auto terms = doc.find("terms");
    if (terms != doc.end() && terms->is_object()) {
        for (const auto& [term, value] : terms->items()) {
            if (value.is_array()) {
                // A short array leaves the remaining languages empty, and entries beyond the last
                // language are ignored.
                for (size_t i = 0; i < value.size() && i < loaded.languages_.size(); ++i)
                    if (value[i].is_string())
                        loaded.SetTranslation(term, static_cast<int>(i), value[i].get<std::string>());
            } else if (value.is_object()) {
                for (const auto& [lang, t] : value.items()) {
                    // Region matching is off, so a text keyed "en-CA" is not stored under "en".
                    int index = loaded.GetLanguageIndex(lang, false);
                    if (index < 0 || !t.is_string()) {
                        Debug::LogWarning("Localization: term \"" + term + "\" names an unknown language \"" + lang +
                                          "\"");
                        continue;
                    }
                    loaded.SetTranslation(term, index, t.get<std::string>());
                }
            }
        }
    }
    *this = std::move(loaded);
    return true;
}

bool LanguageSource::LoadCsv(std::string_view text) {
    auto rows = ParseCsv(text);
    if (rows.empty() || rows.front().empty()) {
        Debug::LogError("Localization: the language table is empty");
        return false;
    }
    LanguageSource loaded;
    const auto& header = rows.front();
    // Language index for each column; -1 marks one to skip, including column 0, which holds the
    // terms.
    std::vector<int> columnLanguage(header.size(), -1);
    for (size_t c = 1; c < header.size(); ++c) {
        std::string h = Trim(header[c]);
        if (h.empty() || EqualsNoCase(h, "Type") || EqualsNoCase(h, "Desc") || EqualsNoCase(h, "Description")) continue;
        std::string name = h, code;
        // For "$French [fr]", open is 8 and close is 11, so the code is the 2 characters from 9,
        // "fr", and the name is "$French", which then loses its '$' and is added disabled.
        size_t open = h.rfind('[');
        size_t close = h.rfind(']');
        if (open != std::string::npos && close != std::string::npos && close > open) {
            code = Trim(std::string_view(h).substr(open + 1, close - open - 1));
            name = Trim(std::string_view(h).substr(0, open));
        }
        bool enabled = true;
        if (!name.empty() && name[0] == '$') {
            enabled = false;
            name = name.substr(1);
        }
        columnLanguage[c] = loaded.AddLanguage(name, code, enabled);
    }
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.empty()) continue;
        std::string term = Trim(row[0]);
        if (term.empty()) continue;
        // Texts keep their surrounding spaces, unlike headers and terms; a short row leaves its
        // last languages empty.
        for (size_t c = 1; c < row.size() && c < columnLanguage.size(); ++c)
            if (columnLanguage[c] >= 0) loaded.SetTranslation(term, columnLanguage[c], row[c]);
    }
    *this = std::move(loaded);
    return true;
}

bool LanguageSource::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Localization: cannot read the language table " + path);
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The length test comes first because subtracting 4 from a shorter size would wrap around. Any
    // extension other than .csv, in upper or lower case, is read as JSON.
    if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".csv") == 0) return LoadCsv(text);
    return LoadJson(text);
}

}  // namespace engine
