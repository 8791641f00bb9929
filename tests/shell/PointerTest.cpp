// The game's pointer, click tracking and roll-over buttons.
#include "tests/shell/ShellFixture.h"

#include <memory>

#include "engine/KGraphic.h"
#include "engine/KInput.h"
#include "shell/glue/Surfaces.h"
#include "shell/glue/Vuz.h"

class PointerTest : public ShellFixture {};

TEST_F(PointerTest, PressKeepsItsStartWhileDraggedAndForgetsItOnRelease) {
    Headless::setMouse(300, 200);
    Headless::setMouseButton(true);
    // Reading the button is what records where the press began.
    EXPECT_TRUE(GetLeftMouseButton());
    Headless::setMouse(340, 260);
    EXPECT_TRUE(GetLeftMouseButton());
    // The start stays at (300, 200) after the drag to (340, 260).
    EXPECT_EQ(startClickX, 300);
    EXPECT_EQ(startClickY, 200);
    Headless::setMouseButton(false);
    EXPECT_FALSE(GetLeftMouseButton());
    // -1 marks that no press is held.
    EXPECT_EQ(startClickX, -1);
    EXPECT_EQ(startClickY, -1);
}

TEST_F(PointerTest, RollOverCountsOnlyAPressThatBeganWhereThePointerIs) {
    openGameWindow();
    KGraphic button;
    // The cases show the area is 350..447 by 207..243 with its edges inside: 0 inside, 2 outside.
    // (343, 196) is where the lit picture is drawn.
    SetHotSpotSurface(&button, 343, 196, 350, 207, 447, 243);
    struct Case {
        int x, y;
        int expected;
    } cases[] = {{350, 207, 0}, {447, 243, 0}, {349, 207, 2}, {448, 243, 2}, {350, 244, 2}, {400, 220, 0}};
    for (const Case &c : cases) {
        Headless::setMouse(c.x, c.y);
        EXPECT_EQ(IsMouseInRollOver(&button), c.expected) << c.x << "," << c.y;
    }
    // A press at (400, 220) counts there, not after it is dragged elsewhere on the button.
    Headless::setMouse(400, 220);
    Headless::setMouseButton(true);
    GetLeftMouseButton();
    // 1 only while the pointer is where the press began; one pixel over, at 401, it falls back to
    // 0, the plain inside value.
    EXPECT_EQ(IsMouseInRollOver(&button), 1);
    Headless::setMouse(401, 220);
    EXPECT_EQ(IsMouseInRollOver(&button), 0);
    // A press that began off the button and is dragged onto it never counts.
    Headless::setMouseButton(false);
    GetLeftMouseButton();
    Headless::setMouse(10, 10);
    Headless::setMouseButton(true);
    GetLeftMouseButton();
    Headless::setMouse(400, 220);
    // The press began at (10, 10), off the button, so it still reads 0 over it.
    EXPECT_EQ(IsMouseInRollOver(&button), 0);
}

TEST_F(PointerTest, HoveredButtonDrawsItsLitPictureAtItsRollPosition) {
    openGameWindow();
    std::unique_ptr<KGraphic> lit(CreateSurfaceFromFile(Vuz_MakeFilePath("data\\general\\curseur.bmp")));
    ASSERT_TRUE(lit) << "generated pointer picture missing";
    SetHotSpotSurface(lit.get(), 343, 196, 350, 207, 447, 243);
    Headless::clearDrawList();
    Headless::setMouse(360, 210);
    // Hovering draws the lit picture once, unblended, at (343, 196), with its whole width.
    IsMouseInRollOver(lit.get());
    ASSERT_EQ(Headless::drawList().size(), 1u);
    const Headless::DrawRecord &r = Headless::drawList()[0];
    EXPECT_EQ(r.destX, 343);
    EXPECT_EQ(r.destY, 196);
    EXPECT_FALSE(r.blended);
    EXPECT_EQ(r.x2 - r.x1, lit->pictureWidth);
}

TEST_F(PointerTest, PointerRestsThenPlaysFramesOneToFour) {
    openGameWindow();
    ASSERT_TRUE(InitialiseCursors());
    Headless::setMouse(100, 100);
    // Returns x1 of the last draw, the frame's column in the pointer picture.
    auto frameAfter = [&](int calls) {
        for (int i = 0; i < calls; ++i)
            ShowPointer();
        return static_cast<int>(Headless::drawList().back().x1);
    };
    // Traced: after 201 calls the frame is 0; at call 206 it is 21, at 212 42, at 224 84, at 230
    // back to 0, and at 430 still 0.
    EXPECT_EQ(frameAfter(201), 0);
    EXPECT_EQ(frameAfter(5), 21);      // call 206
    EXPECT_EQ(frameAfter(6), 42);
    EXPECT_EQ(frameAfter(12), 84);
    EXPECT_EQ(frameAfter(6), 0);       // back to rest
    EXPECT_EQ(frameAfter(200), 0);
    const Headless::DrawRecord &r = Headless::drawList().back();
    // The game's pointer is drawn blended, at the mouse position.
    EXPECT_TRUE(r.blended);
    EXPECT_EQ(r.destX, 100);
    EXPECT_EQ(r.destY, 100);
    FreeCursors();
}

TEST_F(PointerTest, SystemPointerShowsOnceOffTheSceneAndHidesAgainOnIt) {
    openGameWindow();
    ASSERT_TRUE(InitialiseCursors());
    // Setting up the cursors hides the system pointer, leaving a depth above 0.
    const int hiddenDepth = Headless::cursorHideDepth();
    EXPECT_GT(hiddenDepth, 0);
    Headless::clearDrawList();
    Headless::setMouse(-10, 300);
    // Two calls off the scene show the system pointer once: the depth reaches 0, not below, and
    // nothing is drawn.
    ShowPointer();
    ShowPointer();
    EXPECT_TRUE(systemCursorShown);
    EXPECT_EQ(Headless::cursorHideDepth(), 0);
    EXPECT_TRUE(Headless::drawList().empty());
    Headless::setMouse(800, 600);   // the far edges still count as inside
    ShowPointer();
    EXPECT_FALSE(systemCursorShown);
    // Back on the scene, the pointer is hidden to the same depth as before and one draw is made.
    EXPECT_EQ(Headless::cursorHideDepth(), hiddenDepth);
    EXPECT_EQ(Headless::drawList().size(), 1u);
    FreeCursors();
    // Freeing the cursors leaves the system pointer shown.
    EXPECT_EQ(Headless::cursorHideDepth(), 0);
}
