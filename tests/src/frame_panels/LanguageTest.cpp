/*
 * Checks the language list, the stored choice and the labels that follow it. A choice made through
 * a toggle or GameLanguage::Choose changes the current language of the LocalizationManager and is
 * stored in the preferences, from which ApplyStored brings it back. The manager is shared by the
 * whole process, so each test adds its own texts and TearDown clears them. The tests at the end
 * use the shipped texts and are built only when their folder is defined.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/root/GameRoot.h"
#include "engine/bundles/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/localization/Localize.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UiTestDriver.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/panels/GameLanguage.h"
#include "src/frame/panels/ILanguageFlags.h"
#include "src/frame/popups/ISocialScreens.h"
#include "src/frame/settings/IAudioSettings.h"
#include "src/frame/settings/ISettingsProfile.h"
#include "src/frame/panels/LanguagePanel.h"
#include "src/frame/panels/PanelsInstall.h"
#include "src/frame/settings/SettingsInstall.h"
#include "src/frame/ui/PopupDictioary.h"
#include "src/frame/ui/StandardPopupTemplates.h"
#include "src/frame/ui/TwinablePopup.h"
#include "tests/support/CanvasFixture.h"

namespace mx::test {
namespace {

using engine::LocalizationManager;

class LanguageTest : public CanvasFixture {
protected:
    // The popup's neighbours are not part of these tests: none of them is there.
    void SetUp() override {
        // The base comes first; the empty pointers are then registered in place of the services,
        // so that the panels have to work without them.
        CanvasFixture::SetUp();
        AllServices& c = AllServices::Container();
        c.RegisterSingle<ILanguageFlags>(std::shared_ptr<ILanguageFlags>());
        c.RegisterSingle<IAudioSettings>(std::shared_ptr<IAudioSettings>());
        c.RegisterSingle<ISettingsProfile>(std::shared_ptr<ISettingsProfile>());
        c.RegisterSingle<ISocialScreens>(std::shared_ptr<ISocialScreens>());
    }
    void TearDown() override {
        // The root and the language state outlive a test unless cleared, and texts left behind
        // would add languages to the next test's list.
        root::GameRoot::Release();
        LocalizationManager::Reset();
        CanvasFixture::TearDown();
    }

    // Five languages, each naming itself under "Languages", and one greeting.
    static void FiveLanguages() {
        auto source = std::make_shared<engine::LanguageSource>();
        const std::vector<std::pair<std::string, std::string>> languages = {
            {"English", "en"}, {"Russian", "ru"}, {"German", "de"}, {"French", "fr"}, {"Spanish", "es"}};
        const std::vector<std::string> own = {"English", "Русский", "Deutsch", "Français", "Español"};
        const std::vector<std::string> hello = {"Hello", "Привет", "Hallo", "Bonjour", "Hola"};
        for (std::size_t i = 0; i < languages.size(); ++i) {
            // The index returned for the language is the one its translations are filed under.
            // English is added first, which makes it the fallback the tests expect.
            const int index = source->AddLanguage(languages[i].first, languages[i].second);
            source->SetTranslation("Languages", index, own[i]);
            source->SetTranslation("Greeting", index, hello[i]);
        }
        LocalizationManager::AddSource(source);
    }

    // The language list in a 600 x 400 place at the screen centre; it builds its toggles at start.
    LanguagePanel* List() {
        engine::RectTransform* place = Box("Languages", {600, 400});
        PanelsInstall::AddLanguageList(place);
        // The toggles do not exist until this frame has run, so a test must set the current
        // language before calling List().
        runtime_->Step();
        return place->GetComponent<LanguagePanel>();
    }
    static std::vector<bool> OnStates(const LanguagePanel& list) {
        std::vector<bool> on;
        // One value for each toggle in list order, so a single comparison also shows that no
        // second toggle is on.
        for (const auto& toggle : list.toggles) on.push_back(toggle->_toggle->isOn());
        return on;
    }
};

TEST_F(LanguageTest, TheListHasOneToggleALanguageWithTheCurrentOneOn) {
    FiveLanguages();
    LocalizationManager::SetCurrentLanguage("German");
    LanguagePanel* list = List();
    ASSERT_EQ(list->toggles.size(), 5u);
    EXPECT_EQ(OnStates(*list), (std::vector<bool>{false, false, true, false, false}));
    // The list grows to its content: five toggles at 50 units make 250 in place of the 400 it was
    // given, while the width stays as it was.
    EXPECT_FLOAT_EQ(list->GetComponent<engine::RectTransform>()->sizeDelta().y, 250.0f);
    EXPECT_FLOAT_EQ(list->GetComponent<engine::RectTransform>()->sizeDelta().x, 600.0f);
    EXPECT_EQ(list->toggles[1]->_langText->text(), "Русский");  // each language in its own words
    // Building the list switches a toggle on, which must not count as a new choice.
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "German");
}

TEST_F(LanguageTest, ChoosingALanguageChangesTheShownTextsAndIsStoredForTheNextStart) {
    FiveLanguages();
    // Placed well above the list, which is 400 high at the centre, so the label does not lie under
    // the tap.
    auto* greeting = Box("Greeting", {300, 60}, nullptr, {0, 700})->gameObject()->AddComponent<engine::SdfText>();
    greeting->gameObject()->AddComponent<engine::Localize>()->SetTerm("Greeting");
    LanguagePanel* list = List();
    EXPECT_EQ(greeting->text(), "Hello");

    // A real tap on the French toggle, so the whole path from the pointer to the stored choice is
    // covered.
    ASSERT_TRUE(engine::UiTestDriver::Tap(list->toggles[3]->_toggle.Get()));
    EXPECT_EQ(OnStates(*list), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(greeting->text(), "Bonjour");
    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::CurrentLanguage), "French");

    // Setting the language on the manager leaves the stored choice alone, which is why ApplyStored
    // can still find French.
    LocalizationManager::SetCurrentLanguage("English");  // a new run starts in the first language
    GameLanguage::ApplyStored();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "French");
    // An unknown name is refused, and the language in use stays.
    EXPECT_FALSE(GameLanguage::Choose("Klingon"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "French");
}

TEST_F(LanguageTest, AStoredLanguageTheTextsLackFallsBackToTheFirstListed) {
    FiveLanguages();
    // Written straight to the preferences, because Choose would refuse a language that the texts
    // lack.
    PrefsHelper::SetString(PrefsKeys::CurrentLanguage, "Italian");
    GameLanguage::ApplyStored();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");

    // A current language outside the list (set past the list's own choice) still leaves one toggle on.
    auto extra = std::make_shared<engine::LanguageSource>();
    // The manager now knows Italian and accepts it as the current language, yet the list still has
    // five toggles and none for it.
    extra->AddLanguage("Italian", "it", false);  // offered by no toggle
    LocalizationManager::AddSource(extra);
    LocalizationManager::SetCurrentLanguage("Italian");
    LanguagePanel* list = List();
    // With no toggle to match, the first one is switched on, and here that does act as a choice:
    // English becomes current and is stored over Italian.
    EXPECT_EQ(OnStates(*list), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::CurrentLanguage), "English");
}

TEST_F(LanguageTest, WithoutItsTermsInTheTextsASettingsLabelKeepsItsEnglish) {
    FiveLanguages();  // texts without the settings' terms
    // The language list is handed to the settings popup as a builder function and placed when the
    // template is made.
    SettingsInstall::RegisterTemplate(PanelsInstall::AddLanguageList);
    engine::GameObject* popup = engine::Object::Instantiate(
        *engine::Template::Find(PopupDictioary::TemplateName(PopupType::Settings)), canvas_->transform());
    runtime_->Step();
    engine::GameObject* title = engine::GameObject::Find("QualityTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::SdfText>()->text(), "GRAPHICS");
    // A label whose term has no translation gets no Localize component at all, so nothing can
    // later replace its written text. The search below includes hidden children, which extends the
    // check to the other tabs.
    EXPECT_EQ(title->GetComponent<engine::Localize>(), nullptr);
    EXPECT_TRUE(popup->GetComponentsInChildren<engine::Localize>(true).empty());
}

#ifdef MX_TEST_SHIPPED_DATA_DIR
// The shipped texts: six languages, each term in each, and the settings popup shown wholly in the chosen one.
TEST_F(LanguageTest, TheSettingsPopupSpeaksEachShippedLanguage) {
    // The folder must be set before Start, which reads the texts from it.
    engine::Resources::set_rootFolder(std::string(MX_TEST_SHIPPED_DATA_DIR) + "/Resources");
    GameLanguage::Start();
    const std::vector<std::string> languages = LocalizationManager::GetAllLanguages();
    // The order matters as well as the names, since the toggles below are matched to this list by
    // index.
    EXPECT_EQ(languages, (std::vector<std::string>{"English", "Russian", "German", "French", "Spanish", "Portuguese"}));
    for (const std::string& term : LocalizationManager::Sources().front()->GetTermsList()) {
        for (const std::string& language : languages) {
            std::string text;
            EXPECT_TRUE(LocalizationManager::TryGetTranslation(term, text, language)) << term << " in " << language;
        }
    }

    SettingsInstall::RegisterTemplate(PanelsInstall::AddLanguageList);
    engine::GameObject* popup = engine::Object::Instantiate(
        *engine::Template::Find(PopupDictioary::TemplateName(PopupType::Settings)), canvas_->transform());
    runtime_->Step();
    // The search includes inactive children, so the list is found even on a hidden tab.
    LanguagePanel* list = popup->GetComponentInChildren<LanguagePanel>(true);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->toggles.size(), languages.size());
    for (std::size_t i = 0; i < languages.size(); ++i) {
        // Switching a toggle on from code counts as a choice, just as a tap does.
        list->toggles[i]->SetOn(true);
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), languages[i]);
        // The shown labels follow at once; a hidden tab's follow when it shows.
        for (engine::Localize* label : popup->GetComponentsInChildren<engine::Localize>(false)) {
            std::string expected;
            // The expected text is looked up from the label's own term, so a new label in the
            // popup is covered without a change here.
            ASSERT_TRUE(LocalizationManager::TryGetTranslation(label->Term(), expected, languages[i])) << label->Term();
            EXPECT_EQ(label->GetComponent<engine::SdfText>()->text(), expected) << label->Term();
        }
    }
    // The last toggle switched on was the sixth, and its choice is the one left in the store.
    EXPECT_EQ(GameLanguage::Stored(), "Portuguese");
}

TEST_F(LanguageTest, TheYesNoPopupsSpeakTheChosenLanguage) {
    engine::Resources::set_rootFolder(std::string(MX_TEST_SHIPPED_DATA_DIR) + "/Resources");
    GameLanguage::Start();
    StandardPopupTemplates::RegisterAll();
    for (TwinablePopup id : {TwinablePopup::StartTutorialOffer, TwinablePopup::SeverDisconnect}) {
        engine::GameObject* popup = engine::Object::Instantiate(
            *engine::Template::Find(PopupDictioary::TemplateName(id)), canvas_->transform());
        // Chosen after the popup was created, so its labels have to follow a change while they
        // exist and not merely start in the right language.
        ASSERT_TRUE(GameLanguage::Choose("Russian"));
        std::vector<engine::Localize*> labels = popup->GetComponentsInChildren<engine::Localize>(true);
        // The count also keeps the loop below from passing on an empty list.
        EXPECT_EQ(labels.size(), 4u) << ToString(id);  // title, message, yes, no
        for (engine::Localize* label : labels) {
            std::string russian;
            ASSERT_TRUE(LocalizationManager::TryGetTranslation(label->Term(), russian, "Russian")) << label->Term();
            EXPECT_EQ(label->GetComponent<engine::TextGraphic>()->text(), russian);
        }
        // Back to English, so that for the next popup the choice of Russian is a real change
        // again.
        GameLanguage::Choose("English");
        engine::Object::DestroyImmediate(popup);
    }
}
#endif

}  // namespace
}  // namespace mx::test
