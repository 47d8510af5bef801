#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/Scripts/RowObject.h"
#include "game/Scripts/RowSaveable.h"

namespace Ricolith::Scripts {

class Row;

// Makes the rows of the board: a random row at the top (one plus bonus, the other slots a
// weighted pick), a row rebuilt from a saved record, and the single bounce-bonus row of the
// anti-stuck rule. Templates are object template paths (Engine::Instantiate); an empty path is
// an empty slot.
class RowsGenerator final : public Engine::Component {
public:
    static inline RowsGenerator* instance = nullptr;

    struct RowObjectAndItsSpawnProbability {
        std::string rowObject;
        // The kind the template's RowObject carries.
        RowObject::ObjectType objectType = RowObject::ObjectType::NONE;
        // A relative weight.
        int spawnProbability = 0;
    };
    struct ObjectDictItem {
        RowObject::ObjectType type = RowObject::ObjectType::NONE;
        std::string prefab;
    };
    // What the brick template measures: its sprite's width in world units at its own local x
    // scale, and that scale.
    struct BrickTemplateMeasure {
        float spriteWidth = 1.0f;
        float localScaleX = 1.0f;
    };

    RowsGenerator();
    ~RowsGenerator() override;

    Row* GenerateRow();
    Row* GenerateRowParams(const RowSaveable& rowData);
    // Map row rowId of the tutorial on tutorial line `line` (0 is where a new row is made); a random
    // row for rowId above 5.
    Row* GenerateRowTutorial(int rowId, int line);
    void SpawnBounceBonusAtCenterX(float y);

    // World units; need the play field measured (GameBounds).
    float brickSideSize() const;
    float GetPosXForPlace(int i) const;
    float GetPosYForPlace(int line) const;
    Engine::Vector3 calculatedBrickScale() const;
    // The y at which a generated row is made.
    float NewRowY() const;

    std::string GetObjectToSpawn() const;
    std::string GetPrefab(RowObject::ObjectType type) const;

    // Scene data.
    int numberOfBrickPerRow = 7;
    float spaceBetweenEachBrick = 0.05f;
    std::string plusBonus;
    std::vector<RowObjectAndItsSpawnProbability> rowObjectsAndTheirSpawnProbabilities;
    std::string rowPrefab;
    BrickTemplateMeasure brickPrefab;
    std::string bounceBonus;
    Engine::Transform* _posSpawn = nullptr;
    Engine::Vector2 _calculatedBrickScale;
    std::vector<ObjectDictItem> prefabs;

private:
    Row* MakeRow() const;
    RowObject* Place(Row& row, const std::string& templatePath, float x, float y) const;
};

}  // namespace Ricolith::Scripts
