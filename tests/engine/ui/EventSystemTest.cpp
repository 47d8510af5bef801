/*
 * Sends taps, drags and several fingers through the event system and checks which object receives
 * them. The path has two halves: a raycast picks the topmost element that accepts the pointer, and
 * the press, click or drag then goes to a handler on that element or above it. The tests vary the
 * first half with sibling order, canvas sorting, render modes and canvas groups, and the second
 * with drag distances and with handlers that throw, destroy their button or switch the event
 * system off. Results are read from click counters, raycast lists and a journal of drag callbacks.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::Vector2;

// Filled by DragRecorder in the order of its callbacks. It outlives a single test, so the fixture
// empties it before each one.
std::vector<std::string> journal;

// Notes each callback as a short string, so a whole gesture can be compared as one list. The start
// of a drag records the pointer's x position, a drag step its change in x, both cut to whole
// pixels.
class DragRecorder : public Engine::Component,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
public:
    void OnPointerDown(Engine::PointerEventData&) override { journal.push_back("down"); }
    void OnPointerUp(Engine::PointerEventData&) override { journal.push_back("up"); }
    void OnBeginDrag(Engine::PointerEventData& e) override {
        journal.push_back("begin@" + std::to_string(static_cast<int>(e.position.x)));
    }
    void OnDrag(Engine::PointerEventData& e) override {
        journal.push_back("drag+" + std::to_string(static_cast<int>(e.delta.x)));
    }
    void OnEndDrag(Engine::PointerEventData&) override { journal.push_back("end"); }
};

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    UiTesting::UiScene ui;
};

TEST_F(EventSystemTest, TapOnAButtonClicksItOnce) {
    int clicks = 0;
    ui.AddButton("button", nullptr, {100, 100, 200, 80}, &clicks);
    ui.Input().Tap({150, 140});
    ui.Play();
    EXPECT_EQ(clicks, 1);
    // Beyond the button, which ends at x = 300.
    ui.Input().Tap({350, 140});
    ui.Play();
    EXPECT_EQ(clicks, 1);
}

// A click needs the press and the release on the same button; neither end of this gesture may
// count as one.
TEST_F(EventSystemTest, PressOnOneButtonAndReleaseOnAnotherClicksNeither) {
    int a = 0, b = 0;
    ui.AddButton("a", nullptr, {100, 100, 200, 80}, &a);
    ui.AddButton("b", nullptr, {400, 100, 200, 80}, &b);
    ui.Input().Press({150, 140}).MoveTo({450, 140}).Release();
    ui.Play();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
}

// A group that is not interactable still blocks raycasts: the dimmed button stays the topmost hit
// and swallows the tap, so the button at the same place below it hears nothing. The pointer
// therefore counts as being over the UI although nothing was clicked.
TEST_F(EventSystemTest, AButtonUnderANonInteractableGroupIgnoresTheClickAndKeepsItFromWhatIsBelow) {
    int below = 0, dimmed = 0;
    ui.AddButton("below", nullptr, {100, 100, 200, 80}, &below);
    Engine::RectTransform& panel = ui.Rect("panel", nullptr, {0, 0, 1000, 1000});
    auto& group = panel.gameObject().AddComponent<Engine::CanvasGroup>();
    group.SetAlpha(0.3f);
    group.SetInteractable(false);
    Engine::Button& button = ui.AddButton("dimmed", &panel, {100, 100, 200, 80}, &dimmed);
    EXPECT_FALSE(button.IsInteractable());

    ui.Input().Tap({150, 140});
    ui.Play();
    EXPECT_EQ(dimmed, 0);
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(ui.Events().IsPointerOverGameObject());

    group.SetInteractable(true);
    ui.Input().Tap({150, 140});
    ui.Play();
    EXPECT_EQ(dimmed, 1);
    EXPECT_EQ(below, 0);
}

// Two elements cover the lower button, each let through for a different reason: the overlay
// because its parent group does not block raycasts, the decoration because it is no raycast target
// itself.
TEST_F(EventSystemTest, APanelThatDoesNotBlockRaycastsLetsTheClickThrough) {
    int below = 0, passThrough = 0;
    ui.AddButton("below", nullptr, {100, 100, 200, 80}, &below);
    Engine::RectTransform& panel = ui.Rect("panel", nullptr, {0, 0, 1000, 1000});
    panel.gameObject().AddComponent<Engine::CanvasGroup>().SetBlocksRaycasts(false);
    ui.AddButton("overlay", &panel, {100, 100, 200, 80}, &passThrough);
    ui.AddImage("decoration", nullptr, {0, 0, 1000, 1000}).SetRaycastTarget(false);

    ui.Input().Tap({150, 140});
    ui.Play();
    EXPECT_EQ(passThrough, 0);
    EXPECT_EQ(below, 1);
}

// Canvases come in falling sorting order. Within one canvas a later sibling lies over an earlier
// one and a child over its parent. The canvas of order 10 would come first, but without a
// raycaster its image does not appear in the list.
TEST_F(EventSystemTest, RaycastsListTheTopmostElementFirst) {
    ui.AddImage("first", nullptr, {0, 0, 500, 500});
    Engine::Image& second = ui.AddImage("second", nullptr, {0, 0, 500, 500});
    ui.AddImage("child of second", &second.transform(), {0, 0, 100, 100});
    Engine::Canvas& top = ui.MakeCanvas("top", 5);
    ui.AddImage("on top", &top.transform(), {0, 0, 100, 100});
    Engine::Canvas& unreachable = ui.MakeCanvas("no raycaster", 10, false);
    ui.AddImage("not hit", &unreachable.transform(), {0, 0, 100, 100});
    Engine::Canvas& below = ui.MakeCanvas("below", -1);
    ui.AddImage("under everything", &below.transform(), {0, 0, 100, 100});
    // No frame has run yet, so the canvases are brought up to date by hand before the raycast.
    Engine::Canvas::ForceUpdateCanvases();

    std::vector<std::string> names;
    for (const auto& hit : ui.Events().RaycastAll({50, 50})) names.push_back(hit.gameObject->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"on top", "child of second", "second", "first", "under everything"}));

    // Takes its child out of the list as well, with no frame in between.
    second.gameObject().SetActive(false);
    names.clear();
    for (const auto& hit : ui.Events().RaycastAll({50, 50})) names.push_back(hit.gameObject->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"on top", "first", "under everything"}));
}

TEST_F(EventSystemTest, WorldSpaceCanvasesTakeThePointerThroughTheirCameraBelowOverlays) {
    Engine::GameObject& cameraObject = ui.engine.Scene().CreateObject("camera");
    cameraObject.SetTag(Engine::Camera::MainCameraTag);
    // An orthographic size is half the visible height, so the 2000-pixel screen shows 20 units.
    cameraObject.AddComponent<Engine::Camera>().SetOrthographicSize(10.0f);  // 100 pixels per unit
    Engine::Canvas& world = ui.MakeCanvas("world", 50);
    world.SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    auto& rect = static_cast<Engine::RectTransform&>(world.transform());
    rect.SetSizeDelta({100, 100});
    // Scales 100 canvas units down to one world unit, or 100 pixels on the screen.
    rect.SetLocalScale({0.01f, 0.01f, 1.0f});
    rect.SetPosition({2.0f, 0.0f, 0.0f});
    int clicks = 0;
    ui.AddButton("in the world", &world.transform(), {0, 0, 100, 100}, &clicks);

    // The screen's centre, (500, 1000), is world (0, 0); 200 pixels to the right of it are 2
    // units. The tap at the centre further down misses the canvas for that reason.
    ui.Input().Tap({700, 1000});  // world (2, 0)
    ui.Play();
    EXPECT_EQ(clicks, 1);
    ui.Input().Tap({500, 1000});
    ui.Play();
    EXPECT_EQ(clicks, 1);

    ui.AddImage("overlay cover", nullptr, {600, 900, 200, 200});
    ui.Input().Tap({700, 1000});
    ui.Play();
    EXPECT_EQ(clicks, 1) << "an overlay canvas lies over every world-space one";
}

// A camera canvas lies in screen pixels like an overlay, however its camera is placed, and
// beneath every overlay canvas whatever its sorting order.
TEST_F(EventSystemTest, CameraCanvasesTakeThePointerInScreenPixelsBelowOverlays) {
    Engine::GameObject& cameraObject = ui.engine.Scene().CreateObject("camera");
    cameraObject.SetTag(Engine::Camera::MainCameraTag);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    // Neither the size nor the position below matches the pixels of the screen. If the pointer
    // went through the camera's view as on a world-space canvas, the taps would miss the button.
    camera.SetOrthographicSize(3.0f);
    cameraObject.transform().SetPosition({40.0f, -7.0f, -10.0f});
    Engine::Canvas& onCamera = ui.MakeCanvas("camera canvas", 50);
    onCamera.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
    onCamera.SetWorldCamera(&camera);
    // Brings the canvas up to date in its new mode before the button is placed on it.
    Engine::Canvas::ForceUpdateCanvases();
    int clicks = 0;
    ui.AddButton("on the camera", &onCamera.transform(), {600, 900, 200, 200}, &clicks);

    ui.Input().Tap({700, 1000});
    ui.Play();
    EXPECT_EQ(clicks, 1);
    ui.Input().Tap({500, 1000});
    ui.Play();
    EXPECT_EQ(clicks, 1);

    ui.AddImage("overlay cover", nullptr, {650, 950, 100, 100});
    ui.Input().Tap({700, 1000});
    ui.Play();
    EXPECT_EQ(clicks, 1) << "an overlay canvas of a lower sorting order still lies over a camera one";
    // Inside the button, which starts at (600, 900), but outside the cover, which starts at (650,
    // 950). The cover blocks just the part it lies over.
    ui.Input().Tap({610, 910});
    ui.Play();
    EXPECT_EQ(clicks, 2);
}

// The threshold itself already counts as a drag: 9 pixels are a click, 10 are not. Once it has
// been reached the click stays lost, even when the pointer returns to where it was pressed.
TEST_F(EventSystemTest, MovingTheDragThresholdAwayCancelsTheClick) {
    int clicks = 0;
    ui.AddButton("button", nullptr, {100, 100, 400, 80}, &clicks);
    ASSERT_EQ(ui.Events().PixelDragThreshold(), 10);

    ui.Input().Press({150, 140}).MoveTo({159, 140}).Release();
    ui.Play();
    EXPECT_EQ(clicks, 1) << "9 pixels stay a click";

    ui.Input().Press({150, 140}).MoveTo({160, 140}).MoveTo({150, 140}).Release();
    ui.Play();
    EXPECT_EQ(clicks, 1) << "10 pixels away and back is no click";

    ui.Events().SetPixelDragThreshold(26);
    ui.Input().Press({150, 140}).MoveTo({175, 140}).Release();
    ui.Play();
    EXPECT_EQ(clicks, 2) << "25 pixels under a threshold of 26";
}

TEST_F(EventSystemTest, DragsGoToTheFirstDragHandlerAboveTheElement) {
    Engine::Image& list = ui.AddImage("list", nullptr, {0, 0, 1000, 1000});
    list.gameObject().AddComponent<DragRecorder>();
    int clicks = 0;
    ui.AddButton("cell", &list.transform(), {100, 100, 200, 80}, &clicks);

    // The move to 155 is 5 pixels long and records nothing. The move to 170 records the start and
    // a first step of 15, its distance from 155 and not from the press at 150.
    ui.Input().Press({150, 140}).MoveTo({155, 140}).MoveTo({170, 140}).MoveTo({200, 140}).Release();
    ui.Play();
    // The press went to the cell, so the list sees only the drag: it begins once the pointer is
    // 20 pixels away, and each later move is a drag.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin@170", "drag+15", "drag+30", "end"}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, ReportsWhetherEachPointerIsOverUi) {
    ui.AddImage("panel", nullptr, {0, 0, 500, 500});
    ui.Input().MoveTo({100, 100});
    ui.Play();
    EXPECT_TRUE(ui.Events().IsPointerOverGameObject()) << "a hovering mouse";
    ui.Input().MoveTo({700, 700});
    ui.Play();
    EXPECT_FALSE(ui.Events().IsPointerOverGameObject());

    // Two pointers go down before the one step: pointer 0 outside the panel and finger 1 on it.
    // Neither is released, so both are still known when asked about; an id that was never pressed
    // counts as not over anything.
    ui.Input().Press({700, 700}, 0).With({Engine::InputEvent::Type::FingerDown, 1, {100, 100}});
    ui.engine.Step();
    EXPECT_FALSE(ui.Events().IsPointerOverGameObject(0));
    EXPECT_TRUE(ui.Events().IsPointerOverGameObject(1));
    EXPECT_FALSE(ui.Events().IsPointerOverGameObject(2));
}

TEST_F(EventSystemTest, AClickHandlerThatThrowsOrHidesItsButtonLeavesTheFrameRunning) {
    Testing::LogCapture log;
    int clicks = 0;
    Engine::Button& button = ui.AddButton("button", nullptr, {100, 100, 200, 80}, &clicks);
    // Added after the listener that counts, so the count is made before the exception. The
    // exception has to end up in the log and must not keep the second tap from being handled.
    button.onClick.AddListener(Engine::Action([] { throw std::runtime_error("boom"); }));
    Engine::Button& hider = ui.AddButton("hider", nullptr, {400, 100, 200, 80}, nullptr);
    hider.onClick.AddListener(Engine::Action([&] { Engine::Destroy(&hider.gameObject()); }));

    ui.Input().Tap({150, 140}).Tap({450, 140});
    ui.Play();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_TRUE(ui.Events().RaycastAll({450, 140}).empty());
}

// Finger 1 is still down on the button when the click of pointer 0 switches the system off. The
// system must forget that finger, so its later release is no click, and neither is the tap that
// follows.
TEST_F(EventSystemTest, AClickThatSwitchesTheEventSystemOffEndsItsPointersSafely) {
    int clicks = 0;
    Engine::Button& button = ui.AddButton("button", nullptr, {100, 100, 200, 80}, &clicks);
    // Held for the whole test, as the object is still queried after it has stopped being the
    // current event system.
    Engine::EventSystem& events = ui.Events();
    button.onClick.AddListener(Engine::Action([&] { events.gameObject().SetActive(false); }));
    ui.Input().Press({150, 140}, 0).With({Engine::InputEvent::Type::FingerDown, 1, {160, 140}});
    ui.Input().Release(0);
    ui.Play();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Engine::EventSystem::Current(), nullptr);
    EXPECT_FALSE(events.IsPointerOverGameObject(1));
    ui.Input().Release(1).Tap({150, 140});
    ui.Play();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
