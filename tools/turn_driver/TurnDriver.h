#pragma once

#include <functional>

#include "engine/math/Vector2.h"

namespace Engine {
class ScriptedInput;
}

namespace Tools {

// How a turn that was fired ended.
enum class TurnEnd {
    // Every ball is back and no volley is being fired.
    Over,
    // The game was over before a volley started (the shot could not be taken).
    GameOver,
    // No volley started within the refusal window while the game ran.
    Refused,
    // Balls were still in flight when the frame budget ran out.
    TimedOut,
};

struct TurnRecord {
    TurnEnd end = TurnEnd::Over;
    // Frames stepped from the shot to the end of the turn, the settling frame included.
    int frames = 0;
};

// Plays turns of the gameplay scene that is loaded: one place that says when a shot can be taken,
// when a turn is over and how a lost game is restarted, for every program that drives the game
// (the bot, the game tests and the turn benchmark). It steps through the function it is given, so
// that each caller keeps its own clocks; it reads the game through the scene singletons.
class TurnDriver {
public:
    // Frames after the shot within which the volley must start.
    static constexpr int RefusalFrames = 60;

    TurnDriver(std::function<void()> step, Engine::ScriptedInput& input);

    // A game runs on a measured field, no volley is being fired and no ball is in flight.
    static bool Playable();
    // Playable, and no row is sliding (the board is as the last turn left it).
    static bool Settled();
    // No volley is being fired and no ball is in flight.
    static bool TurnOver();
    static bool IsGameOver();

    // Steps until Playable, at most maxFrames; whether it holds at the end.
    bool StepUntilPlayable(int maxFrames);
    bool StepUntilSettled(int maxFrames);

    // The screen pixel (bottom-left origin) that shows a world point through the main camera.
    static Engine::Vector2 ScreenPoint(Engine::Vector2 world);
    // A world point `distance` units from the launcher at this angle (degrees, 0 straight up,
    // positive to the left).
    static Engine::Vector2 AimPoint(float degrees, float distance = 3.0f);
    // Presses at the aim point and releases on the next frame: the shot, when the game takes it.
    void Fire(float degrees);
    // After a shot: steps until the volley has started and is over (a failure when it does not
    // start within RefusalFrames or has not ended after maxFrames), then one more frame so that
    // the turn's end (row step, score) has run.
    TurnRecord StepUntilTurnOver(int maxFrames);
    // Fire, then StepUntilTurnOver.
    TurnRecord PlayTurn(float degrees, int maxFrames);

    struct RestartResult {
        bool restarted = false;
        bool oneMoreChanceDeclined = false;
    };
    // After a lost game: declines one more chance when it is offered, then presses restart on the
    // game-over screen (up to 2 s of frames for the screens); without the screens it asks for a
    // new game directly. Not restarted when the game-over screen does not open.
    RestartResult RestartAfterGameOver();

private:
    std::function<void()> step_;
    Engine::ScriptedInput& input_;
};

}  // namespace Tools
