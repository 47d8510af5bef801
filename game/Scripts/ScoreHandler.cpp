/*
 * Holds the current score in memory and passes the high score, lifetime total and special points
 * through to the preferences. Getter and setter share one name, and the setters for high score and
 * special points also update their value assets. Reset and restore go through the score setter, so
 * its side effects happen there too.
 */
#include "game/Scripts/ScoreHandler.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/math/Mathf.h"
#include "game/Scripts/HelperAPI/PlayerPrefsManager.h"
#include "sdk/Analytics/MorvaneEventTracker.h"

namespace Ricolith::Scripts {

ScoreHandler::ScoreHandler() { instance = this; }
ScoreHandler::~ScoreHandler() {
    if (instance == this) instance = nullptr;
}

void ScoreHandler::Awake() {
    if (_highScoreChanged) _highScoreChanged->Value(highScore());
    if (_specialPointsChanged) _specialPointsChanged->Value(specialPoints());
}

void ScoreHandler::score(std::int32_t value) {
    const std::int32_t old = _score;
    _score = value;
    lifeTimeScore(Engine::Mathf::WrappingAdd(lifeTimeScore(), value));
    if (value != old && _scoreChanged) _scoreChanged->Raise(value);
    // Only a score strictly above the stored one counts: with 40 stored, 40 changes nothing, while
    // 41 reports Highscore_41, sets the flag and is stored.
    if (_score > highScore()) {
        MorvaneSDK::Analytics::MorvaneEventTracker::CustomEvent(fmt::format("Highscore_{0}", _score));
        highscoreScoredInThisSession = true;
        highScore(_score);
    }
}

std::int32_t ScoreHandler::highScore() const { return PlayerPrefsManager::GetInt(HIGHSCORE, 0); }
void ScoreHandler::highScore(std::int32_t value) {
    PlayerPrefsManager::SetInt(HIGHSCORE, value);
    if (_highScoreChanged) _highScoreChanged->Value(value);
}

std::int32_t ScoreHandler::lifeTimeScore() const { return PlayerPrefsManager::GetInt(LIFETIMESCORE, 0); }
void ScoreHandler::lifeTimeScore(std::int32_t value) { PlayerPrefsManager::SetInt(LIFETIMESCORE, value); }

std::int32_t ScoreHandler::specialPoints() const { return PlayerPrefsManager::GetInt(SPECIALPOINTS, 0); }
void ScoreHandler::specialPoints(std::int32_t value) {
    PlayerPrefsManager::SetInt(SPECIALPOINTS, value);
    if (_specialPointsChanged) _specialPointsChanged->Value(value);
}

// The balance is not checked here: 30 less 50 would store -20, so HasEnoughSpecialPoints has to be
// asked first.
void ScoreHandler::RemoveSpecialPoints(std::int32_t removeAmount) {
    specialPoints(Engine::Mathf::WrappingSub(specialPoints(), removeAmount));
}

bool ScoreHandler::IsScoreMultipleOf(std::int32_t multipleOf) const {
    if (_score == 0) return false;
    // A whole quotient equals its own rounding: 15 / 5 gives 3, while 16 / 5 gives 3.2 and fails.
    const float quotient = static_cast<float>(_score) / static_cast<float>(multipleOf);
    return quotient == std::nearbyint(quotient);
}

void ScoreHandler::reset() {
    score(0);
    highscoreScoredInThisSession = false;
    _secondaryScore = 0;
}

void ScoreHandler::Deserialize(const ScoreHandlerData& data) {
    score(data.score);
    // Assigned last, because the score setter may have set the flag itself.
    highscoreScoredInThisSession = data.highScoreScoredInThisSession;
}

}  // namespace Ricolith::Scripts
