/*
 * Runs the two localization components on real scene objects: one keeps a text in the selected
 * language, the other steps through the enabled languages when its button is pressed. The fixture
 * prepares a one-key table in three languages and resets both controllers before a test body
 * creates any object. Language changes then travel from the controller, or from a button press, to
 * the components and are checked on the text and on the controller.
 */
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/Localizator/LanguageChangerButton.h"
#include "kit/Localizator/LanguageController.h"
#include "kit/Localizator/LocalizationController.h"
#include "kit/Localizator/TextUILocalizator.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using OvLocalization::LanguageController;
using OvLocalization::SystemLanguage;

class LocalizatorFixture : public ::testing::Test {
protected:
    // The order [10, 30, 15] matters: it gives English index 0, Russian 1 and German 2, which the
    // button test relies on. The British locale and default 10 both lead to English as the
    // starting language. Unload and Reset follow the files and the root, so nothing cached from an
    // earlier test is used.
    LocalizatorFixture() {
        const auto folder = dir.Path() / "OvLocalization";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "langs.csv") << ",English,Russian,German\ntxt_play,Play,Играть,Spielen\n";
        std::ofstream(folder / "languageSelected.txt") << "10";
        std::ofstream(folder / "languagesEnabled.json") << R"({"langs": [10, 30, 15]})";
        Engine::Resources::SetRoot(dir.Path());
        ::setenv("LC_ALL", "en_GB.UTF-8", 1);
        OvLocalization::LocalizationController::Unload();
        LanguageController::Reset();
    }

    Engine::Text& MakeText(const char* key, Engine::Transform* parent = nullptr) {
        Engine::GameObject& o = engine.Scene().CreateObject("Label", parent);
        auto& text = o.AddComponent<Engine::Text>();
        text.SetText("unset");
        o.AddComponent<OvLocalization::TextUILocalizator>().SetKey(key);
        return text;
    }

    Testing::EngineHarness engine;
    Testing::KitState kit;
    Testing::TempDir dir;
};

TEST_F(LocalizatorFixture, TextFollowsEveryLanguageChange) {
    // The key is set after the component was made, as a builder wires it; the first enabling
    // after that translates.
    Engine::GameObject& o = engine.Scene().CreateObject("Label");
    // While the object is inactive, adding the component doesn't enable it, so no translation is
    // tried before SetKey has given it a key.
    o.SetActive(false);
    auto& text = o.AddComponent<Engine::Text>();
    o.AddComponent<OvLocalization::TextUILocalizator>().SetKey("txt_play");
    o.SetActive(true);
    EXPECT_EQ(text.GetText(), "Play");
    LanguageController::ChangeLanguage(SystemLanguage::Russian);
    EXPECT_EQ(text.GetText(), "Играть");
    // Belarusian is not enabled and falls back to Russian, so the change is raised but the text
    // must stay as it is.
    LanguageController::ChangeLanguage(SystemLanguage::Belarusian);
    EXPECT_EQ(text.GetText(), "Играть");
}

TEST_F(LocalizatorFixture, AnUnknownKeyIsReportedWithThePathAndKeepsTheText) {
    Engine::GameObject& root = engine.Scene().CreateObject("Canvas");
    Engine::GameObject& panel = engine.Scene().CreateObject("Panel", &root.transform());
    // Capturing starts before the label is made, so the report is caught whichever step of the
    // wiring raises it.
    Testing::LogCapture log;
    Engine::GameObject& o = engine.Scene().CreateObject("Label", &panel.transform());
    o.SetActive(false);
    auto& text = o.AddComponent<Engine::Text>();
    // A recognisable text, to show that a failed look-up leaves the old content in place and does
    // not blank it.
    text.SetText("kept");
    o.AddComponent<OvLocalization::TextUILocalizator>().SetKey("txt_nowhere");
    o.SetActive(true);
    EXPECT_EQ(text.GetText(), "kept");
    // The path runs from the root object down to the label and is joined with slashes, so the
    // faulty label can be found in a scene with many of the same name.
    EXPECT_TRUE(log.Contains("###[Localizator]: No translation for key txt_nowhere at path: Canvas/Panel/Label"))
        << log.All();
}

TEST_F(LocalizatorFixture, ButtonWithTheThirdLanguageSelectedMovesToTheFirst) {
    // Selected before the component is made, because the index is read from the current language
    // right after creation: German is the third entry, index 2.
    LanguageController::ChangeLanguage(SystemLanguage::German);
    Engine::GameObject& o = engine.Scene().CreateObject("LanguageButton");
    auto& button = o.AddComponent<Engine::Button>();
    auto& changer = o.AddComponent<OvLocalization::LanguageChangerButton>();
    EXPECT_EQ(changer.CurIndex(), 2);
    // From the last index the step wraps round, 2 to 0 (English). The next press goes from 0 to 1,
    // which is Russian.
    button.Press();
    EXPECT_EQ(changer.CurIndex(), 0);
    EXPECT_EQ(LanguageController::languageSelected(), SystemLanguage::English);
    button.Press();
    EXPECT_EQ(LanguageController::languageSelected(), SystemLanguage::Russian);
}

}  // namespace
