#include <chrono>
#include <fstream>
#include <functional>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/ServiceHooks.h"

#include "engine/core/GameObject.h"
#include "engine/dialogs/DialogOverlay.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/systems/StandardSystems.h"
#include "game/Scenes/BootScene.h"
#include "game/Scenes/GameScenes.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdUnits/MaxAdsRewardedAdUnitNew.h"
#include "kit/ConfigManager/AppInit.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "platform/AdMediation/MediationSdk.h"
#include "platform/AdMediation/ScriptedMediationSdk.h"
#include "platform/AppServices/AppServicesSettings.h"
#include "platform/HeaderBidding/HeaderBiddingSdk.h"
#include "platform/HeaderBidding/RecordingHeaderBiddingSdk.h"
#include "tools/autoplay/AutoplayOptions.h"
#include "tools/autoplay/AutoplayRunner.h"
#include "tools/autoplay/LocalPlatform.h"
#include "tools/autoplay/OutsideAddressWatch.h"
#include "tools/turn_driver/GameplayServices.h"

namespace {

// Resident set size in KiB, from /proc (0 when unknown).
long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * 4;
}

int CountObjects(Engine::Runtime& runtime) {
    int n = 0;
    const std::function<void(const Engine::Transform&)> walk = [&](const Engine::Transform& t) {
        ++n;
        for (const Engine::Transform* child : t.Children()) walk(*child);
    };
    for (const Engine::GameObject* root : runtime.ActiveScene().RootObjects()) walk(root->transform());
    return n;
}

// Plays the player's part with the native dialogs, as a player would: the first dialog waiting
// with an "Ok" button (a connection time-out's retry, an ads-not-ready notice) is pressed.
// Counts what it pressed, by message.
void AnswerDialogs(std::map<std::string, int>& pressed) {
    Engine::DialogOverlay& dialogs = Engine::DialogOverlay::Current();
    const Engine::DialogRequest* dialog = dialogs.CurrentDialog();
    if (!dialog) return;
    for (std::size_t i = 0; i < dialog->buttons.size(); ++i) {
        if (dialog->buttons[i].text != "Ok") continue;
        ++pressed[dialog->message];
        dialogs.Press(i);
        return;
    }
}

// Real seconds the start-up chain gets to bring ads up and the boot scene to open the game.
constexpr double kStartUpSeconds = 60.0;

// Steps the boot scene and the kit's start-up chain until ads are up and a turn can be played,
// answering the scripted SDK's initialisation as the ad network would. The rewarded unit's id, or
// empty (after a message) when the chain did not get there in time.
std::string StartThroughTheChain(Autoplay::AutoplayRunner& runner, Platform::AdMediation::ScriptedMediationSdk& ads,
                                 std::map<std::string, int>& dialogsPressed) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kStartUpSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (ads.InitializeCount() > 0 && !ads.IsInitialized()) ads.FireSdkInitialized();
        AnswerDialogs(dialogsPressed);
        const AdNetworksManager* facade = AdNetworksManager::instance();
        if (AdNetworksManager::Initialized() && facade && facade->rewarded && runner.WaitUntilPlayable(0))
            return facade->rewarded->Identifier();
        runner.StepFrames(1);
        // The server answers in real time; the frames need not outrun it by much.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const AdNetworksManager* facade = AdNetworksManager::instance();
    std::fprintf(stderr, "autoplay: within %.0f s the start-up chain %s\n", kStartUpSeconds,
                 AdNetworksManager::Initialized() && facade && facade->rewarded ? "brought ads up but the game never became playable"
                                                                                  : "did not bring ads up");
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = Autoplay::ParseAutoplayOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "autoplay: %s\n%s", parsed.error.c_str(), Autoplay::AutoplayUsage().c_str());
        return 2;
    }
    const Autoplay::AutoplayOptions& options = parsed.options;
    if (options.help) {
        std::fputs(Autoplay::AutoplayUsage().c_str(), stdout);
        return 0;
    }

    // Before the runtime: the settings override must be in place before the settings are read.
    std::unique_ptr<Autoplay::OutsideAddressWatch> outside;
    std::unique_ptr<Autoplay::LocalPlatform> platform;
    if (options.withPlatform) {
        outside = std::make_unique<Autoplay::OutsideAddressWatch>();
        platform = std::make_unique<Autoplay::LocalPlatform>(options.seed);
        std::string error;
        if (!platform->Start(error)) {
            std::fprintf(stderr, "autoplay: %s\n", error.c_str());
            return 1;
        }
    }

    Engine::RuntimeOptions ro;
    ro.dataDir = options.dataDir;
    ro.seed = options.seed;
    ro.headless = true;
    Engine::Runtime runtime(std::move(ro));
    Engine::InstallStandardSystems(runtime);
    Engine::ScriptedInput& input = Engine::InputSystem::Current().Scripted();
    // The game's own services; the others (remote configuration, consent, platform) stay off.
    // With the platform, every service comes up as in the program, after the SDKs are chosen.
    if (!platform) Tools::StartGameplayServices();
    // Ads over the scripted mediation SDK: up, with a rewarded video loaded, so that game overs
    // offer one more chance (declined, or taken by the options' share, the bot then answering the
    // rewarded unit's loads and shows); nothing else ever fills.
    Platform::AdMediation::ScriptedMediationSdk ads;
    Platform::HeaderBidding::RecordingHeaderBiddingSdk bidding;
    Platform::AdMediation::MediationSdk::Use(&ads);
    Platform::HeaderBidding::HeaderBiddingSdk::Use(&bidding);
    struct RestoreSdks {
        ~RestoreSdks() {
            Platform::AdMediation::MediationSdk::Use(nullptr);
            Platform::HeaderBidding::HeaderBiddingSdk::Use(nullptr);
        }
    } restoreSdks;
    std::string rewardedUnitId;
    if (platform) {
        // As the program starts: the remote configuration's address, the hooks between the
        // services, every kit service, then the boot scene, which opens the game once loaded.
        // The start-up chain brings ads up when consent, the VPN check, the platform's status and
        // the ad unit ids allow it.
        Platform::AppServices::AppServicesSettings::UseRemoteConfigUrl(platform->RemoteConfigUrl());
        InstallServiceHooks();
        OvKit::AppInit::OnRuntimeInitialized();
        runtime.Scenes().LoadScene(Ricolith::RegisterGameStart(runtime));
    } else {
        runtime.Step(Autoplay::AutoplayRunner::FrameSeconds);
        if (AdNetworksManager* facade = AdNetworksManager::instance()) facade->Initialize(false);
        ads.FireSdkInitialized();
        for (int frame = 0; frame < 10 && !AdNetworksManager::Initialized(); ++frame) runtime.Step(Autoplay::AutoplayRunner::FrameSeconds);
        rewardedUnitId = OvKit::AdNetworks::AdnetworksSettings::i().settings.rewarded.IdentifierSingle();
        // Taking chances, the bot answers the rewarded unit's loads itself.
        if (options.ChanceShare() == 0) ads.FireLoaded(Platform::AdMediation::ScriptedMediationSdk::Format::Rewarded, rewardedUnitId);
        Ricolith::RegisterGameScenes(runtime);
        runtime.Scenes().LoadScene(options.variant == 1 ? Ricolith::SelectGameplayScene(1) : Ricolith::SelectGameplayScene(0));
    }

    Autoplay::AutoplayRunner runner(runtime, input, options);
    std::map<std::string, int> dialogsPressed;
    if (platform) {
        rewardedUnitId = StartThroughTheChain(runner, ads, dialogsPressed);
        if (rewardedUnitId.empty()) {
            runtime.SendApplicationQuit();
            return 1;
        }
        if (options.ChanceShare() == 0) ads.FireLoaded(Platform::AdMediation::ScriptedMediationSdk::Format::Rewarded, rewardedUnitId);
    }
    if (options.ChanceShare() > 0) runner.TakeChances(ads, rewardedUnitId);
    if (!runner.WaitUntilPlayable(600)) {
        std::fprintf(stderr, "autoplay: the game did not become playable\n");
        return 1;
    }

    const auto started = std::chrono::steady_clock::now();
    long long totalFrames = 0;
    int games = 1;
    int chancesDeclined = 0;
    int chancesUsed = 0;
    int bestScore = 0;
    int played = 0;
    // Memory and object counts every 100 turns; the first sample is the baseline.
    constexpr int kCheckEvery = 100;
    long baselineKb = 0;
    int baselineObjects = 0;
    long lastKb = 0;
    int lastObjects = 0;
    const int turnLimit = options.TurnLimit();
    for (int turn = 1; turn <= turnLimit; ++turn) {
        if (options.frames > 0 && runner.Frames().Frames() >= options.frames) break;
        if (platform) {
            platform->ScheduleTurn(turn);
            AnswerDialogs(dialogsPressed);
        }
        Autoplay::TurnResult r;
        std::string error;
        if (!runner.PlayTurn(turn, r, error)) {
            std::fprintf(stderr, "autoplay: turn %d: %s\n", turn, error.c_str());
            runtime.SendApplicationQuit();
            return 1;
        }
        if (r.gameOver) ++games;
        if (r.oneMoreChanceDeclined) ++chancesDeclined;
        if (r.oneMoreChanceUsed) ++chancesUsed;
        totalFrames += r.frames;
        bestScore = std::max(bestScore, r.score);
        ++played;
        std::printf("turn %d score %d balls %d frames %d ms %.2f\n", r.turn, r.score, r.balls, r.frames, r.milliseconds);
        if (turn % kCheckEvery == 0) {
            lastKb = ResidentKb();
            lastObjects = CountObjects(runtime);
            if (turn == kCheckEvery) {
                baselineKb = lastKb;
                baselineObjects = lastObjects;
            }
            std::printf("check turn %d rss-kb %ld objects %d tweens %d\n", turn, lastKb, lastObjects,
                        Engine::Tween::ActiveCount());
        }
        std::fflush(stdout);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::printf("summary: turns %d games %d one-more-chance-declined %d best-score %d frames %lld game-seconds %.1f ms %.1f "
                "ms-per-turn %.2f\n",
                played, games, chancesDeclined, bestScore, totalFrames, static_cast<double>(totalFrames) * Autoplay::AutoplayRunner::FrameSeconds, ms,
                played ? ms / played : 0.0);
    if (const Autoplay::ChanceTaker* chances = runner.Chances()) {
        const Autoplay::ChanceTally& t = chances->Tally();
        std::printf("chances: offered %d used %d; rewarded requests %d, shown %d, answered %d (rewarded %d, not %d), "
                    "answered once %d, twice %d, never %d; dropped while the previous request was pending %d\n",
                    t.offered, chancesUsed, t.requested, t.shown, t.Answered(), t.answeredRewarded, t.answeredNotRewarded,
                    t.AnsweredOnce(), t.answeredTwice, t.unanswered, t.droppedWhilePending);
    }
    const Autoplay::FrameTimer& frames = runner.Frames();
    std::printf("frames: %lld stepped, %d in play over 16.7 ms; before the first turn the slowest took %.2f ms\n",
                frames.Frames(), frames.FramesOverBudget(), frames.WorstBeforeFirstTurn().milliseconds);
    if (frames.Worst().frame > 0) std::printf("worst frame: %s\n", frames.Worst().Describe().c_str());
    if (baselineKb > 0)
        std::printf("memory: rss-kb %ld at turn %d, %ld at the end; objects %d at turn %d, %d at the end\n", baselineKb,
                    kCheckEvery, lastKb, baselineObjects, kCheckEvery, lastObjects);
    if (platform) {
        int requests = 0;
        std::string routes;
        for (const auto& [route, count] : platform->RequestsByRoute()) {
            requests += count;
            routes += (routes.empty() ? "" : ", ") + route + " " + std::to_string(count);
        }
        std::printf("platform: %d requests to the local server (%s)\n", requests, routes.c_str());
        const auto& failures = platform->Scheduled();
        int failingAnswers = 0;
        for (const Autoplay::InjectedFailure& f : failures) failingAnswers += f.times;
        std::printf("platform: %zu failures scheduled for %d answers, %zu answered so far\n", failures.size(),
                    failingAnswers, platform->FailuresAnswered());
        std::map<std::string, int> kinds;
        for (const Autoplay::InjectedFailure& f : failures) kinds[f.kind.rfind("hang", 0) == 0 ? "hang" : f.kind] += f.times;
        std::string byKind;
        for (const auto& [kind, count] : kinds) byKind += (byKind.empty() ? "" : ", ") + kind + " x" + std::to_string(count);
        if (!byKind.empty()) std::printf("platform: failures by kind: %s\n", byKind.c_str());
        for (const auto& [message, count] : dialogsPressed)
            std::printf("dialogs: \"Ok\" pressed %d times on \"%s\"\n", count, message.c_str());
        std::printf("outside addresses named in the log: %d\n", outside->Count());
        for (const std::string& line : outside->Examples()) std::printf("  %s\n", line.c_str());
    }
    runtime.SendApplicationQuit();
    return 0;
}
