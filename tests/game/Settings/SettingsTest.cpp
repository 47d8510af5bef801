/*
 * Checks the settings assets in several ways: the values shipped with the game, temporary JSON
 * files whose values differ from the code defaults, objects filled by hand, and damaged JSON
 * texts. The damaged texts go through Loaded, which parses into a default object and then runs
 * OnAfterDeserialize, while ErrorLines counts the errors logged on the way. Assets fetched by
 * name, such as the active skin id, are shared objects, so a test sets the id right before it asks
 * a question that depends on it. The last test starts the game to compare the built-in variants
 * with its registered scenes.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Asset.h"
#include "engine/json/Json.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scripts/Settings/AdvertisementSettings.h"
#include "game/Scripts/Settings/ColorsSettings.h"
#include "game/Scripts/Settings/PointerSettings.h"
#include "game/Scripts/Settings/ShopSettings.h"
#include "game/Scripts/Settings/SkinSettings.h"
#include "tests/game/support/GameHarness.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

using Ricolith::GameAssets;

TEST(GameAssets, SettingsComeFromTheShippedAssetFiles) {
    // The shipped values that differ from the code defaults.
    const GameAssets& a = GameAssets::Get();
    EXPECT_EQ(a.skinSettings->SkinDefaultValue(), 1);
    // An ASSERT, because the next line reads index 1 and must not run on a shorter list.
    ASSERT_EQ(a.skinSettings->SkinDescriptions().size(), 2u);
    EXPECT_EQ(a.skinSettings->SkinDescriptions()[1].sceneName, "GameplayNewFeature");
    EXPECT_EQ(a.advertisementSettings->DefaultRewardVideoExtraBallCount(), 3);
    EXPECT_TRUE(a.colorsSettings->UseBackgroundColorGradient());
    EXPECT_EQ(a.shopSettings->GetDefaultSkinName(), "ball_default");
    EXPECT_EQ(a.shopSettings->BallSkinVisuals().size(), 12u);
    // Compares addresses: a second call must hand back the same object, not an equal copy.
    EXPECT_EQ(&GameAssets::Get(), &a) << "made once";
    // The event held by the assets and the one found by name must be one object. Otherwise a
    // listener added through one would miss what is raised through the other.
    EXPECT_EQ(a.newGameSessionRequested, &Engine::Assets::Get<Ricolith::GameEvent>("newGameSessionRequested"));
}

// Every field of every settings asset is read from its file: the files hold values that differ
// from each code default.
TEST(GameAssets, EverySettingsFieldIsReadFromItsFile) {
    // Locals are destroyed in reverse order, so the resource root goes away before the directory
    // it was given.
    Testing::TempDir dir;
    const Testing::ResourceRoot root(dir.Path());
    std::filesystem::create_directories(dir.Path() / "Settings");
    const auto write = [&](const char* name, const char* json) {
        // The stream is a temporary that closes at the end of this statement, so the text is
        // complete on disk before a load reads it.
        std::ofstream(dir.Path() / "Settings" / (std::string(name) + ".json")) << json;
    };
    write("PointerSettings", R"({"_forceUseLocalMaxAimingAngle": true, "_remoteMaxAimAngleKey": "aim_key",
        "_defaultMaxAimingAngle": 60.5, "_forceUseLocalTrajectoryLineCount": true,
        "_remoteTrajectoryLineCountKey": "lines_key", "_defaultTrajectoryLineCount": 3,
        "_useExponentialBallSpeed": false, "_speedIncreasePercentagePerSecond": 12.0})");
    write("SkinSettings", R"({"_forceUseLocalSaveProgressOnMainMenu": true,
        "_useSavedProgressOnBackToMainMenuDefaultValue": false, "_useSavedProgressOnBackToMainMenuKey": "progress_key",
        "_remoteSkinKey": "skin_key", "_skinDefaultValue": 4, "_useForcedSkin": false,
        "_skinDescriptions": [{"id": 4, "sceneName": "SceneFour", "newFeatureScene": true}]})");
    write("AdvertisementSettings", R"({"_rewardVideoExtraBallKey": "balls_key", "_defaultRewardVideoExtraBallCount": 6})");
    write("ColorsSettings", R"({"_blocksColorGradient": {"mode": "Fixed", "colorKeys": [{"color": "#FF0000", "time": 1.0}]},
        "_useBackgroundColorGradient": true, "_backgroundColorPerLevel": 5,
        "_backgroundColorGradient": {"mode": "Fixed", "colorKeys": [{"color": "#00FF00", "time": 1.0}]}})");
    write("ShopSettings", R"({"_defaultSkinCost": 350, "_ballSkinNames": ["a", "b"], "_ballSkinColors": ["", "#112233"]})");

    using Engine::Assets;
    // The first argument is a name used for this test's copy. The second is the path below the
    // resource root, without the .json ending that write adds.
    const auto& pointer = Assets::LoadJson<Ricolith::PointerSettings>("testPointer", "Settings/PointerSettings");
    EXPECT_TRUE(pointer._forceUseLocalMaxAimingAngle);
    EXPECT_EQ(pointer.RemoteMaxAimAngleKey(), "aim_key");
    EXPECT_FLOAT_EQ(pointer.DefaultMaxAimingAngle(), 60.5f);
    EXPECT_TRUE(pointer._forceUseLocalTrajectoryLineCount);
    EXPECT_EQ(pointer.RemoteTrajectoryLineCountKey(), "lines_key");
    EXPECT_EQ(pointer.DefaultTrajectoryLineCount(), 3);
    EXPECT_FALSE(pointer.UseExponentialBallSpeed());
    // The file holds a percentage and the getter answers a fraction: 12.0 becomes 0.12.
    EXPECT_FLOAT_EQ(pointer.SpeedIncreasePercentagePerSecond(), 0.12f);

    const auto& skin = Assets::LoadJson<Ricolith::SkinSettings>("testSkin", "Settings/SkinSettings");
    EXPECT_TRUE(skin._forceUseLocalSaveProgressOnMainMenu);
    EXPECT_FALSE(skin.UseSavedProgressOnBackToMainMenu());
    EXPECT_EQ(skin.UseSavedProgressOnBackToMainMenuKey(), "progress_key");
    EXPECT_EQ(skin.RemoteSkinKey(), "skin_key");
    EXPECT_EQ(skin.SkinDefaultValue(), 4);
    EXPECT_FALSE(skin._useForcedSkin);
    ASSERT_EQ(skin.SkinDescriptions().size(), 1u);
    EXPECT_EQ(skin.SkinDescriptions()[0].id, 4);
    EXPECT_EQ(skin.SkinDescriptions()[0].sceneName, "SceneFour");
    EXPECT_TRUE(skin.SkinDescriptions()[0].newFeatureScene);

    const auto& ads = Assets::LoadJson<Ricolith::AdvertisementSettings>("testAds", "Settings/AdvertisementSettings");
    EXPECT_EQ(ads.RewardVideoExtraBallKey(), "balls_key");
    EXPECT_EQ(ads.DefaultRewardVideoExtraBallCount(), 6);

    // The two gradients have one fixed key each, red for the blocks and green for the background.
    // The green channel at 0.5 is therefore 0 for one and 1 for the other, which would expose a
    // swap of the two fields.
    const auto& colors = Assets::LoadJson<Ricolith::ColorsSettings>("testColors", "Settings/ColorsSettings");
    EXPECT_EQ(colors.BlocksColorGradient().Mode(), Engine::GradientMode::Fixed);
    EXPECT_FLOAT_EQ(colors.BlocksColorGradient().Evaluate(0.5f).g, 0.0f);
    EXPECT_TRUE(colors.UseBackgroundColorGradient());
    EXPECT_EQ(colors.BackgroundColorPerLevel(), 5);
    EXPECT_FLOAT_EQ(colors.BackgroundColorGradient().Evaluate(0.5f).g, 1.0f);

    const auto& shop = Assets::LoadJson<Ricolith::ShopSettings>("testShop", "Settings/ShopSettings");
    EXPECT_EQ(shop._defaultSkinCost, 350);
    // Index 0 costs the base price itself, here the 350 from the file.
    EXPECT_EQ(shop.GetSkinCost(0), 350);
    EXPECT_EQ(shop._ballSkinNames, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(shop._ballSkinColors, (std::vector<std::string>{"", "#112233"}));
}

TEST(SkinSettings, AnswersTheVariantByTheActiveId) {
    // The settings look at activeSkinId when asked, so changing the variable is enough to change
    // the answer, with no reload between the steps.
    const GameAssets& a = GameAssets::Get();
    a.activeSkinId->Value(1);
    EXPECT_TRUE(a.skinSettings->ShouldLoadNewFeature());
    a.activeSkinId->Value(0);
    EXPECT_FALSE(a.skinSettings->ShouldLoadNewFeature());
    a.activeSkinId->Value(42);
    EXPECT_FALSE(a.skinSettings->ShouldLoadNewFeature()) << "an unknown id is not the new feature";
    // For an id without a description SceneFor falls back to the first entry instead of null, so
    // 42 still leads to a scene that can be loaded.
    EXPECT_EQ(a.skinSettings->SceneFor(42)->sceneName, "GameplayLegacy") << "the first description's scene";
}

TEST(SkinSettings, TwoFlaggedDescriptionsAreReportedOnceAndTheActiveIdDecides) {
    // Built by hand, without JSON: the id variable is connected directly, and the descriptions are
    // given as id, scene name and new-feature flag.
    Ricolith::SkinSettings settings;
    Ricolith::IntVariable& id = Engine::Assets::Get<Ricolith::IntVariable>("testSkinId");
    settings._activeSkinId = &id;
    settings._skinDescriptions = {{3, "A", true}, {4, "B", true}, {5, "C", false}};
    Testing::LogCapture log;
    // Nothing was parsed here, so the step that follows parsing has to be called by hand. It is
    // the one that looks for more than one flagged description.
    settings.OnAfterDeserialize();
    EXPECT_EQ(log.Count("There are  more than one New Feature Scene with the 'newFeatureScene' flag enabled"), 1);
    // Id 4 is the second flagged entry and still answers true, while the unflagged 5 answers
    // false. The flag of the active entry decides, not the first flagged entry found.
    id.Value(4);
    EXPECT_TRUE(settings.ShouldLoadNewFeature());
    id.Value(5);
    EXPECT_FALSE(settings.ShouldLoadNewFeature());
}

TEST(ColorsSettings, BackgroundColorPerLevelIsAtLeastOne) {
    Ricolith::ColorsSettings colors;
    struct Case {
        int stored;
        int expected;
    };
    // The getter raises anything below 1 to 1, so a stored 0 or -3 reads as 1, while 2 and 7 pass
    // unchanged. The stored field may hold any int; code that needs at least one must go through
    // the getter.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{-3, 1}, Case{2, 2}, Case{7, 7}}) {
        colors._backgroundColorPerLevel = c.stored;
        EXPECT_EQ(colors.BackgroundColorPerLevel(), c.expected) << c.stored;
    }
}

TEST(ShopSettings, SkinPricesAndSpriteFallback) {
    Ricolith::ShopSettings shop;
    // With no visuals set there is no first sprite to fall back to, so the answer is null and the
    // default name is empty. Callers have to expect both.
    EXPECT_EQ(shop.GetBallSkinSprite("any"), nullptr);
    EXPECT_EQ(shop.GetDefaultSkinName(), "");
    struct Case {
        int index;
        int cost;
    };
    // The price rises in steps of the base price of 200: once up to index 3, twice from 4 to 12,
    // three times from 13. The rows sit on both sides of each step.
    for (const Case c : {Case{0, 200}, Case{3, 200}, Case{4, 400}, Case{12, 400}, Case{13, 600}})
        EXPECT_EQ(shop.GetSkinCost(c.index), c.cost) << c.index;
}

namespace {

// Counts lines of level Error alone, so a warning or an information line does not change the
// result.
int ErrorLines(const Testing::LogCapture& log) {
    int n = 0;
    for (const auto& [level, line] : log.Lines())
        if (level == Engine::LogLevel::Error) ++n;
    return n;
}

// A settings asset read from a damaged text as the assets loader reads it.
template <class T>
std::unique_ptr<T> Loaded(const std::string& text) {
    // Parsing writes over a default object, so a refused or absent field is left with its code
    // default. FromJson must still succeed: a bad value inside well-formed JSON does not fail the
    // whole text.
    auto settings = std::make_unique<T>();
    EXPECT_TRUE(Engine::JsonUtil::FromJson(text, *settings, "damaged settings"));
    // Has to follow the parse, as the getters are meant to be read after this step has seen the
    // loaded fields.
    settings->OnAfterDeserialize();
    return settings;
}

}  // namespace

TEST(GameAssets, ADamagedSettingsValueGivesOneErrorLineAndItsDefault) {
    using Ricolith::AdvertisementSettings;
    using Ricolith::PointerSettings;
    using Ricolith::ShopSettings;
    using Ricolith::SkinSettings;
    // Builds one JSON list of the names s0 to s99. The first name goes in without a leading comma,
    // which would make the text invalid.
    std::string hundredSkins = R"({"_ballSkinNames": [)";
    for (int i = 0; i < 100; ++i) hundredSkins += (i ? ",\"s" : "\"s") + std::to_string(i) + "\"";
    hundredSkins += "]}";
    // The text is passed to check rather than loaded in the table, so that loading happens inside
    // the loop, after its log capture has been opened.
    struct Case {
        const char* what;
        std::string text;
        // What the game then works with.
        std::function<void(const std::string& text)> check;
        // One for each value refused.
        int errors = 1;
    };
    // A refused value falls back to the default in the code, not to the shipped one: the
    // extra-balls count becomes 0 here although the shipped asset says 3, and the default skin
    // becomes 0 instead of 1. The value 1e308 does not fit a float, while 1e30 fits and is refused
    // by range. For the price, three times 2147483647 would overflow an int, so index 20 costs 3 *
    // 200 = 600.
    const std::vector<Case> cases = {
        {"an aim limit beyond a float", R"({"_defaultMaxAimingAngle": 1e308})",
         [](const std::string& t) { EXPECT_FLOAT_EQ(Loaded<PointerSettings>(t)->DefaultMaxAimingAngle(), 75.0f); }},
        {"an aim limit past a right angle", R"({"_defaultMaxAimingAngle": 1e30})",
         [](const std::string& t) { EXPECT_FLOAT_EQ(Loaded<PointerSettings>(t)->DefaultMaxAimingAngle(), 75.0f); }},
        {"a negative aim limit", R"({"_defaultMaxAimingAngle": -20})",
         [](const std::string& t) { EXPECT_FLOAT_EQ(Loaded<PointerSettings>(t)->DefaultMaxAimingAngle(), 75.0f); }},
        {"a segment count beyond an int", R"({"_defaultTrajectoryLineCount": 1e308})",
         [](const std::string& t) { EXPECT_EQ(Loaded<PointerSettings>(t)->DefaultTrajectoryLineCount(), 1); }},
        {"a segment count that would fill the memory", R"({"_defaultTrajectoryLineCount": 2147483647})",
         [](const std::string& t) { EXPECT_EQ(Loaded<PointerSettings>(t)->DefaultTrajectoryLineCount(), 1); }},
        {"a speed growth beyond a float", R"({"_speedIncreasePercentagePerSecond": 1e308})",
         [](const std::string& t) { EXPECT_FLOAT_EQ(Loaded<PointerSettings>(t)->SpeedIncreasePercentagePerSecond(), 0.35f); }},
        {"a speed growth that slows the balls", R"({"_speedIncreasePercentagePerSecond": -50})",
         [](const std::string& t) { EXPECT_FLOAT_EQ(Loaded<PointerSettings>(t)->SpeedIncreasePercentagePerSecond(), 0.35f); }},
        {"an extra-balls reward beyond the range", R"({"_defaultRewardVideoExtraBallCount": 2147483647})",
         [](const std::string& t) { EXPECT_EQ(Loaded<AdvertisementSettings>(t)->DefaultRewardVideoExtraBallCount(), 0); }},
        {"a skin price whose triple overflows", R"({"_defaultSkinCost": 2147483647})",
         [](const std::string& t) { EXPECT_EQ(Loaded<ShopSettings>(t)->GetSkinCost(20), 600); }},
        {"more skins than the shop holds", hundredSkins,
         [](const std::string& t) { EXPECT_EQ(Loaded<ShopSettings>(t)->_ballSkinNames.size(), ShopSettings::MaxSkins); }},
        {"a variant list of the wrong kind", R"({"_skinDescriptions": "GameplayNewFeature"})",
         [](const std::string& t) { EXPECT_EQ(Loaded<SkinSettings>(t)->SkinDescriptions().size(), 2u); }},
        {"an empty variant list", R"({"_skinDescriptions": []})",
         [](const std::string& t) {
             // Kept in a local because several reads follow, and the references they return point
             // into the loaded object.
             const auto s = Loaded<SkinSettings>(t);
             ASSERT_EQ(s->SkinDescriptions().size(), 2u);
             // An empty list is replaced by the two built-in variants: id 1 is the new-feature
             // scene and id 0 the legacy one.
             EXPECT_EQ(s->SceneFor(1)->sceneName, "GameplayNewFeature");
             EXPECT_TRUE(s->SceneFor(1)->newFeatureScene);
             EXPECT_EQ(s->SceneFor(0)->sceneName, "GameplayLegacy");
         }},
        {"a variant id of the wrong kind", R"({"_skinDefaultValue": "one"})",
         [](const std::string& t) { EXPECT_EQ(Loaded<SkinSettings>(t)->SkinDefaultValue(), 0); }},
        {"a variant whose every member has the wrong kind",
         R"({"_skinDescriptions": [{"id": "one", "sceneName": 7, "newFeatureScene": "yes"}]})",
         [](const std::string& t) {
             // The three members are refused one by one, and the row expects 4 errors, so one more
             // line is logged beyond those for the members.
             const auto s = Loaded<SkinSettings>(t);
             ASSERT_EQ(s->SkinDescriptions().size(), 2u) << "nothing to load in it: the built-in variants";
             EXPECT_EQ(s->SceneFor(1)->sceneName, "GameplayNewFeature");
         },
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture per row keeps the errors of one damaged text out of the count for the
        // next.
        Testing::LogCapture log;
        c.check(c.text);
        EXPECT_EQ(ErrorLines(log), c.errors) << log.All();
        // Allows one further line of any level beyond the errors. With one error that makes at
        // most two lines, so the list of a hundred skins must not log a line per surplus name.
        EXPECT_LE(static_cast<int>(log.Lines().size()), c.errors + 1) << "no flood: " << log.All();
    }
}

TEST(SkinSettings, TheBuiltInVariantsAreTheScenesTheProgramRegisters) {
    // The whole game is started because its runtime holds the scene registry. A built-in variant
    // naming an unregistered scene would otherwise only be noticed when a damaged settings file
    // makes the game fall back to it.
    Testing::GameHarness game;
    for (const Ricolith::SkinDescription& d : Ricolith::SkinSettings::BuiltInDescriptions())
        EXPECT_TRUE(game.Runtime().Scenes().Has(d.sceneName)) << d.sceneName;
}
