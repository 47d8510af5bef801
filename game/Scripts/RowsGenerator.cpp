/*
 * Turns grid places and saved records into rows of world-space objects. The row makers share
 * MakeRow and Place, and each sets the row's height before filling it, because moving the row
 * afterwards would move its children too. Sizes derive from the play field's width, so GameBounds
 * must be measured first. The Generate methods do not enter the row in RowsManager's list; their
 * caller has to append it.
 */
#include "game/Scripts/RowsGenerator.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/Scripts/Brick.h"
#include "game/Scripts/GameBounds.h"
#include "game/Scripts/ItemPicker.h"
#include "game/Scripts/Row.h"
#include "game/Scripts/RowsManager.h"
#include "game/TutorialController/TutorialController.h"

namespace Ricolith::Scripts {

RowsGenerator::RowsGenerator() {
    instance = this;
    DisableFrameCalls();
}

// Clears the pointer only if it is still this object, so a newer generator that has taken it over
// keeps it.
RowsGenerator::~RowsGenerator() {
    if (instance == this) instance = nullptr;
}

// n bricks need n + 1 gaps, counting both edges. With width 5.65, gap 0.05 and 7 bricks the gaps
// take 0.4 and the side is 5.25 / 7 = 0.75; one cell is then 0.8.
float RowsGenerator::brickSideSize() const {
    const float width = GameBounds::instance ? GameBounds::instance->GetWidth() : 0.0f;
    const int n = numberOfBrickPerRow > 0 ? numberOfBrickPerRow : 1;
    return (width - spaceBetweenEachBrick * static_cast<float>(n + 1)) / static_cast<float>(n);
}

// With side 0.75, gap 0.05 and the left edge at -2.825, place 0 is centred at -2.4, place 3 at 0
// and place 6 at 2.4.
float RowsGenerator::GetPosXForPlace(int i) const {
    const float x0 = GameBounds::instance ? GameBounds::instance->TopLeftCorner().x : 0.0f;
    const float side = brickSideSize();
    return x0 + side / 2.0f + spaceBetweenEachBrick + static_cast<float>(i) * (side + spaceBetweenEachBrick);
}

float RowsGenerator::GetPosYForPlace(int line) const {
    const float side = brickSideSize();
    return (side + spaceBetweenEachBrick) * static_cast<float>(line) + side / 2.0f - spaceBetweenEachBrick / 2.0f;
}

float RowsGenerator::NewRowY() const {
    const float y0 = GameBounds::instance ? GameBounds::instance->TopLeftCorner().y : 0.0f;
    return y0 - brickSideSize() / 2.0f - spaceBetweenEachBrick;
}

Engine::Vector3 RowsGenerator::calculatedBrickScale() const {
    // A scale set in the scene data takes precedence; one of nearly zero length counts as unset.
    if (_calculatedBrickScale.SqrMagnitude() >= 1e-10f) return {_calculatedBrickScale.x, _calculatedBrickScale.y, 0.0f};
    const float w = brickPrefab.spriteWidth * brickPrefab.localScaleX;
    const float c = w > 0.0f ? brickSideSize() * brickPrefab.localScaleX / w : 0.0f;
    return {c, c, 0.0f};
}

std::string RowsGenerator::GetObjectToSpawn() const {
    std::vector<std::pair<std::string, int>> items;
    items.reserve(rowObjectsAndTheirSpawnProbabilities.size());
    for (const auto& e : rowObjectsAndTheirSpawnProbabilities) items.emplace_back(e.rowObject, e.spawnProbability);
    return ItemPicker<std::string>::Pick(std::move(items));
}

// The spawn table is searched only if prefabs has no entry for the kind. An empty result means
// there is no template.
std::string RowsGenerator::GetPrefab(RowObject::ObjectType type) const {
    for (const auto& p : prefabs)
        if (p.type == type) return p.prefab;
    for (const auto& e : rowObjectsAndTheirSpawnProbabilities)
        if (!e.rowObject.empty() && e.objectType == type) return e.rowObject;
    return {};
}

Row* RowsGenerator::MakeRow() const {
    Engine::GameObject* object = Engine::Instantiate(rowPrefab, &transform());
    return object ? object->GetComponent<Row>() : nullptr;
}

RowObject* RowsGenerator::Place(Row& row, const std::string& templatePath, float x, float y) const {
    Engine::GameObject* object = Engine::Instantiate(templatePath, &row.transform());
    RowObject* rowObject = object ? object->GetComponent<RowObject>() : nullptr;
    if (!rowObject) {
        // An instance without a RowObject cannot be entered in a row, so it is not left behind on
        // the board.
        if (object) Engine::Destroy(object);
        return nullptr;
    }
    object->transform().SetLocalScale(calculatedBrickScale());
    object->transform().SetPosition({x, y, 0.0f});
    row.Add(rowObject);
    return rowObject;
}

Row* RowsGenerator::GenerateRow() {
    Row* row = MakeRow();
    if (!row) return nullptr;
    const Engine::Vector3 p = row->transform().Position();
    const float y = NewRowY();
    row->transform().SetPosition({p.x, y, p.z});
    // Drawn once before the loop, so the slot for plusBonus is fixed while the others are picked
    // one by one; an empty pick leaves a gap.
    const int plusSlot = Engine::Random::Range(0, numberOfBrickPerRow);
    for (int i = 0; i < numberOfBrickPerRow; ++i) {
        const std::string templatePath = i == plusSlot ? plusBonus : GetObjectToSpawn();
        if (templatePath.empty()) continue;
        Place(*row, templatePath, GetPosXForPlace(i), y);
    }
    return row;
}

Row* RowsGenerator::GenerateRowTutorial(int rowId, int line) {
    if (rowId > 5 || !TutorialController::instance) return GenerateRow();
    // Without a spawn point, tutorial line 0 is the height of a newly made row.
    const float ySpawn = _posSpawn ? _posSpawn->Position().y : NewRowY() + GetPosYForPlace(0);
    RowSaveable record;
    record.blocks = TutorialController::instance->GetMap(rowId);
    record.posy = ySpawn - GetPosYForPlace(line);
    return GenerateRowParams(record);
}

Row* RowsGenerator::GenerateRowParams(const RowSaveable& rowData) {
    Row* row = MakeRow();
    if (!row) return nullptr;
    const Engine::Vector3 p = row->transform().Position();
    row->transform().SetPosition({p.x, rowData.posy, p.z});
    for (const BlockSaveable& b : rowData.blocks) {
        const auto type = static_cast<RowObject::ObjectType>(b.type);
        if (type == RowObject::ObjectType::BRICK && b.hp <= 0) continue;
        const std::string templatePath = GetPrefab(type);
        if (templatePath.empty()) {
            Engine::Log::Info("NULL {}", RowObject::TypeName(type));
            continue;
        }
        // x comes from the block but y from the row, so the objects of a rebuilt row stand at one
        // height.
        RowObject* placed = Place(*row, templatePath, b.posx, rowData.posy);
        if (placed && placed->brickComponent) placed->brickComponent->SetLife(b.hp, b.isDouble);
    }
    return row;
}

void RowsGenerator::SpawnBounceBonusAtCenterX(float y) {
    Row* row = MakeRow();
    if (!row) return;
    // The row stands at the pickup's height so that its saved y brings the pickup back there.
    const Engine::Vector3 p = row->transform().Position();
    row->transform().SetPosition({p.x, y, p.z});
    Place(*row, bounceBonus, 0.0f, y);
    // Entered in the list here, unlike the generated rows, so that this row scrolls with the
    // others.
    if (RowsManager::instance) RowsManager::instance->AppendRow(row);
}

}  // namespace Ricolith::Scripts
