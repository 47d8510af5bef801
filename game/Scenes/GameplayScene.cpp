/*
 * Builds the playfield in code: camera, walls, game-over line, board generator, launcher, balls
 * and the two bars. BuildGameplayScene makes the root objects switched off through Builder, adds
 * components and fills their fields, then activates the roots together and lets other builders add
 * the screens. The components meet largely through shared assets from GameAssets: one
 * newGameSessionStarted event, for instance, goes to the manager, the rows, the balls and the
 * brick watcher. Walls, limits and save bounds are all derived from GameplayLayout, so they stay
 * in agreement. BuildBall makes the display ball here and can also be called on its own.
 */
#include "game/Scenes/GameplayScene.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scenes/BoardTemplates.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/GameplayScreens.h"
#include "game/Scenes/KindMetaAddOn.h"
#include "game/Scenes/ScreenWidgets.h"
#include "game/Scripts/AddOns/RC_StopBounceWhenComplete.h"
#include "game/Scripts/Arrow.h"
#include "game/Scripts/Ball/Ball.h"
#include "game/Scripts/Ball/BallSprite.h"
#include "game/Scripts/Ball/BallsContainer.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/Ball/StuckFixer.h"
#include "game/Scripts/BottomBound.h"
#include "game/Scripts/Character.h"
#include "game/Scripts/DragHandler.h"
#include "game/Scripts/GameBounds.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/GameManager/MainBall.h"
#include "game/Scripts/GameOverBound.h"
#include "game/Scripts/GraphicEffectsContainer.h"
#include "game/Scripts/HelpLine.h"
#include "game/Scripts/HelperAPI/Tag.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/RowsGenerator.h"
#include "game/Scripts/RowsManager.h"
#include "game/Scripts/SaveStateController.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/ScreenScale/GameplayBoundsFitHandler.h"
#include "game/Scripts/ShareManager.h"
#include "game/Scripts/ShootHandler.h"
#include "game/Scripts/SoundsManager.h"
#include "game/Scripts/Trajectory/BallBounceTrajectoryController.h"

namespace Ricolith {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Scene;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using L = GameplayLayout;

// Objects are built inactive and wired, then switched on together at the end, as a saved scene
// loads: every component sees its scene data in Awake.
class Builder {
public:
    explicit Builder(Scene& scene) : scene_(scene) {}

    // The position is in world space even when there is a parent. A child made without one is
    // therefore put at the world origin, not at its parent, and callers that want an offset set
    // the local position afterwards. Only roots are switched off and remembered; children stay
    // inactive through their parent.
    GameObject& Make(const char* name, Transform* parent = nullptr, Vector3 position = {}) {
        GameObject& o = scene_.CreateObject(name, parent);
        if (!parent) {
            o.SetActive(false);
            roots_.push_back(&o);
        }
        o.transform().SetPosition(position);
        return o;
    }
    // Takes no position because a rect is placed by its anchors, pivot and size, which the caller
    // sets. The object is sure to have a RectTransform, which the casts further down rely on.
    GameObject& MakeRect(const char* name, Transform* parent = nullptr) {
        GameObject& o = scene_.CreateObjectWith<Engine::RectTransform>(name, parent);
        if (!parent) {
            o.SetActive(false);
            roots_.push_back(&o);
        }
        return o;
    }
    void ActivateAll() {
        // The roots wake in the order they were made, so moving a Make call also moves the moment
        // its components wake. The pointers are not owned here, so no root may be destroyed before
        // this point.
        for (GameObject* o : roots_) o->SetActive(true);
    }
    Scene& scene() { return scene_; }

private:
    Scene& scene_;
    std::vector<GameObject*> roots_;
};

using Widgets::AddSprite;

GameObject& MakeWall(Builder& b, Transform& parent, const char* name, Vector3 center, Vector2 size) {
    GameObject& wall = b.Make(name, &parent, center);
    // The scale gives the size to the collider and the sprite at once, so what is seen and what
    // the balls hit cannot drift apart.
    wall.transform().SetLocalScale({size.x, size.y, 1.0f});
    wall.AddComponent<Engine::BoxCollider2D>();
    AddSprite(wall, Engine::ProceduralSprites::White(), Color{0.1f, 0.12f, 0.2f, 1.0f}, -5);
    return wall;
}

Engine::AudioSource* AddSound(GameObject& parent, std::shared_ptr<Engine::AudioClip> clip) {
    // The name is read from the clip before the clip is moved into the source; after the move the
    // pointer is empty and could not be used.
    GameObject& o = parent.Scene().CreateObject(clip->Name().c_str(), &parent.transform());
    auto& source = o.AddComponent<Engine::AudioSource>();
    source.SetClip(std::move(clip));
    return &source;
}

// The eight effect sounds, made in code.
void AddGameSounds(GameObject& object, Scripts::SoundsManager& sounds) {
    using Engine::SoundSynth;
    using Engine::Waveform;
    // Each effect has an audio source of its own, so starting one sound does not cut off a
    // different one that is still playing.
    sounds.bounceAudio = AddSound(object, SoundSynth::Sweep("bounce", 300.0f, 900.0f, 0.12f, Waveform::Triangle, 0.4f));
    sounds.brickHitAudio = AddSound(object, SoundSynth::Click("brickHit", 0.025f, 0.25f));
    sounds.buttonAudio = AddSound(object, SoundSynth::Tone("button", 660.0f, 0.05f, Waveform::Sine, 0.3f));
    sounds.coinAudio = AddSound(object, SoundSynth::Notes("coin", {988.0f, 1319.0f}, 0.07f, Waveform::Square, 0.25f));
    sounds.gameOverAudio =
        AddSound(object, SoundSynth::Notes("gameOver", {392.0f, 330.0f, 262.0f}, 0.18f, Waveform::Triangle, 0.4f));
    sounds.laserAudio = AddSound(object, SoundSynth::Sweep("laser", 1400.0f, 300.0f, 0.15f, Waveform::Saw, 0.25f));
    sounds.plusOneAudio = AddSound(object, SoundSynth::Sweep("plusOne", 500.0f, 1000.0f, 0.1f, Waveform::Sine, 0.35f));
    sounds.newRowAudio = AddSound(object, SoundSynth::Tone("newRow", 220.0f, 0.12f, Waveform::Triangle, 0.3f));
}

}  // namespace

GameObject& BuildBall(Scene& scene, Transform* parent, const GameAssets& a) {
    GameObject& ball = scene.CreateObject("Ball", parent);
    // Kept off while it is assembled, so the components wake with their fields set. Called under
    // an inactive parent, as for the display ball, it wakes only when that parent is activated.
    ball.SetActive(false);
    ball.SetLayer(BallLayer);
    ball.AddComponent<Tag>(Tag::BALL);
    auto& body = ball.AddComponent<Engine::Rigidbody2D>();
    body.SetMass(L::BallMass);
    // Without gravity and with the body outside the simulation, a new ball stays where it is put
    // until other code turns the simulation on.
    body.SetGravityScale(0.0f);
    body.SetSimulated(false);

    GameObject& colliderObject = scene.CreateObject("Collider", &ball.transform());
    // The layer is set on the child as well, because a child does not take over its parent's layer
    // and it is the collider's object that the collision rules look at.
    colliderObject.SetLayer(BallLayer);
    auto& collider = colliderObject.AddComponent<Engine::CircleCollider2D>();
    collider.SetRadius(L::BallRadius);
    // Full bounciness and no friction let a ball leave a wall at the mirrored angle without losing
    // speed.
    collider.SetBounciness(1.0f);
    collider.SetFriction(0.0f);

    GameObject& skinObject = scene.CreateObject("Skin", &ball.transform());
    // Scales the picture to the ball's diameter, twice the collider's radius, so both follow the
    // same constant. The sprite starts empty; the renderer is handed to Ball below.
    skinObject.transform().SetLocalScale({2.0f * L::BallRadius, 2.0f * L::BallRadius, 1.0f});
    skinObject.AddComponent<BallSprite>();
    auto& skin = AddSprite(skinObject, nullptr, Color::White(), 10);

    auto& b = ball.AddComponent<Ball>();
    b._shopSettings = a.shopSettings;
    b._skinSettings = a.skinSettings;
    b._pointerSettings = a.pointerSettings;
    b._allBricksAreCleared = a.allBricksAreCleared;
    b._mainBallSpriteChanged = a.mainBallSpriteChanged;
    b._firstBallReturnedToPointer = a.firstBallReturnedToPointer;
    b._returnBallsRequestedByPlayer = a.returnBallsRequestedByPlayer;
    b._shopItemToUse = a.shopItemToUse;
    b._ballSpeedUpGameEvent = a.ballSpeedUpGameEvent;
    b._skinRenderer = &skin;
    b._ballRigidBody = &body;
    b._collider = &collider;
    // The same path under which RegisterGameScenes registers this function, so a ball knows the
    // template it can be created from.
    b.templatePath_ = BallTemplatePath;
    ball.SetActive(true);
    return ball;
}

void BuildGameplayScene(Scene& scene, const GameAssets& a) {
    // Balls in flight pass through one another. This is a rule between layers, which is why both
    // objects of a ball must be on BallLayer.
    Engine::Physics2D::IgnoreLayerCollision(BallLayer, BallLayer, true);
    // The generator further down refers to bricks, bonuses and rows by template path, so the
    // templates are registered before it is wired.
    RegisterBoardTemplates(a);
    Builder b(scene);

    // The camera stands 10 units in front of the plane z = 0 where the board lies; at z = 0 it
    // would not see the objects.
    GameObject& cameraObject = b.Make("Main Camera", nullptr, {0.0f, 0.0f, -10.0f});
    cameraObject.SetTag(Engine::Camera::MainCameraTag);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(GameplayBoundsFitHandler::HorizontalScaleLimit);
    camera.SetBackgroundColor({0.11f, 0.12f, 0.23f, 1.0f});

    // Play-area limits and walls.
    GameObject& limits = b.Make("GameplayAreaLimits");
    GameObject& topLimit = b.Make("TopGameplayAreaLimit", &limits.transform(), {0.0f, L::PlayAreaTop, 0.0f});
    GameObject& bottomLimit = b.Make("BottomGameplayAreaLimit", &limits.transform(), {0.0f, L::PlayAreaBottom, 0.0f});
    GameObject& leftLimit = b.Make("LeftGameplayAreaLimit", &limits.transform(), {-L::FieldHalfWidth, 0.0f, 0.0f});
    GameObject& rightLimit = b.Make("RightGameplayAreaLimit", &limits.transform(), {L::FieldHalfWidth, 0.0f, 0.0f});

    GameObject& boundsObject = b.Make("GameBounds");
    boundsObject.AddComponent<Tag>(Tag::BOUNDS);
    const float half = L::WallThickness * 0.5f;
    // The side walls reach two thicknesses past the field at the top and bottom, and the
    // horizontal walls one thickness past each side. They overlap in the corners and leave no gap
    // for a ball. For a field from 0 to 10 and a thickness of 1, the side walls run from -2 to 12.
    const float tall = (L::FieldTop - L::FieldBottom) + 4.0f * L::WallThickness;
    const float wide = 2.0f * L::FieldHalfWidth + 2.0f * L::WallThickness;
    const float midY = (L::FieldTop + L::FieldBottom) * 0.5f;
    // The centre lies half a thickness outside the field, so the inner face is exactly on the
    // field's edge. The other three walls are placed in the same way.
    GameObject& left = MakeWall(b, boundsObject.transform(), "LeftBound", {-L::FieldHalfWidth - half, midY, 0.0f}, {L::WallThickness, tall});
    GameObject& right = MakeWall(b, boundsObject.transform(), "RightBound", {L::FieldHalfWidth + half, midY, 0.0f}, {L::WallThickness, tall});
    GameObject& top = MakeWall(b, boundsObject.transform(), "UpperBound", {0.0f, L::FieldTop + half, 0.0f}, {wide, L::WallThickness});
    GameObject& bottom = MakeWall(b, boundsObject.transform(), "BottomBound", {0.0f, L::FieldBottom - half, 0.0f}, {wide, L::WallThickness});
    bottom.AddComponent<BottomBound>();
    auto& bounds = boundsObject.AddComponent<GameBounds>();
    bounds.leftBound = &left;
    bounds.rightBound = &right;
    bounds.uppderBound = &top;
    bounds.bottomBound = &bottom;
    bounds._topGameplayAreaLimit = &topLimit.transform();
    bounds._bottomGameplayAreaLimit = &bottomLimit.transform();
    bounds._leftGameplayAreaLimit = &leftLimit.transform();
    bounds._rightGameplayAreaLimit = &rightLimit.transform();
    bounds.m_Camera = &camera;
    bounds._gameBoundsReady = a.gameBoundsReady;

    GameObject& gameOverLine = b.Make("GameOverBound", nullptr, {0.0f, L::GameOverLineY, 0.0f});
    auto& gameOverTrigger = gameOverLine.AddComponent<Engine::BoxCollider2D>();
    // The trigger is 0.2 high, so its upper edge is 0.1 above the line; the row limit below starts
    // from that edge.
    gameOverTrigger.SetSize({2.0f * L::FieldHalfWidth, 0.2f});
    // As a trigger the line reports contact but does not push, so balls and rows can pass through
    // it.
    gameOverTrigger.SetIsTrigger(true);
    gameOverLine.AddComponent<GameOverBound>();
    // Out of the trajectory's casts, which start below it at the launcher, except those that run
    // down toward it.
    gameOverLine.SetLayer(BottomLineLayer);

    // Session, score and board.
    GameObject& managerObject = b.Make("GameManager");
    auto& manager = managerObject.AddComponent<GameManager>();
    manager._shopSettings = a.shopSettings;
    manager._newGameSessionStarted = a.newGameSessionStarted;
    manager._gameOver = a.gameOver;
    manager._newGameSessionRequested = a.newGameSessionRequested;
    manager._internetConnectionStatusChanged = a.internetConnectionStatusChanged;
    manager._shopItemToUse = a.shopItemToUse;

    GameObject& scoreObject = b.Make("ScoreHandler");
    auto& score = scoreObject.AddComponent<Scripts::ScoreHandler>();
    score._scoreChanged = a.scoreChanged;
    score._specialPointsChanged = a.specialPointsChanged;
    score._highScoreChanged = a.highScoreChanged;
    scoreObject.AddComponent<Scripts::ShareManager>();

    GameObject& soundsObject = b.Make("SoundsManager");
    AddGameSounds(soundsObject, soundsObject.AddComponent<Scripts::SoundsManager>());

    // Board geometry, as the generator computes it from the walls: 7 slots, 0.05 gaps.
    constexpr int kSlots = 7;
    constexpr float kGap = 0.05f;
    // The distance from one cell to the next. Seven slots have eight gaps, counting the outer two.
    // With a half width of 3.7 as an example, (7.4 - 0.4) / 7 = 1 is the slot, and one gap more
    // makes 1.05.
    const float cell = (2.0f * L::FieldHalfWidth - kGap * (kSlots + 1)) / kSlots + kGap;
    auto& save = b.Make("SaveStateController").AddComponent<Scripts::SaveStateController>();
    save._gameBoundsReady = a.gameBoundsReady;
    // The cells between the top wall and the game-over line, and one spare (rows that hold only a
    // bounce pickup are counted apart).
    save._limits.maxRows = static_cast<int>((L::FieldTop - (L::GameOverLineY + 0.1f)) / cell) + 1;
    // The same constant sets the generator's slots per row, so a row it fills completely stays
    // within the save limit.
    save._limits.maxBlocksPerRow = kSlots;
    save._limits.minX = -L::FieldHalfWidth;
    save._limits.maxX = L::FieldHalfWidth;
    save._limits.minY = L::PlayAreaBottom;
    save._limits.maxY = L::FieldTop;
    b.Make("GraphicEffectsContainer").AddComponent<Scripts::GraphicEffectsContainer>();
    auto& watcher = b.Make("RC_StopBounceWhenComplete").AddComponent<Pintorra::Scripts::AddOns::RC_StopBounceWhenComplete>();
    watcher._allBricksAreCleared = a.allBricksAreCleared;
    watcher._newGameSessionStarted = a.newGameSessionStarted;

    auto& generator = b.Make("RowsGenerator").AddComponent<Scripts::RowsGenerator>();
    using Type = Scripts::RowObject::ObjectType;
    generator.numberOfBrickPerRow = kSlots;
    generator.spaceBetweenEachBrick = kGap;
    generator.plusBonus = PlusBonusTemplatePath;
    // The weights add up to 100, so each can be read as a percentage: half of the picks are bricks
    // and 30 are empty, an entry with no template. The plus bonus is not in this list; it has a
    // field of its own above.
    generator.rowObjectsAndTheirSpawnProbabilities = {
        {BrickTemplatePath, Type::BRICK, 50},
        {"", Type::NONE, 30},
        {CoinTemplatePath, Type::COIN, 8},
        {HorizontalBonusTemplatePath, Type::HORIZONTALBONUS, 4},
        {VerticalBonusTemplatePath, Type::VERTICALBONUS, 4},
        {BounceBonusTemplatePath, Type::BOUNCEBONUS, 4},
    };
    generator.rowPrefab = RowTemplatePath;
    generator.brickPrefab = {BrickSpriteWidth, 1.0f};
    generator.bounceBonus = BounceBonusTemplatePath;
    // Finds the template for a given object type. Unlike the weighted list it includes the plus
    // bonus and leaves out the empty type, which has nothing to create.
    generator.prefabs = {
        {Type::BRICK, BrickTemplatePath},
        {Type::PLUS, PlusBonusTemplatePath},
        {Type::COIN, CoinTemplatePath},
        {Type::HORIZONTALBONUS, HorizontalBonusTemplatePath},
        {Type::VERTICALBONUS, VerticalBonusTemplatePath},
        {Type::BOUNCEBONUS, BounceBonusTemplatePath},
    };
    auto& rows = b.Make("RowsManager").AddComponent<Scripts::RowsManager>();
    rows._allBallsReturnedToPointer = a.allBallsReturnedToPointer;
    rows._newGameSessionStarted = a.newGameSessionStarted;
    rows._gameBoundsReady = a.gameBoundsReady;

    // Balls.
    b.Make("StuckFixer").AddComponent<StuckFixer>();
    b.Make("BallsContainer").AddComponent<BallsContainer>();
    auto& balls = b.Make("BallsController").AddComponent<BallsController>();
    balls._newGameSessionStarted = a.newGameSessionStarted;
    balls._allBallsReturnedToPointer = a.allBallsReturnedToPointer;
    balls._shootingSequenceStarted = a.shootingSequenceStarted;
    balls._shootingSequenceCompleted = a.shootingSequenceCompleted;

    // Launcher, aim arrow, help line, landing marker, figure and display ball.
    GameObject& launcher = b.Make("Pointer", nullptr, {0.0f, L::LauncherY, 0.0f});
    AddSprite(launcher, Engine::ProceduralSprites::Get(Engine::SpriteShape::Ring, 64), Color{1.0f, 1.0f, 1.0f, 0.6f}, 5)
        .transform();
    // The children inherit this scale. The arrow's local offset of 2.2 is 0.77 in the world, and
    // the help line's 12 and 20 become 4.2 and 7, so changing the ring's size changes them as
    // well.
    launcher.transform().SetLocalScale({0.35f, 0.35f, 1.0f});
    GameObject& arrowSprite = b.Make("Arrow", &launcher.transform());
    arrowSprite.transform().SetLocalPosition({0.0f, 2.2f, 0.0f});
    arrowSprite.transform().SetLocalScale({1.2f, 2.4f, 1.0f});
    AddSprite(arrowSprite, Engine::ProceduralSprites::Get(Engine::SpriteShape::Arrow, 64), Color{1.0f, 1.0f, 1.0f, 0.85f}, 6);
    // Only the picture is hidden. The Arrow component sits on the launcher, so it keeps running
    // and can show the picture again.
    arrowSprite.SetActive(false);
    GameObject& helpLineSprite = b.Make("HelpLine", &launcher.transform());
    helpLineSprite.transform().SetLocalPosition({0.0f, 12.0f, 0.0f});
    helpLineSprite.transform().SetLocalScale({0.08f, 20.0f, 1.0f});
    auto& helpLineRenderer =
        AddSprite(helpLineSprite, Engine::ProceduralSprites::White(), Color{1.0f, 1.0f, 1.0f, 0.35f}, 4);
    GameObject& marker = b.Make("FirstBallDropImage", &launcher.transform());
    marker.transform().SetLocalScale({0.7f, 0.7f, 1.0f});
    AddSprite(marker, Engine::ProceduralSprites::Get(Engine::SpriteShape::Ring, 64), Color{1.0f, 1.0f, 1.0f, 0.5f}, 3);

    auto& pointer = launcher.AddComponent<Pointer>();
    pointer._pointerSettings = a.pointerSettings;
    pointer._skinSettings = a.skinSettings;
    pointer._firstBallDropImage = &marker.transform();
    pointer.cam = &camera;
    auto& arrow = launcher.AddComponent<Arrow>();
    arrow.isActive = a.isAiming;
    arrow._arrowTransform = &arrowSprite.transform();
    // The trajectory preview turns with the launcher; its segments and end marker live at the root.
    GameObject& trajectoryParts = b.Make("TrajectoryParts");
    GameObject& segmentTemplate = b.Make("TrajectorySegmentTemplate", &trajectoryParts.transform());
    // The white sprite is made again with its pivot at the middle of the lower edge. A segment
    // then starts at its own position and extends in one direction as its height grows, instead of
    // spreading both ways from the centre.
    auto& segmentRenderer = AddSprite(
        segmentTemplate,
        Engine::Sprite::Create(Engine::ProceduralSprites::White()->Texture(), Engine::ProceduralSprites::White()->TextureRect(),
                               {0.5f, 0.0f}, Engine::ProceduralSprites::White()->PixelsPerUnit()),
        Color{1.0f, 1.0f, 1.0f, 0.45f}, 4);
    // In tiled mode the length comes from the renderer's size, so a segment can be stretched
    // without touching its scale.
    segmentRenderer.SetDrawMode(Engine::SpriteDrawMode::Tiled);
    segmentRenderer.SetSize({0.06f, 1.0f});
    segmentTemplate.SetActive(false);
    GameObject& endMarker = b.Make("TrajectoryEnd", &trajectoryParts.transform());
    endMarker.transform().SetLocalScale({0.22f, 0.22f, 1.0f});
    AddSprite(endMarker, Engine::ProceduralSprites::Get(Engine::SpriteShape::Star, 64), Color{1.0f, 1.0f, 1.0f, 0.8f}, 5);
    endMarker.SetActive(false);
    GameObject& trajectoryObject = b.Make("BallBounceTrajectory", &launcher.transform(), {0.0f, L::LauncherY, 0.0f});
    auto& trajectory = trajectoryObject.AddComponent<BallBounceTrajectoryController>();
    // The casts see every layer except three: the ignored one, the balls and the bottom line.
    // Layers 8 and 9 are the bits 256 and 512. Without the ball bit, the preview could end on a
    // ball at the launcher.
    trajectory._layerDetection = ~(Engine::LayerMask::GetMask({"Ignore Raycast"}) |
                                   (1u << static_cast<unsigned>(BallLayer)) | (1u << static_cast<unsigned>(BottomLineLayer)));
    // The bottom line has a mask of its own, so a cast can ask for it separately although the
    // general mask leaves it out.
    trajectory._bottomLineDetection = 1u << static_cast<unsigned>(BottomLineLayer);
    trajectory._laserSegmentPrefab = &segmentRenderer;
    trajectory._endLineImage = &endMarker.transform();
    trajectory._mainBallSpriteChanged = a.mainBallSpriteChanged;
    trajectory._pointerSettings = a.pointerSettings;
    trajectory._skinSettings = a.skinSettings;

    auto& helpLine = launcher.AddComponent<HelpLine>();
    helpLine.spriteRenderer = &helpLineRenderer;
    helpLine._skinSettings = a.skinSettings;
    helpLine._helpLineTransform = &helpLineSprite.transform();

    GameObject& characterObject = b.Make("Character", nullptr, {0.0f, L::CharacterY, 0.0f});
    AddSprite(characterObject, Engine::ProceduralSprites::RoundedRect(64, 32, 12), Color{0.55f, 0.75f, 1.0f, 1.0f}, 2);
    characterObject.AddComponent<Character>();
    GameObject& mainBallObject = b.Make(Tag::MAINBALL, &characterObject.transform());
    // The offset undoes the figure's own height: the figure is at CharacterY, so the ball ends up
    // at LauncherY, level with the launcher. It also replaces the world position Make has just
    // set.
    mainBallObject.transform().SetLocalPosition({0.0f, L::LauncherY - L::CharacterY, 0.0f});
    mainBallObject.AddComponent<MainBall>();
    GameObject& displayBall = BuildBall(scene, &mainBallObject.transform(), a);

    auto& shooter = b.Make("ShootHandler").AddComponent<ShootHandler>();
    // The shooter works with the Ball on the object just built and not with the MainBall holder
    // above it.
    shooter._mainBall = displayBall.GetComponent<Ball>();
    shooter._skinSettings = a.skinSettings;
    shooter._ballSpeedUpGameEvent = a.ballSpeedUpGameEvent;
    shooter._shootingSequenceCompleted = a.shootingSequenceCompleted;
    shooter._shootingSequenceStarted = a.shootingSequenceStarted;
    shooter._returnBallsRequestedByPlayer = a.returnBallsRequestedByPlayer;
    shooter._allBricksAreCleared = a.allBricksAreCleared;
    shooter._gameOver = a.gameOver;
    shooter._remainingBallsToShootSequentially = a.remainingBallsToShootSequentially;

    b.Make("DragHandler").AddComponent<DragHandler>();

    // The in-game header and footer bars over the space above and below the play area.
    b.Make("EventSystem").AddComponent<Engine::EventSystem>();
    GameObject& canvasObject = b.MakeRect("GameplayCanvas");
    // The canvas has to come before the bars, which are created as its children.
    Engine::AddOverlayCanvas(canvasObject);
    auto* canvasRect = static_cast<Engine::RectTransform*>(&canvasObject.transform());

    GameObject& headerObject = b.MakeRect("InGameHeader", canvasRect);
    auto* header = static_cast<Engine::RectTransform*>(&headerObject.transform());
    // Anchored to both upper corners with a width delta of 0, the bar is always as wide as the
    // canvas. With the pivot on its upper edge, its 150 units hang down from the top; the footer
    // mirrors this at the bottom.
    header->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    header->SetPivot({0.5f, 1.0f});
    header->SetAnchoredPosition({0.0f, 0.0f});
    header->SetSizeDelta({0.0f, 150.0f});
    headerObject.AddComponent<Engine::Image>().SetColor({0.07f, 0.08f, 0.16f, 0.92f});

    GameObject& footerObject = b.MakeRect("InGameFooter", canvasRect);
    auto* footer = static_cast<Engine::RectTransform*>(&footerObject.transform());
    footer->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    footer->SetPivot({0.5f, 0.0f});
    footer->SetAnchoredPosition({0.0f, 0.0f});
    footer->SetSizeDelta({0.0f, 150.0f});
    footerObject.AddComponent<Engine::Image>().SetColor({0.07f, 0.08f, 0.16f, 0.92f});

    GameObject& fitObject = b.Make("GameplayBoundsFitHandler");
    auto& fit = fitObject.AddComponent<GameplayBoundsFitHandler>();
    // The handler gets the bars, the canvas and the camera together, since bar heights are in
    // canvas units and the field is in world units.
    fit._uiHeader = header;
    fit._uiFooter = footer;
    fit._canvasRect = canvasRect;
    fit._mainCamera = &camera;

    // This has to follow the last Make call, as a root made later would stay off. The screens and
    // the add-on are built after it, when the playfield's components are already awake.
    b.ActivateAll();
    BuildGameplayScreens(scene, a);
    BuildKindMetaAddOn(scene, a);
}

}  // namespace Ricolith
