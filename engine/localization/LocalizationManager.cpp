/*
 * Keeps the application's localization state in one State object and answers calls from it.
 * Resolve turns a name or code into the language name a table uses, and Lookup then fetches texts
 * by that name, source by source. Languages are kept by name because an index means something only
 * within its own source. Sources have to be added before a language can be set, since
 * SetCurrentLanguage rejects names that no source knows.
 */
#include "engine/localization/LocalizationManager.h"

#include "engine/core/Debug.h"

#include <set>

namespace engine {
namespace {

// An empty current or fallback means none was chosen, and a default is worked out at each call.
// The warned set holds the terms already logged as missing.
struct State {
    std::vector<std::shared_ptr<LanguageSource>> sources;
    std::string current;
    std::string fallback;
    Event<> onLocalize;
    std::set<std::string> warned;
};

// Created on first use, so it is ready even when called during another file's static
// initialization.
State& S() {
    static State s;
    return s;
}

// Name of the language (from the first source that has it), or empty.
std::string Resolve(std::string_view language, bool allowRegion, bool skipDisabled) {
    // Each source tries its exact and region matches before the next is asked, so a region match
    // in an earlier source beats an exact one in a later source.
    for (const auto& src : S().sources) {
        int i = src->GetLanguageIndex(language, allowRegion, skipDisabled);
        if (i >= 0) return src->languages()[static_cast<size_t>(i)].name;
    }
    return {};
}

std::string FirstLanguage(bool skipDisabled) {
    for (const auto& src : S().sources)
        for (const auto& l : src->languages())
            if (!skipDisabled || l.enabled) return l.name;
    return {};
}

std::optional<std::string> Lookup(const std::string& term, const std::string& languageName) {
    if (languageName.empty()) return std::nullopt;
    for (const auto& src : S().sources) {
        int i = src->GetLanguageIndex(languageName, false, false);
        if (i < 0) continue;
        // An empty or missing text doesn't end the search: a later source with the same language
        // can fill the gap.
        if (auto t = src->GetTranslation(term, i)) return t;
    }
    return std::nullopt;
}

}  // namespace

void LocalizationManager::AddSource(std::shared_ptr<LanguageSource> source) {
    if (!source) return;
    S().sources.push_back(std::move(source));
}

bool LocalizationManager::LoadFile(const std::string& path) {
    auto src = std::make_shared<LanguageSource>();
    if (!src->LoadFile(path)) return false;
    AddSource(src);
    return true;
}

const std::vector<std::shared_ptr<LanguageSource>>& LocalizationManager::Sources() {
    return S().sources;
}

void LocalizationManager::Reset() {
    S() = State{};
}

std::string LocalizationManager::CurrentLanguage() {
    if (S().current.empty()) return FirstLanguage(true);
    return S().current;
}

bool LocalizationManager::SetCurrentLanguage(std::string_view language) {
    std::string name = Resolve(language, true, false);
    if (name.empty()) {
        Debug::LogError("Localization: no language \"" + std::string(language) + "\"");
        return false;
    }
    // Compared before the assignment, and with the effective language: choosing "en" while English
    // is already the default stores it but raises no event.
    bool changed = name != CurrentLanguage();
    // Stored before the event because listeners read the current language through GetTranslation.
    S().current = name;
    if (changed) {
        try {
            S().onLocalize.Invoke();
        } catch (const std::exception& e) {
            Debug::LogException(e, "language change listener");
        }
    }
    return true;
}

std::string LocalizationManager::CurrentLanguageCode() {
    std::string name = CurrentLanguage();
    for (const auto& src : S().sources) {
        int i = src->GetLanguageIndex(name, false, false);
        if (i >= 0) return src->languages()[static_cast<size_t>(i)].code;
    }
    return {};
}

std::string LocalizationManager::FallbackLanguage() {
    return S().fallback.empty() ? FirstLanguage(false) : S().fallback;
}

// An unknown or empty language clears the setting, so FallbackLanguage goes back to the first
// language, disabled or not; only the unknown one is logged.
void LocalizationManager::set_FallbackLanguage(std::string_view language) {
    std::string name = Resolve(language, true, false);
    if (name.empty() && !language.empty())
        Debug::LogWarning("Localization: unknown fallback language \"" + std::string(language) + "\"");
    S().fallback = name;
}

std::vector<std::string> LocalizationManager::GetAllLanguages(bool skipDisabled) {
    std::vector<std::string> out;
    // Keeps the first appearance of each name: one source with English and French and another with
    // French and German give English, French, German.
    std::set<std::string> seen;
    for (const auto& src : S().sources)
        for (const auto& l : src->languages())
            if ((!skipDisabled || l.enabled) && seen.insert(l.name).second) out.push_back(l.name);
    return out;
}

std::vector<std::string> LocalizationManager::GetAllLanguagesCode(bool skipDisabled) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const auto& src : S().sources)
        for (const auto& l : src->languages())
            if ((!skipDisabled || l.enabled) && !l.code.empty() && seen.insert(l.code).second) out.push_back(l.code);
    return out;
}

// Disabled languages are skipped by default here but accepted by SetCurrentLanguage, so false
// doesn't mean that switching would fail.
bool LocalizationManager::HasLanguage(std::string_view language, bool allowDiscardingRegion, bool skipDisabled) {
    return !Resolve(language, allowDiscardingRegion, skipDisabled).empty();
}

std::string LocalizationManager::GetLanguageName(std::string_view language, bool allowDiscardingRegion) {
    return Resolve(language, allowDiscardingRegion, false);
}

bool LocalizationManager::TryGetTranslation(const std::string& term, std::string& out, std::string_view language) {
    std::string name = language.empty() ? CurrentLanguage() : Resolve(language, true, false);
    auto t = Lookup(term, name);
    if (!t) return false;
    out = *t;
    return true;
}

std::string LocalizationManager::GetTranslation(const std::string& term, std::string_view language) {
    // An unknown language resolves to an empty name, for which Lookup finds nothing, so the
    // fallback is tried next.
    std::string name = language.empty() ? CurrentLanguage() : Resolve(language, true, false);
    if (auto t = Lookup(term, name)) return *t;
    if (auto t = Lookup(term, FallbackLanguage())) return *t;
    if (S().warned.insert(term).second) Debug::LogWarning("Localization: no text for term \"" + term + "\"");
    return term;
}

std::string LocalizationManager::GetTranslation(const std::string& term) {
    return GetTranslation(term, {});
}

std::string LocalizationManager::GetTranslationByLanguageIndex(const std::string& term, int index) {
    auto all = GetAllLanguages(false);
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Debug::LogError("Localization: language index " + std::to_string(index) + " is out of range");
        return term;
    }
    return GetTranslation(term, all[static_cast<size_t>(index)]);
}

Event<>& LocalizationManager::OnLocalizeEvent() {
    return S().onLocalize;
}

}  // namespace engine
