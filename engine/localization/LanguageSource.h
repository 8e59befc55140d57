#pragma once

#include "engine/localization/LanguageData.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A table of terms and their translations, one column per language. Loaded from a data file
// (JSON or CSV); loading never throws: a bad file logs an error and leaves the source as it was.
//
// JSON: {"languages":[{"name":"English","code":"en","enabled":true},...],
//        "terms":{"Menu/Play":["Play","Jouer"], "Menu/Quit":{"en":"Quit","fr":"Quitter"}}}
//   (a term is either an array in language order or an object keyed by code or name)
// CSV:  Key,English [en],French [fr]      (first row; columns named "Type" or "Desc" are skipped;
//                                          a language name starting with '$' is disabled)
//       Menu/Play,Play,Jouer
class LanguageSource {
public:
    bool LoadJson(std::string_view text);
    bool LoadCsv(std::string_view text);
    // Picks the format by extension (.json or .csv); false when the file cannot be read.
    bool LoadFile(const std::string& path);

    void Clear();

    // Adds a language (or returns the existing index of one with the same name).
    int AddLanguage(const std::string& name, const std::string& code, bool enabled = true);
    // Sets one translation, adding the term when needed; false for a bad language index.
    bool SetTranslation(const std::string& term, int languageIndex, const std::string& text);

    const std::vector<LanguageData>& languages() const { return languages_; }
    // Index of a language by name or code; with allowDiscardingRegion, "English (Canada)"
    // and "en-CA" also match "English"/"en" (and the other way round). -1 when absent.
    int GetLanguageIndex(std::string_view nameOrCode, bool allowDiscardingRegion = true,
                         bool skipDisabled = false) const;

    bool HasTerm(const std::string& term) const { return terms_.count(term) != 0; }
    std::vector<std::string> GetTermsList() const;
    // The translation of a term in one language; empty optional when the term or that
    // language's entry is missing (an empty cell counts as missing).
    std::optional<std::string> GetTranslation(const std::string& term, int languageIndex) const;

    static std::string WithoutRegion(std::string_view nameOrCode);

private:
    std::vector<LanguageData> languages_;
    std::map<std::string, std::vector<std::string>> terms_;
};

}  // namespace engine
