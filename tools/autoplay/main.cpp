#include <chrono>
#include <fstream>
#include <functional>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/systems/StandardSystems.h"
#include "game/Scenes/GameScenes.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "platform/AdMediation/MediationSdk.h"
#include "platform/AdMediation/ScriptedMediationSdk.h"
#include "platform/HeaderBidding/HeaderBiddingSdk.h"
#include "platform/HeaderBidding/RecordingHeaderBiddingSdk.h"
#include "tools/autoplay/AutoplayOptions.h"
#include "tools/autoplay/AutoplayRunner.h"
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

    Engine::RuntimeOptions ro;
    ro.dataDir = options.dataDir;
    ro.seed = options.seed;
    ro.headless = true;
    Engine::Runtime runtime(std::move(ro));
    Engine::InstallStandardSystems(runtime);
    Engine::ScriptedInput& input = Engine::InputSystem::Current().Scripted();
    // The game's own services; the others (remote configuration, consent, platform) stay off.
    Tools::StartGameplayServices();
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
    runtime.Step(Autoplay::AutoplayRunner::FrameSeconds);
    if (AdNetworksManager* facade = AdNetworksManager::instance()) facade->Initialize(false);
    ads.FireSdkInitialized();
    for (int frame = 0; frame < 10 && !AdNetworksManager::Initialized(); ++frame) runtime.Step(Autoplay::AutoplayRunner::FrameSeconds);
    const std::string rewardedUnitId = OvKit::AdNetworks::AdnetworksSettings::i().settings.rewarded.IdentifierSingle();
    // Taking chances, the bot answers the rewarded unit's loads itself.
    if (options.ChanceShare() == 0) ads.FireLoaded(Platform::AdMediation::ScriptedMediationSdk::Format::Rewarded, rewardedUnitId);
    Ricolith::RegisterGameScenes(runtime);
    runtime.Scenes().LoadScene(options.variant == 1 ? Ricolith::SelectGameplayScene(1) : Ricolith::SelectGameplayScene(0));

    Autoplay::AutoplayRunner runner(runtime, input, options);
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
                    "answered twice %d, never answered %d; dropped by the facade's guard %d\n",
                    t.offered, chancesUsed, t.requested, t.shown, t.Answered(), t.answeredRewarded, t.answeredNotRewarded,
                    t.answeredTwice, t.unanswered, t.droppedByGuard);
    }
    const Autoplay::FrameTimer& frames = runner.Frames();
    std::printf("frames: %lld stepped, %d in play over 16.7 ms; before the first turn the slowest took %.2f ms\n",
                frames.Frames(), frames.FramesOverBudget(), frames.WorstBeforeFirstTurn().milliseconds);
    if (frames.Worst().frame > 0) std::printf("worst frame: %s\n", frames.Worst().Describe().c_str());
    if (baselineKb > 0)
        std::printf("memory: rss-kb %ld at turn %d, %ld at the end; objects %d at turn %d, %d at the end\n", baselineKb,
                    kCheckEvery, lastKb, baselineObjects, kCheckEvery, lastObjects);
    runtime.SendApplicationQuit();
    return 0;
}
