/*
 * Tries out several small components, most of them inside a running game: the time formatter, the
 * waiting indicator, the coin pack, the switch between button and counter, and the best-score
 * text. A component test creates its own objects in the game's scene, sets the component's fields,
 * steps some frames or seconds and reads the visible result. Scripted ads stand in for the ad
 * network, and values that must exist at loading are written in beforeLoad.
 */
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/CoinEffectSpawner/CoinEffectSpawner.h"
#include "game/OneMoreChanseABTest/OneMoreChanseABTest.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/SmallComponents/CoinPack.h"
#include "game/SmallComponents/RC_UiText_BestScore.h"
#include "game/SmallComponents/RewardedWaitComponent.h"
#include "game/SmallComponents/Util.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "sdk/RemoteConfig/CachedRemoteEntry.h"
#include "tests/game/support/GameHarness.h"
#include "tests/kit/support/ScriptedAds.h"

namespace {

using namespace Ricolith;
using Testing::GameHarness;

TEST(Util, FloatToTimeFormats) {
    struct Case {
        float t;
        const char* format;
        const char* text;
    };
    // For 125.37 the text is two minutes and 5.37 seconds. Some formats put a colon before the
    // fraction, so 5.5 with "#0.0" reads 5:5. A format the function does not know gives the word
    // error instead of failing.
    const Case cases[] = {
        {125.37f, "0:00.00", "2:05.37"}, {5.5f, "#0.0", "5:5"},       {65.25f, "0:00.0", "1:05.2"},
        {3.5f, "00.000", "03:500"},      {61.0f, "#00:00", "01:01"},  {61.0f, "#0:00", "1:01"},
        {7.25f, "#00.000", "07:250"},    {1.0f, "mm:ss", "error"},
    };
    for (const Case& c : cases) EXPECT_EQ(Util::FloatToTime(c.t, c.format), c.text) << c.t << " " << c.format;
}

TEST(RewardedWaitComponent, ShowsTheIndicatorWithinHalfASecondAlsoWithTheClockStopped) {
    GameHarness game;
    game.WaitUntilPlayable();
    Engine::GameObject& indicator = game.Engine().Scene().CreateObject("Indicator");
    // Starts hidden, so that being active later can only come from the component.
    indicator.SetActive(false);
    auto& wait = game.Engine().Scene().CreateObject("Wait").AddComponent<RewardedWaitComponent>();
    wait._obj = &indicator;
    // With the scale at 0 game time stands still, so the component must measure its half second on
    // a clock that ignores the scale. The 0.55 seconds below leave a small margin.
    Engine::Time::SetTimeScale(0.0f);
    game.StepSeconds(0.55);
    EXPECT_TRUE(indicator.ActiveSelf());
    Testing::ScriptedAds ads;
    ASSERT_TRUE(ads.Start(game.Engine()));
    ads.LoadRewarded();
    // With an ad ready the indicator has to go. The direct call spares waiting for the component's
    // next own check.
    wait.UpdateStateImmediate();
    EXPECT_FALSE(indicator.ActiveSelf());
}

TEST(CoinPack, AWatchedVideoAddsTwentyCoinsAndASkippedOneNothing) {
    GameHarness game;
    game.WaitUntilPlayable();
    Testing::ScriptedAds ads;
    ASSERT_TRUE(ads.Start(game.Engine()));
    ads.LoadRewarded();
    Engine::GameObject& o = game.Engine().Scene().CreateObject("CoinPack");
    auto& button = o.AddComponent<Engine::Button>();
    auto& spawner = o.AddComponent<CoinEffectSpawner>();
    spawner.coinPrefab = "";
    o.AddComponent<CoinPack>();
    // The balance is compared with this starting value, so the test does not depend on how many
    // coins a new game has.
    const int coins = game.Score().specialPoints();
    button.Press();
    ASSERT_EQ(ads.RewardedShows(), 1);
    EXPECT_EQ(ads.Sdk().RewardedShows()[0].placement, "shopGetCoins");
    ads.CloseEarly();
    EXPECT_EQ(game.Score().specialPoints(), coins);
    // The first video was used up by the show that was closed early, so another is loaded before
    // the second press.
    ads.LoadRewarded();
    game.StepSeconds(1.0);
    button.Press();
    ads.EarnAndClose();
    EXPECT_EQ(game.Score().specialPoints(), coins + CoinPack::REWARD);
}

TEST(OneMoreChanseABTest, TheRemoteSwitchChoosesTheButtonOverTheCounter) {
    GameHarness::Options options;
    options.beforeLoad = [] {
        MorvaneSDK::RemoteConfig::CachedRemoteEntry::Write(
            MorvaneSDK::RemoteConfig::CachedRemoteEntry::PrefsKey(OneMoreChanseABTest::RemoteKey), true);
    };
    GameHarness game(options);
    game.WaitUntilPlayable();
    Engine::Scene& scene = game.Engine().Scene();
    Engine::GameObject& counter = scene.CreateObject("Counter");
    Engine::GameObject& button = scene.CreateObject("Button");
    Engine::GameObject& host = scene.CreateObject("Switch");
    // The host is inactive while the component gets its two objects, and is activated only then,
    // so the component does not start with the fields unset.
    host.SetActive(false);
    auto& ab = host.AddComponent<OneMoreChanseABTest>();
    ab.objCounter = &counter;
    ab.objButton = &button;
    host.SetActive(true);
    game.StepFrames(2);
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_FALSE(counter.ActiveSelf());
}

TEST(RC_UiText_BestScore, ShowsTheLocalisedCaptionAndTheHighScore) {
    GameHarness::Options options;
    // Written before the game loads, so that the score is already there when the game reads its
    // preferences.
    options.beforeLoad = [] { Engine::PlayerPrefs::SetInt("ricolith_HIGHSCORE", 57); };
    GameHarness game(options);
    game.WaitUntilPlayable();
    Engine::GameObject& o = game.Engine().Scene().CreateObject("Best");
    auto& text = o.AddComponent<Engine::Text>();
    o.AddComponent<RC_UiText_BestScore>()._scoreText = &text;
    game.StepFrames(2);
    EXPECT_EQ(text.GetText(), "Best 57");
}

}  // namespace
