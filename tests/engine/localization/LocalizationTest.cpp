/*
 * Covers looking up translations by term and language, loading tables from JSON and CSV, and
 * labels that follow the current language. The fixture puts one source built from kTable into the
 * static LocalizationManager before each of its tests and clears it afterwards. Lookups go from
 * the manager to its sources and fall back when a cell is missing, while LanguageSource is also
 * tested alone, without the manager.
 */
#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/localization/Localize.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/SdfText.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Terms come in two shapes: an array with one cell per language index, or an object keyed by
// language code. Klingon is disabled but still owns index 3. "GameUI/Continue" has an empty
// Russian cell and no cells at all for the last two languages.
const char* kTable = R"json({
  "languages": [
    {"name": "English", "code": "en"},
    {"name": "Russian", "code": "ru"},
    {"name": "Portuguese (Brazil)", "code": "pt-BR"},
    {"name": "Klingon", "code": "tlh", "enabled": false}
  ],
  "terms": {
    "Languages": ["English", "Русский", "Português", "tlhIngan"],
    "Division/Division": {"en": "Division", "ru": "Дивизион"},
    "GameUI/Continue": ["Continue", ""]
  }
})json";

struct LocalizationTest : ::testing::Test {
    // The manager's state is static and would otherwise carry over from an earlier test.
    void SetUp() override {
        LocalizationManager::Reset();
        auto src = std::make_shared<LanguageSource>();
        ASSERT_TRUE(src->LoadJson(kTable));
        LocalizationManager::AddSource(src);
    }
    void TearDown() override { LocalizationManager::Reset(); }
};

}  // namespace

TEST_F(LocalizationTest, LanguagesCodesAndRegions) {
    EXPECT_EQ(LocalizationManager::GetAllLanguages(),
              (std::vector<std::string>{"English", "Russian", "Portuguese (Brazil)"}));
    EXPECT_EQ(LocalizationManager::GetAllLanguages(false).size(), 4u);
    // No language has been chosen yet, so the first one in the table counts as current.
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_TRUE(LocalizationManager::HasLanguage("Portuguese"));  // region dropped
    EXPECT_FALSE(LocalizationManager::HasLanguage("Portuguese", false));
    EXPECT_TRUE(LocalizationManager::HasLanguage("pt"));
    // The region is dropped on the asking side as well: "English (Canada)" finds plain "English".
    EXPECT_TRUE(LocalizationManager::HasLanguage("English (Canada)"));
    EXPECT_FALSE(LocalizationManager::HasLanguage("Klingon"));  // disabled
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguage("ru"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Russian");
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "ru");
    LogCapture log;
    // An unknown name is refused and logged, and the earlier choice stays in force.
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguage("Elvish"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Russian");
    EXPECT_TRUE(log.Contains(LogType::Error, "Elvish"));
}

TEST_F(LocalizationTest, FallbackWhenATermOrLanguageIsMissing) {
    LocalizationManager::SetCurrentLanguage("Russian");
    EXPECT_EQ(LocalizationManager::GetTranslation("Division/Division"), "Дивизион");
    // Empty cell and missing column fall back to the first language.
    EXPECT_EQ(LocalizationManager::GetTranslation("GameUI/Continue"), "Continue");
    EXPECT_EQ(LocalizationManager::GetTranslation("Division/Division", "pt-BR"), "Division");
    std::string out;
    // Unlike GetTranslation, this reports the empty Russian cell as a failure instead of falling
    // back to English.
    EXPECT_FALSE(LocalizationManager::TryGetTranslation("GameUI/Continue", out));
    LogCapture log;
    EXPECT_EQ(LocalizationManager::GetTranslation("Menu/Missing"), "Menu/Missing");
    EXPECT_EQ(LocalizationManager::GetTranslation("Menu/Missing"), "Menu/Missing");
    // Two lookups of the same missing term give one warning, so a label that asks repeatedly does
    // not flood the log. The key itself is returned as the text.
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    // Each language's own name, by language index (disabled ones count).
    EXPECT_EQ(LocalizationManager::GetTranslationByLanguageIndex("Languages", 2), "Português");
    EXPECT_EQ(LocalizationManager::GetTranslationByLanguageIndex("Languages", 3), "tlhIngan");
}

TEST(LanguageSource, CsvWithQuotesAndBadInput) {
    LanguageSource src;
    // The header gives a language as "Name [code]", and a leading $ marks it disabled. The last
    // row has a quoted cell with doubled quotes, a comma and a line break, followed by an empty
    // final cell that counts as no translation.
    ASSERT_TRUE(
        src.LoadCsv("Key,Type,English [en],French [fr],$Test [xx]\n"
                    "Menu/Play,Text,Play,Jouer,x\n"
                    "\"Menu/Quote\",Text,\"Say \"\"hi\"\", then\nleave\",Salut,\n"));
    ASSERT_EQ(src.languages().size(), 3u);
    EXPECT_EQ(src.languages()[1].code, "fr");
    EXPECT_FALSE(src.languages()[2].enabled);
    EXPECT_EQ(src.GetTranslation("Menu/Play", 1).value(), "Jouer");
    EXPECT_EQ(src.GetTranslation("Menu/Quote", 0).value(), "Say \"hi\", then\nleave");
    EXPECT_FALSE(src.GetTranslation("Menu/Quote", 2).has_value());

    LogCapture log;
    EXPECT_FALSE(src.LoadJson("{not json"));
    // Valid JSON, but without languages it is no usable table and fails like the malformed text
    // above. With the missing file below, that makes three errors.
    EXPECT_FALSE(src.LoadJson(R"({"terms":{}})"));
    EXPECT_EQ(src.languages().size(), 3u);  // a failed load keeps what was there
    EXPECT_FALSE(src.LoadFile("/nonexistent/table.json"));
    EXPECT_EQ(log.Count(LogType::Error), 3);
}

TEST_F(LocalizationTest, FileLoadAndLocalizedTextFollowsTheLanguage) {
    const std::filesystem::path dir = mx::test::FreshTestFolder("mx_loc_");
    {
        // The inner scope closes the stream, so the text is on disk before LoadFile reads it.
        std::ofstream f(dir / "extra.csv");
        f << "Key,English [en],Russian [ru]\nMenu/Play,Play,Играть\n";
    }
    ASSERT_TRUE(LocalizationManager::LoadFile((dir / "extra.csv").string()));
    std::filesystem::remove_all(dir);

    RuntimeSettings settings;
    settings.logToConsole = false;
    Runtime rt(settings);
    GameObject* go = GameObject::Create("label");
    auto* text = go->AddComponent<SdfText>();
    auto* loc = go->AddComponent<Localize>();
    // The text changes at once, here and on a language switch: no frame is run between the call
    // and the check.
    loc->SetTerm("Menu/Play");
    EXPECT_EQ(text->text(), "Play");
    LocalizationManager::SetCurrentLanguage("Russian");
    EXPECT_EQ(text->text(), "Играть");
    go->SetActive(false);  // disabled labels stop listening
    LocalizationManager::SetCurrentLanguage("English");
    EXPECT_EQ(text->text(), "Играть");
    // Enabling the label again makes it catch up with the switch to English it missed while
    // inactive.
    go->SetActive(true);
    EXPECT_EQ(text->text(), "Play");
}
