#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/json/Json.h"
#include "game/Scripts/Events/FrameworkTypes.h"

namespace Ricolith::Scripts {

struct ScoreHandlerData {
    bool highScoreScoredInThisSession = false;
    std::int32_t score = 0;

    ENGINE_JSON_RECORD(ScoreHandlerData, highScoreScoredInThisSession, score)
};

// The numbers of the game: the score of the game in progress (rows spawned) in memory; the high
// score, the lifetime total and the coins ("special points") in the game's preferences, mirrored
// into value assets for the screens.
class ScoreHandler final : public Engine::Component {
public:
    static inline ScoreHandler* instance = nullptr;

    static constexpr const char* HIGHSCORE = "HIGHSCORE";
    static constexpr const char* LIFETIMESCORE = "LIFETIMESCORE";
    static constexpr const char* SPECIALPOINTS = "SPECIALPOINTS";
    static constexpr const char* TUTORIALSHOWN = "TUTORIALSHOWN";
    static constexpr const char* SHOPITEMTOUSE = "SHOPITEMTOUSE";
    static constexpr const char* BOUGHTITEMS = "BOUGHTITEMS";

    ScoreHandler();
    ~ScoreHandler() override;

    std::int32_t score() const { return _score; }
    void score(std::int32_t value);
    std::int32_t highScore() const;
    void highScore(std::int32_t value);
    std::int32_t lifeTimeScore() const;
    void lifeTimeScore(std::int32_t value);
    std::int32_t specialPoints() const;
    void specialPoints(std::int32_t value);
    std::int32_t secondaryScore() const { return _secondaryScore; }
    void secondaryScore(std::int32_t value) { _secondaryScore = value; }

    bool HasEnoughSpecialPoints(std::int32_t valueToCompare) const { return specialPoints() >= valueToCompare; }
    void RemoveSpecialPoints(std::int32_t removeAmount);
    bool IsScoreMultipleOf(std::int32_t multipleOf) const;
    void reset();

    ScoreHandlerData Serialize() const { return {highscoreScoredInThisSession, _score}; }
    void Deserialize(const ScoreHandlerData& data);

    bool highscoreScoredInThisSession = false;

    // Scene data; the score event may be missing.
    IntGameEvent* _scoreChanged = nullptr;
    IntVariable* _specialPointsChanged = nullptr;
    IntVariable* _highScoreChanged = nullptr;

protected:
    void Awake() override;

private:
    std::int32_t _score = 0;
    std::int32_t _secondaryScore = 0;
};

}  // namespace Ricolith::Scripts
