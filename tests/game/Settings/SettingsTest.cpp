#include <gtest/gtest.h>

#include "engine/core/Asset.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scripts/Settings/ColorsSettings.h"
#include "game/Scripts/Settings/PointerSettings.h"
#include "game/Scripts/Settings/ShopSettings.h"
#include "game/Scripts/Settings/SkinSettings.h"
#include "tests/support/LogCapture.h"

using Ricolith::GameAssets;

TEST(GameAssets, SettingsComeFromTheAssetFiles) {
    const GameAssets& a = GameAssets::Get();
    EXPECT_FLOAT_EQ(a.pointerSettings->DefaultMaxAimingAngle(), 75.0f);
    EXPECT_EQ(a.pointerSettings->DefaultTrajectoryLineCount(), 1);
    EXPECT_TRUE(a.pointerSettings->UseExponentialBallSpeed());
    EXPECT_FLOAT_EQ(a.pointerSettings->SpeedIncreasePercentagePerSecond(), 0.35f);
    EXPECT_EQ(a.skinSettings->SkinDefaultValue(), 1);
    ASSERT_EQ(a.skinSettings->SkinDescriptions().size(), 2u);
    EXPECT_TRUE(a.skinSettings->UseForcedSkin());
    EXPECT_EQ(a.shopSettings->GetDefaultSkinName(), "ball_default");
    EXPECT_EQ(a.shopSettings->ShopItemToUsePlayerPrefString(), "SHOPITEMTOUSE");
    EXPECT_EQ(&GameAssets::Get(), &a) << "made once";
    EXPECT_EQ(a.newGameSessionRequested, &Engine::Assets::Get<Ricolith::GameEvent>("newGameSessionRequested"));
}

TEST(SkinSettings, AnswersTheVariantByTheActiveId) {
    const GameAssets& a = GameAssets::Get();
    a.activeSkinId->Value(1);
    EXPECT_TRUE(a.skinSettings->ShouldLoadNewFeature());
    a.activeSkinId->Value(0);
    EXPECT_FALSE(a.skinSettings->ShouldLoadNewFeature());
    a.activeSkinId->Value(42);
    EXPECT_FALSE(a.skinSettings->ShouldLoadNewFeature()) << "an unknown id is not the new feature";
    EXPECT_EQ(a.skinSettings->SceneFor(42)->sceneName, "GameplayLegacy") << "the first description's scene";
}

TEST(SkinSettings, TwoFlaggedDescriptionsAreReportedOnceAndTheActiveIdDecides) {
    Ricolith::SkinSettings settings;
    Ricolith::IntVariable& id = Engine::Assets::Get<Ricolith::IntVariable>("testSkinId");
    settings._activeSkinId = &id;
    settings._skinDescriptions = {{3, "A", true}, {4, "B", true}, {5, "C", false}};
    Testing::LogCapture log;
    settings.OnAfterDeserialize();
    EXPECT_EQ(log.Count("There are  more than one New Feature Scene with the 'newFeatureScene' flag enabled"), 1);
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
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{-3, 1}, Case{2, 2}, Case{7, 7}}) {
        colors._backgroundColorPerLevel = c.stored;
        EXPECT_EQ(colors.BackgroundColorPerLevel(), c.expected) << c.stored;
    }
}

TEST(ShopSettings, SkinPricesAndSpriteFallback) {
    Ricolith::ShopSettings shop;
    EXPECT_EQ(shop.GetBallSkinSprite("any"), nullptr);
    EXPECT_EQ(shop.GetDefaultSkinName(), "");
    struct Case {
        int index;
        int cost;
    };
    for (const Case c : {Case{0, 200}, Case{3, 200}, Case{4, 400}, Case{12, 400}, Case{13, 600}})
        EXPECT_EQ(shop.GetSkinCost(c.index), c.cost) << c.index;
}
