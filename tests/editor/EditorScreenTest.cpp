// The editor in its window, headless: a scripted session of the pointer and keys (place,
// move, undo, redo, save, reopen) checked on the draw list; the level drawn as the game
// draws it; problems marked on their bricks and listed; the help; the file prompts;
// settings keys kept in the compiler's ranges; prove it; quitting, a new level and opening
// another over unsaved changes; the window's title.
#include "tests/editor/EditorFixtures.h"
#include "tests/editor/EditorScreenFixture.h"
#include "tools/editor/EditorCommands.h"
#include "tools/editor/EditorFiles.h"
#include "tools/editor/EditorHelp.h"
#include "tools/editor/EditorPanel.h"
#include "tools/levelkit/LevelWriter.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "level/BrickWall.h"
#include "level/LevelFile.h"
#include "play/GameLoop.h"
#include "play/Scene.h"

using editortest::brick;

namespace {

// Looks up the palette slot whose design is the named one and returns its rectangle. A name that
// no slot matches gives an all-zero rectangle, so a click meant for it lands in the top-left
// corner rather than failing here.
EditorRect paletteSlot(const char *design) {
    for (const EditorPaletteSlot &slot : EditorPanel_Palette())
        if (slot.design == forge::designByName(design))
            return slot.rect;
    return {0, 0, 0, 0};
}

// Frames drawn with the pointer here show no ghost or hover mark. The brick counts taken after
// such a frame therefore see only the bricks that were placed.
const int kOffWallX = 400, kOffWallY = 450;   // on the beach: no ghost, no hover

} // namespace

// One session from an empty source to a saved file. A click at 305,105 snaps to a crate at 298,100
// and one at 505,105 to 498,100. The drag moves the first crate by 40 pixels each way, to 338,140.
// Undo and redo each take one press, so the whole drag is a single undo step.
TEST_F(EditorScreen, AScriptedSessionPlacesMovesUndoesRedoesSavesAndReopens) {
    const std::string source = folder.file("session.lvl");
    open(source);
    // The path is kept even though no file exists yet, so the later Ctrl+S writes straight to it
    // without a prompt.
    EXPECT_EQ(s.doc.path, source) << "a source that does not exist yet is a new level saved there";

    // Clicking 5 pixels inside the slot's corner picks its design as the brush.
    const EditorRect crate = paletteSlot("crate");
    click(crate.left + 5, crate.top + 5);
    EXPECT_EQ(s.brush.design, forge::designByName("crate"));

    // The frame runs with the button up, so only the ghost and the hover mark appear; nothing is
    // placed yet.
    frame(305, 105);
    EXPECT_EQ(brickDrawn("crate", 298, 100), 1) << "the brush's ghost, snapped to the sources' grid";
    EXPECT_EQ(markDrawn(EditorSheet::MARK_HOVER, 298, 100), 1);
    click(305, 105);
    click(505, 105);
    // Moving off the wall keeps the ghost from being counted as a third crate at 298,100.
    frame(kOffWallX, kOffWallY);
    // This is an assert because bricks[0] and bricks[1] are read further down.
    ASSERT_EQ(s.doc.plan.bricks.size(), 2u);
    EXPECT_EQ(brickDrawn("crate", 298, 100), 1) << "the game's wall holds the placed crate";
    EXPECT_EQ(brickDrawn("crate", 498, 100), 1);

    // The drag starts on the placed crate at 305,105, so it moves that crate instead of painting a
    // new one.
    drag(305, 105, 345, 145);   // forty pixels right and down: two cells each way
    frame(kOffWallX, kOffWallY);
    EXPECT_EQ(brickDrawn("crate", 298, 100), 0);
    EXPECT_EQ(brickDrawn("crate", 338, 140), 1);
    EXPECT_EQ(markDrawn(EditorSheet::MARK_SELECTED, 338, 140), 1) << "the dragged crate is selected";

    press({KEY_LCONTROL, KEY_Z});
    EXPECT_EQ(brickDrawn("crate", 298, 100), 1) << "undo puts the crate back";
    EXPECT_EQ(brickDrawn("crate", 338, 140), 0);
    press({KEY_LCONTROL, KEY_Y});
    EXPECT_EQ(brickDrawn("crate", 338, 140), 1) << "redo moves it again";

    // Saving writes to doc.path and clears the modified flag.
    press({KEY_LCONTROL, KEY_S});
    ASSERT_TRUE(std::filesystem::exists(source));
    EXPECT_FALSE(Editor_IsModified(s.doc));
    // A fresh EditorDoc reads the file back. The brick order survives the save: index 0 is the
    // moved crate at 338 and index 1 the one at 498.
    EditorDoc reopened;
    std::string error;
    ASSERT_TRUE(Editor_OpenFile(reopened, source, error)) << error;
    EXPECT_TRUE(forge::sameLevel(reopened.plan, s.doc.plan));
    EXPECT_EQ(reopened.plan.bricks[0].left, 338);
    EXPECT_EQ(reopened.plan.bricks[1].left, 498);
}

// Runs on the sound level, whose bricks 0 to 3 end with a stone near 410,210. Every key below is
// one edit. The six undos at the end therefore take back Equal, B, Down, Shift+Right, the
// Ctrl+click erase and the Backspace, in that order.
TEST_F(EditorScreen, ShiftBandCtrlClickAndKeysActOnTheSelection) {
    const std::string source = folder.file("row.lvl");
    testsupport::writeFileText(source, forge::writeLevelSource(editortest::soundLevel()));
    open(source);
    // The band takes three frames. The first has the button up with Shift held, the second presses
    // at 172,30 to anchor the band, and the third drags to 330,50. The release frame that follows
    // selects bricks 0, 1 and 2.
    frame(170 + 2, 30, false, {KEY_LSHIFT});
    frame(172, 30, true, {KEY_LSHIFT});
    frame(330, 50, true, {KEY_LSHIFT});
    EXPECT_EQ(markDrawn(EditorSheet::MARK_BAND, 172, 30), 1) << "the band is drawn while dragged";
    frame(330, 50, false, {KEY_LSHIFT});
    EXPECT_EQ(s.doc.selection, (std::vector<int>{0, 1, 2}));
    // Equal raises each selected brick's strength by one: brick 0 goes from 1 to 2 and brick 1
    // from 2 to 3.
    press({KEY_EQUAL});
    EXPECT_EQ(s.doc.plan.bricks[0].strength, 2);
    EXPECT_EQ(s.doc.plan.bricks[1].strength, 3);
    press({KEY_B});
    EXPECT_EQ(s.doc.plan.bricks[2].bonus, Editor_StepBonus(-1, 1)) << "all take the bonus after the first one's";
    // Down moves the selection 20 pixels, taking brick 0's top from 40 to 60. Shift+Right moves it
    // one pixel, from 178 to 179.
    press({KEY_DOWN});
    EXPECT_EQ(s.doc.plan.bricks[0].top, 60);
    press({KEY_LSHIFT, KEY_RIGHT});
    EXPECT_EQ(s.doc.plan.bricks[0].left, 179);
    // Ctrl+click on the unselected stone erases it and leaves the three selected bricks. Backspace
    // then deletes those three.
    click(410, 210, {KEY_LCONTROL});
    EXPECT_EQ(s.doc.plan.bricks.size(), 3u) << "ctrl+click erased the stone";
    press({KEY_BACKSPACE});
    EXPECT_TRUE(s.doc.plan.bricks.empty());
    for (int i = 0; i < 6; ++i)
        press({KEY_LCONTROL, KEY_Z});
    EXPECT_TRUE(forge::sameLevel(s.doc.plan, editortest::soundLevel()));
}

// The editor's clean view, reached with Tab, is compared with the game's own draw of the compiled
// map for the same level. Index 20 of the shipped sources pairs with forged map 21.
TEST_F(EditorScreen, TheLevelIsDrawnAsTheGameDrawsItsMap) {
    open(editortest::shippedSources()[20]);   // 21-volcano: island5 and many designs
    press({KEY_TAB});
    // The draw list is taken straight after the Tab press, before the game's frame is drawn.
    const std::vector<Headless::DrawRecord> editor = Headless::drawList();

    ASSERT_TRUE(Level_LoadLevel(editortest::forgedMap(21).c_str()));
    MainGame_StartLevel(true);
    // The draw list is cleared so that the game's list holds only what MainGame_BlitGame draws.
    Headless::clearDrawList();
    MainGame_BlitGame();
    const std::vector<Headless::DrawRecord> game = Headless::drawList();

    // Keeps only the island, plank and grass pictures and turns each into text: the picture name,
    // the source rectangle and the destination. The two lists then compare entry by entry, in draw
    // order. The rfind(..., 0) == 0 tests are prefix checks.
    const auto levelParts = [](const std::vector<Headless::DrawRecord> &list) {
        std::vector<std::string> parts;
        for (const Headless::DrawRecord &d : list)
            if (d.picture.rfind("island", 0) == 0 || d.picture.rfind("planche", 0) == 0 || d.picture == "herbe.bmp")
                parts.push_back(d.picture + " " + std::to_string(int(d.x1)) + "," + std::to_string(int(d.y1)) + "," +
                                std::to_string(int(d.x2)) + "," + std::to_string(int(d.y2)) + " at " +
                                std::to_string(d.destX) + "," + std::to_string(d.destY));
        return parts;
    };
    // More than 50 parts means the equality below cannot pass on two nearly empty lists.
    EXPECT_GT(levelParts(game).size(), 50u);
    EXPECT_EQ(levelParts(editor), levelParts(game));
    EXPECT_EQ(levelParts(game).front(), "island5.bmp 0,0,800,600 at 0,0");
    for (const Headless::DrawRecord &d : editor)
        EXPECT_NE(d.picture, "sheet.bmp") << "the clean view has none of the editor's marks";
}

// Two faults are added to the sound level as bricks 4 and 5. The short red at 190,40 overlaps
// brick 0 at 178,40, so both of those bricks carry the problem mark. The plank at 740,100 reaches
// past the right limit, 786.
TEST_F(EditorScreen, EveryProblemIsMarkedOnItsBrickAndTheStatusLineListsIt) {
    forge::LevelPlan plan = editortest::soundLevel();
    plan.bricks.push_back(brick("short_red", 190, 40));   // over the first plank
    plan.bricks.push_back(brick("plank", 740, 100));       // past the right wall
    const std::string source = folder.file("faulty.lvl");
    testsupport::writeFileText(source, forge::writeLevelSource(plan));
    open(source);
    frame(kOffWallX, kOffWallY);
    ASSERT_EQ(s.checks.problems.size(), 2u);
    EXPECT_EQ(markDrawn(EditorSheet::MARK_PROBLEM, 190, 40), 1);
    EXPECT_EQ(markDrawn(EditorSheet::MARK_PROBLEM, 178, 40), 1);
    EXPECT_EQ(markDrawn(EditorSheet::MARK_PROBLEM, 740, 100), 1);
    EXPECT_EQ(markDrawn(EditorSheet::MARK_PROBLEM, 298, 40), 0) << "a sound brick is not marked";
    EXPECT_EQ(EditorPanel_StatusText(s), "problem 1 of 2: plank at 740,100 leaves the wall area (x 170..786, y 0..380)");
    // The status line is the bottom glyph row, at y 600 - kGlyphH. Its first letter 'p' is drawn
    // at x 0 with the alert colour's glyph.
    const EditorSheet::Rect p = EditorSheet::Glyph(EditorSheet::TEXT_ALERT, 'p');
    EXPECT_EQ(drawn("sheet.bmp", p.left, p.top, p.right, p.bottom, 0, 600 - EditorSheet::kGlyphH), 1)
        << "the status line, in the alert colour";

    // When the pointer is over a brick with a problem, the status line names that brick's problem
    // rather than the first one in the list.
    frame(205, 45);   // the pointer on the short plank: its own problem
    EXPECT_EQ(EditorPanel_StatusText(s).rfind("problem 2 of 2: brick overlaps", 0), 0u) << EditorPanel_StatusText(s);
    // After two presses of N the selection is {0, 4}: the overlap selects both of its bricks, the
    // original plank and the added short red.
    press({KEY_N});
    press({KEY_N});
    EXPECT_EQ(s.doc.selection, (std::vector<int>{0, 4})) << "N steps to the overlap and selects both bricks";

    // F2 opens the problem list. Its second entry's digit '2' is drawn one glyph in from x 176,
    // three glyph rows below y 4.
    press({KEY_F2});
    const EditorSheet::Rect digit = EditorSheet::Glyph(EditorSheet::TEXT_PLAIN, '2');
    EXPECT_EQ(drawn("sheet.bmp", digit.left, digit.top, digit.right, digit.bottom, 176 + EditorSheet::kGlyphW,
                    4 + 3 * EditorSheet::kGlyphH),
              1)
        << "the problem list's second entry";
    press({KEY_ESCAPE});
    EXPECT_FALSE(s.ui.problemList);
    // P is refused while the level has problems, so the proof stays idle.
    press({KEY_P});
    EXPECT_EQ(s.prove.state, PROVE_IDLE) << "an unsound level is never played";
}

// A max speed of 6 with bonus 13 on brick 0 is a setting problem. It shows in the settings row,
// the second glyph row from the bottom, and on the brick too.
TEST_F(EditorScreen, ASettingWithAProblemIsShownInTheAlertColour) {
    forge::LevelPlan plan = editortest::soundLevel();
    plan.maxSpeed = 6;
    plan.bricks[0].bonus = 13;   // fast balls: 6 x 1.5 outruns the bat
    const std::string source = folder.file("fast.lvl");
    testsupport::writeFileText(source, forge::writeLevelSource(plan));
    open(source);
    const int settingsY = 600 - 2 * EditorSheet::kGlyphH;
    // The top-speed field starts after the text before it. "island island2.bmp  " is 20
    // characters, "tune tune3.ogg  " 16 and "gravity 0.02  " 14, which gives 50 glyphs. Gravity
    // therefore starts 14 glyphs earlier, at 36 glyphs.
    const int topSpeedX = EditorSheet::kGlyphW * static_cast<int>(std::string("island island2.bmp  tune tune3.ogg  "
                                                                              "gravity 0.02  ").size());
    const auto firstLetter = [&](EditorSheet::TextColour colour, char ch, int x) {
        const EditorSheet::Rect g = EditorSheet::Glyph(colour, ch);
        return drawn("sheet.bmp", g.left, g.top, g.right, g.bottom, x, settingsY);
    };
    EXPECT_EQ(firstLetter(EditorSheet::TEXT_ALERT, 't', topSpeedX), 1);
    EXPECT_EQ(firstLetter(EditorSheet::TEXT_PLAIN, 'g', topSpeedX - EditorSheet::kGlyphW * 14), 1)
        << "gravity has no problem";
    EXPECT_EQ(markDrawn(EditorSheet::MARK_PROBLEM, 178, 40), 1) << "the fast-balls brick is marked too";
    // Nine F7 presses in all take the max speed from 6 to 5.1, at 0.1 per press. That clears both
    // the setting problem and the brick's problem.
    press({KEY_F7});
    for (int i = 0; i < 8; ++i)
        press({KEY_F7});
    EXPECT_EQ(firstLetter(EditorSheet::TEXT_PLAIN, 't', topSpeedX), 1) << "at 5.1 a sped-up ball still meets the bat";
    EXPECT_TRUE(Editor_LevelIsSound(s.checks));
}

// Checks the palette against its panel. There is one slot per brick design, and every slot lies
// inside the left panel and above the bottom three glyph rows. Clicking a slot's centre picks its
// design, marks the slot as selected and draws the design's picture at the slot's corner.
TEST_F(EditorScreen, ThePaletteFitsThePanelAndEveryDesignCanBePicked) {
    open("");
    ASSERT_EQ(EditorPanel_Palette().size(), static_cast<size_t>(forge::kBrickDesignCount));
    EXPECT_LE(EditorPanel_Bottom(), 600 - 3 * EditorSheet::kGlyphH) << "above the lines along the bottom";
    for (const EditorPaletteSlot &slot : EditorPanel_Palette()) {
        SCOPED_TRACE(forge::kBrickDesigns[slot.design].name);
        EXPECT_GE(slot.rect.left, 0);
        EXPECT_LE(slot.rect.right, forge::kFieldLeft) << "inside the left panel";
        for (const EditorPaletteSlot &other : EditorPanel_Palette()) {
            // This is the intersection test for half-open rectangles. Taking the slot's own
            // address skips comparing a slot with itself, and rectangles that only share an edge
            // do not count as overlapping.
            const bool overlap = &other != &slot && slot.rect.left < other.rect.right &&
                                 other.rect.left < slot.rect.right && slot.rect.top < other.rect.bottom &&
                                 other.rect.top < slot.rect.bottom;
            EXPECT_FALSE(overlap) << forge::kBrickDesigns[other.design].name;
        }
        click((slot.rect.left + slot.rect.right) / 2, (slot.rect.top + slot.rect.bottom) / 2);
        EXPECT_EQ(s.brush.design, slot.design);
        EXPECT_EQ(markDrawn(EditorSheet::MARK_SELECTED, slot.rect.left, slot.rect.top), 1);
        EXPECT_EQ(brickDrawn(forge::kBrickDesigns[slot.design].name, slot.rect.left, slot.rect.top), 1);
    }
}

// Each command that has keys must appear in the help: some line has to start with its keys and
// contain its description. Commands with null keys are skipped.
TEST_F(EditorScreen, TheHelpListsEveryCommand) {
    open("");
    const std::vector<std::string> lines = EditorHelp_Lines();
    int count = 0;
    const EditorCommand *commands = Editor_Commands(&count);
    for (int i = 0; i < count; ++i) {
        if (!commands[i].keys)
            continue;
        bool listed = false;
        for (const std::string &line : lines)
            listed |= line.rfind(commands[i].keys, 0) == 0 && line.find(commands[i].does) != std::string::npos;
        EXPECT_TRUE(listed) << commands[i].keys;
    }
    // F1 draws the help from y 4 in kGlyphH steps, one glyph in from x 176. The first character,
    // 'Z', is drawn bright. The last line's first character is drawn plain, lines.size() - 1 rows
    // down.
    press({KEY_F1});
    const EditorSheet::Rect z = EditorSheet::Glyph(EditorSheet::TEXT_BRIGHT, 'Z');
    EXPECT_EQ(drawn("sheet.bmp", z.left, z.top, z.right, z.bottom, 176 + EditorSheet::kGlyphW, 4), 1);
    const EditorSheet::Rect first = EditorSheet::Glyph(EditorSheet::TEXT_PLAIN, lines.back()[0]);
    EXPECT_EQ(drawn("sheet.bmp", first.left, first.top, first.right, first.bottom, 176 + EditorSheet::kGlyphW,
                    4 + static_cast<int>(lines.size() - 1) * EditorSheet::kGlyphH),
              1)
        << "the last line too";
    press({KEY_F1});
    EXPECT_FALSE(s.ui.help);
}

// The cases run one after another on the same plan, so each starts where the one before it
// stopped. A count larger than its range needs shows the clamp. From 0.13, twenty presses of F9
// stop at 0, and two hundred presses of F10 stop at 1.
TEST_F(EditorScreen, SettingsKeysStayInTheCompilersRanges) {
    open("");
    struct Case {
        EKeyboardLayout key;
        int presses;
        // A pointer to a member, so one loop body reads whichever float setting the case names.
        float forge::LevelPlan::*value;
        float expected;
    };
    const Case cases[] = {
        {KEY_F6, 5, &forge::LevelPlan::gravity, 0.025f},     {KEY_F5, 40, &forge::LevelPlan::gravity, 0.001f},
        {KEY_F8, 50, &forge::LevelPlan::maxSpeed, 8.0f},     {KEY_F7, 70, &forge::LevelPlan::maxSpeed, 2.0f},
        {KEY_F10, 3, &forge::LevelPlan::increment, 0.13f},   {KEY_F9, 20, &forge::LevelPlan::increment, 0.0f},
        {KEY_F10, 200, &forge::LevelPlan::increment, 1.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        for (int i = 0; i < c.presses; ++i)
            press({c.key});
        EXPECT_FLOAT_EQ(s.doc.plan.*c.value, c.expected);
        // The empty level always has its own problem, so one problem is allowed. More than one
        // would mean a setting had left the compiler's range.
        EXPECT_TRUE(forge::findProblems(s.doc.plan).size() <= 1) << "only the empty wall's own problem";
    }
    press({KEY_I});
    frame();
    EXPECT_EQ(s.doc.plan.island, "island2.bmp");
    EXPECT_EQ(drawn("island2.bmp", 0, 0, 800, 600, 0, 0), 1) << "the new island is shown";
    press({KEY_LSHIFT, KEY_M});
    EXPECT_EQ(s.doc.plan.music, "tune6.ogg");
    // RightBracket steps the brush to the second design in palette order. Shift+Equal sets the
    // brush strength to 11, and G turns snapping off.
    press({KEY_RBRACKET});
    EXPECT_EQ(s.brush.design, Editor_PaletteOrder()[1]);
    press({KEY_LSHIFT, KEY_EQUAL});
    EXPECT_EQ(Editor_BrushStrength(s.brush), 11);
    press({KEY_G});
    EXPECT_FALSE(s.ui.snap);
    // With snapping off, the ghost sits at the exact pointer position, 301,103, rather than at a
    // grid corner.
    frame(301, 103);
    EXPECT_EQ(brickDrawn(forge::kBrickDesigns[s.brush.design].name, 301, 103), 1) << "no snap: the ghost at the pointer";
}

// The save-as prompt takes a typed name and appends .lvl. The open prompt then lists the folder's
// two .lvl files.
TEST_F(EditorScreen, PromptsSaveUnderATypedNameAndOpenFromTheList) {
    testsupport::writeFileText(folder.file("a-first.lvl"), forge::writeLevelSource(editortest::soundLevel()));
    open(folder.file("a-first.lvl"));
    press({KEY_LCONTROL, KEY_LSHIFT, KEY_S});
    ASSERT_EQ(s.ui.prompt.kind, PROMPT_SAVE_AS);
    // Eleven backspaces are enough to empty whatever name the prompt was filled with.
    for (int i = 0; i < 11; ++i)
        press({KEY_BACKSPACE});
    for (EKeyboardLayout k : {KEY_M, KEY_Y, KEY_MINUS, KEY_C, KEY_A, KEY_S, KEY_T, KEY_L, KEY_E})
        press({k});
    // Shift+Minus types the underscore.
    press({KEY_LSHIFT, KEY_MINUS});
    press({KEY_2});
    EXPECT_EQ(s.ui.prompt.name, "my-castle_2");
    press({KEY_RETURN});
    EXPECT_EQ(s.doc.path, folder.file("my-castle_2.lvl"));
    EXPECT_TRUE(std::filesystem::exists(folder.file("my-castle_2.lvl")));

    press({KEY_LCONTROL, KEY_O});
    ASSERT_EQ(s.ui.prompt.kind, PROMPT_OPEN);
    EXPECT_EQ(s.ui.prompt.files.size(), 2u);
    // Two Downs over a two-entry list come back to the entry the list started on, which is
    // a-first.lvl.
    press({KEY_DOWN});
    press({KEY_DOWN});
    press({KEY_RETURN});
    EXPECT_EQ(s.doc.path, folder.file("a-first.lvl")) << "the list wraps round";
    EXPECT_EQ(s.ui.prompt.kind, PROMPT_NONE);
}

// Proving runs while frames are still drawn. The loop keeps calling frame(), with a 2 ms sleep,
// until the state leaves PROVE_RUNNING or 30 seconds pass. Counting more than one frame shows the
// editor did not block on the proof.
TEST_F(EditorScreen, ProveItRunsInTheBackgroundWhileTheEditorDraws) {
    open(editortest::shippedSources().front());
    press({KEY_P});
    ASSERT_EQ(s.prove.state, PROVE_RUNNING);
    int frames = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (s.prove.state == PROVE_RUNNING && std::chrono::steady_clock::now() < until) {
        frame();
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(s.prove.state, PROVE_FINISHED) << Editor_ProveText(s.prove);
    EXPECT_GT(frames, 1) << "the editor went on drawing frames meanwhile";
    EXPECT_EQ(Editor_ProveText(s.prove).rfind("proven: cleared in ", 0), 0u);
    // F6 is a settings edit; it clears the finished proof's text.
    press({KEY_F6});
    EXPECT_EQ(Editor_ProveText(s.prove), "") << "an edit clears the result of the level before it";
    press({KEY_P});
    ASSERT_EQ(s.prove.state, PROVE_RUNNING);
    // Over unsaved changes, the first Ctrl+N only warns. The second replaces the level, and that
    // also stops the proof that is running.
    press({KEY_LCONTROL, KEY_N});
    press({KEY_LCONTROL, KEY_N});   // over unsaved changes, asked twice
    EXPECT_EQ(s.prove.state, PROVE_IDLE) << "a new level stops the proof of the old one";
}

// The first quit request only warns about unsaved changes. A second request with no new edit in
// between quits.
TEST_F(EditorScreen, QuittingWithUnsavedChangesAsksOnce) {
    open("");
    press({KEY_F6});
    Headless::requestQuit();
    frame();
    frame();
    EXPECT_FALSE(s.ui.quit);
    EXPECT_NE(s.ui.message.find("unsaved changes"), std::string::npos);
    Headless::requestQuit();
    frame();
    frame();
    EXPECT_TRUE(s.ui.quit);
}

// Runs for open and for new. A request over unsaved changes only warns. Another edit after the
// warning makes the next request warn again, and the request after that goes through. Open needs
// Return to pick from its prompt, which reopens the source, so the new case starts from a saved,
// unmodified level.
TEST_F(EditorScreen, ANewLevelOrAnotherOpenedOverUnsavedChangesAsksOnce) {
    const std::string source = openSoundSource();
    struct Case {
        const char *what;
        EKeyboardLayout key;
        std::vector<EKeyboardLayout> thenKeys;   // what finishes the command once it runs
        std::string pathAfter;
    };
    const Case cases[] = {
        {"open", KEY_O, {KEY_RETURN}, source},
        {"new", KEY_N, {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        press({KEY_F6});
        ASSERT_TRUE(Editor_IsModified(s.doc));
        const forge::LevelPlan edited = s.doc.plan;
        press({KEY_LCONTROL, c.key});
        EXPECT_EQ(s.ui.prompt.kind, PROMPT_NONE);
        EXPECT_TRUE(forge::sameLevel(s.doc.plan, edited)) << "the edited level is still there";
        EXPECT_TRUE(Editor_IsModified(s.doc));
        EXPECT_NE(s.ui.message.find("unsaved changes"), std::string::npos);
        press({KEY_F6});   // a change after the question: the next request asks anew
        const forge::LevelPlan editedMore = s.doc.plan;
        press({KEY_LCONTROL, c.key});
        EXPECT_EQ(s.ui.prompt.kind, PROMPT_NONE);
        EXPECT_TRUE(forge::sameLevel(s.doc.plan, editedMore));
        press({KEY_LCONTROL, c.key});
        for (EKeyboardLayout k : c.thenKeys)
            press({k});
        EXPECT_EQ(s.doc.path, c.pathAfter) << "asked again, the level is replaced";
        EXPECT_FALSE(Editor_IsModified(s.doc));
    }
}

// Each pass closes the previous window's app and starts from a fresh EditorState. The title must
// be set in both windows, not only the first. One F6 edit adds " *" to the title.
TEST_F(EditorScreen, TheTitleNamesTheLevelInEveryWindowTheEditorOpens) {
    for (int window = 0; window < 2; ++window) {
        SCOPED_TRACE(window);
        if (opened)
            EditorApp_Close(s);
        s = EditorState{};
        open("");
        EXPECT_EQ(Headless::windowTitle(), "ZumboRumble level editor - new level");
    }
    press({KEY_F6});
    EXPECT_EQ(Headless::windowTitle(), "ZumboRumble level editor - new level *");
}

// Holding Command with the key for 30 frames makes one request and never its confirmation. Only
// releasing the key and pressing it again confirms. Resetting the prompt's kind afterwards keeps
// the open case's prompt from catching the next case's keys.
TEST_F(EditorScreen, OnlyANewPressConfirmsDroppingUnsavedChanges) {
    openSoundSource();
    struct Case {
        const char *what;
        EKeyboardLayout key;
        bool (*dropped)(const EditorState &);
    };
    const Case cases[] = {
        {"new", KEY_N, [](const EditorState &s) { return s.doc.path.empty(); }},
        {"open", KEY_O, [](const EditorState &s) { return s.ui.prompt.kind == PROMPT_OPEN; }},
        {"quit", KEY_Q, [](const EditorState &s) { return s.ui.quit; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        press({KEY_F6});
        ASSERT_TRUE(Editor_IsModified(s.doc));
        for (int i = 0; i < 30; ++i)   // held half a second: one request, never its confirmation
            frame(pointerX, pointerY, false, {KEY_COMMAND, c.key});
        EXPECT_FALSE(c.dropped(s));
        EXPECT_NE(s.ui.message.find("unsaved changes"), std::string::npos);
        frame(pointerX, pointerY, false, {KEY_COMMAND});   // the key up, Ctrl still held
        frame(pointerX, pointerY, false, {KEY_COMMAND, c.key});
        frame();
        EXPECT_TRUE(c.dropped(s)) << "pressed anew, it is confirmed";
        s.ui.prompt.kind = PROMPT_NONE;
    }
}

// precious.lvl is a copy of a shipped source. locked.lvl is made read-only with chmod 0444. The
// click places a brick so that the document has changes to save.
TEST_F(EditorScreen, SaveAsAsksBeforeReplacingAFileAndNeverReplacesAReadOnlyOne) {
    const std::string precious = folder.file("precious.lvl");
    testsupport::writeFileText(precious, testsupport::readFileText(editortest::shippedSources()[3]));
    const std::string locked = folder.file("locked.lvl");
    testsupport::writeFileText(locked, "kept as it is\n");
    ASSERT_EQ(chmod(locked.c_str(), 0444), 0);
    open(folder.file("new-one.lvl"));
    click(300, 100);
    // Opens save-as, clears the prefilled name with twelve backspaces, types the name and presses
    // Return once.
    const auto saveAs = [this](std::initializer_list<EKeyboardLayout> name) {
        press({KEY_LCONTROL, KEY_LSHIFT, KEY_S});
        for (int i = 0; i < 12; ++i)
            press({KEY_BACKSPACE});
        for (EKeyboardLayout k : name)
            press({k});
        press({KEY_RETURN});
    };
    const std::string before = testsupport::readFileText(precious);
    saveAs({KEY_P, KEY_R, KEY_E, KEY_C, KEY_I, KEY_O, KEY_U, KEY_S});
    EXPECT_EQ(testsupport::readFileText(precious), before) << "not replaced without a word";
    EXPECT_EQ(s.ui.prompt.kind, PROMPT_SAVE_AS);
    EXPECT_EQ(s.ui.message, "precious.lvl exists: Return again replaces it, Escape keeps it");
    press({KEY_ESCAPE});
    EXPECT_EQ(testsupport::readFileText(precious), before);
    EXPECT_TRUE(Editor_IsModified(s.doc));

    // The extra Return, which would replace an ordinary file, is still refused for the read-only
    // file. The file keeps its text, and the message gives its full path.
    saveAs({KEY_L, KEY_O, KEY_C, KEY_K, KEY_E, KEY_D});
    press({KEY_RETURN});
    EXPECT_EQ(testsupport::readFileText(locked), "kept as it is\n");
    EXPECT_EQ(s.ui.message, locked + " is read-only: type another name");
    press({KEY_ESCAPE});

    // This time the second Return replaces precious.lvl. The prompt closes, the document takes the
    // path and the modified flag is cleared.
    saveAs({KEY_P, KEY_R, KEY_E, KEY_C, KEY_I, KEY_O, KEY_U, KEY_S});
    press({KEY_RETURN});
    EXPECT_EQ(s.ui.prompt.kind, PROMPT_NONE);
    EXPECT_EQ(s.doc.path, precious);
    EXPECT_NE(testsupport::readFileText(precious), before) << "Return again replaces it";
    EXPECT_FALSE(Editor_IsModified(s.doc));
}

// HOME is pointed at a temporary folder so that a typed "~" resolves there; it is restored at the
// end. Saving into folders that do not exist fails and leaves a message. A typed folder moves the
// prompt into that folder, and a relative name opens from the folder being shown.
TEST_F(EditorScreen, PromptsTakeATypedPathAndChangeFolder) {
    const std::string home = folder.file("home");
    std::filesystem::create_directories(home + "/levels/old");
    testsupport::writeFileText(home + "/levels/castle.lvl", forge::writeLevelSource(editortest::soundLevel()));
    const char *const homeWas = std::getenv("HOME");
    const std::string keepHome = homeWas ? homeWas : "";
    setenv("HOME", home.c_str(), 1);
    open(folder.file("gone/away/new.lvl"));   // a folder that does not exist
    click(300, 100);
    press({KEY_LCONTROL, KEY_S});
    EXPECT_NE(s.ui.message.find("cannot write"), std::string::npos) << s.ui.message;
    press({KEY_ESCAPE});

    press({KEY_LCONTROL, KEY_LSHIFT, KEY_S});
    // Eight backspaces clear the name the prompt was filled with.
    for (int i = 0; i < 8; ++i)
        press({KEY_BACKSPACE});
    for (EKeyboardLayout k : {KEY_SLASH, KEY_G, KEY_O, KEY_N, KEY_E, KEY_SLASH, KEY_X, KEY_RETURN})
        press({k});
    EXPECT_NE(s.ui.message.find("/gone/x.lvl: cannot write"), std::string::npos) << s.ui.message;
    EXPECT_EQ(s.ui.prompt.kind, PROMPT_SAVE_AS) << "a save that fails leaves the prompt up for another path";
    // Seven backspaces remove "/gone/x", exactly seven characters.
    for (int i = 0; i < 7; ++i)
        press({KEY_BACKSPACE});
    for (EKeyboardLayout k : {KEY_SLASH, KEY_M, KEY_I, KEY_N, KEY_E})
        press({k});
    // Shift+Grave types "~". It is held for one frame and released in the next.
    frame(pointerX, pointerY, false, {KEY_LSHIFT, KEY_GRAVE});
    frame();
    EXPECT_EQ(s.ui.prompt.name, "/mine~");
    press({KEY_BACKSPACE});
    // The first backspace removes the "~" and five more remove "/mine". That leaves an empty name,
    // ready for "~/levels".
    for (int i = 0; i < 5; ++i)
        press({KEY_BACKSPACE});
    frame(pointerX, pointerY, false, {KEY_LSHIFT, KEY_GRAVE});
    frame();
    for (EKeyboardLayout k : {KEY_SLASH, KEY_L, KEY_E, KEY_V, KEY_E, KEY_L, KEY_S, KEY_RETURN})
        press({k});
    // "~/levels" followed by Return names a folder, not a file. The prompt stays open and moves to
    // HOME/levels.
    EXPECT_EQ(s.ui.prompt.kind, PROMPT_SAVE_AS) << "a typed folder becomes the prompt's";
    EXPECT_EQ(s.ui.prompt.folder, home + "/levels");
    for (EKeyboardLayout k : {KEY_M, KEY_I, KEY_N, KEY_E, KEY_RETURN})
        press({k});
    EXPECT_EQ(s.doc.path, home + "/levels/mine.lvl");
    EXPECT_TRUE(std::filesystem::exists(home + "/levels/mine.lvl"));

    press({KEY_LCONTROL, KEY_O});
    ASSERT_EQ(s.ui.prompt.kind, PROMPT_OPEN);
    EXPECT_EQ(s.ui.prompt.files.size(), 2u);
    EXPECT_EQ(s.ui.prompt.folders, std::vector<std::string>{"old/"}) << "sub-folders are listed too";
    // The list holds castle.lvl, mine.lvl and old/. Return on the folder's entry moves the prompt
    // into it.
    for (EKeyboardLayout k : {KEY_DOWN, KEY_DOWN, KEY_RETURN})
        press({k});
    EXPECT_EQ(s.ui.prompt.folder, home + "/levels/old");
    for (EKeyboardLayout k : {KEY_PERIOD, KEY_PERIOD, KEY_SLASH, KEY_C, KEY_A, KEY_S, KEY_T, KEY_L, KEY_E, KEY_PERIOD,
                              KEY_L, KEY_V, KEY_L, KEY_RETURN})
        press({k});
    EXPECT_EQ(s.ui.prompt.kind, PROMPT_NONE);
    // "../castle.lvl" is taken relative to the prompt's folder, and the path is kept as typed,
    // with "old/.." still in it.
    EXPECT_EQ(s.doc.path, home + "/levels/old/../castle.lvl");
    EXPECT_EQ(s.doc.plan.bricks.size(), editortest::soundLevel().bricks.size());
    if (homeWas)
        setenv("HOME", keepHome.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST_F(EditorScreen, ADamagedSourceShowsItsFaultsInTheWindowAndIsNotSavedOver) {
    const std::string damaged = folder.file("damaged.lvl");
    const std::string text = "island island1.bmp\nmusic tune1.ogg\ngravity 0.02\nmaxspeed 4\nincrement 0.1\n"
                             "place plank 200 40\nwall 3\n";
    testsupport::writeFileText(damaged, text);
    open(damaged);
    ASSERT_EQ(s.ui.openFaults, (std::vector<std::string>{
                                   "damaged.lvl:6: place needs: place <design> <x> <y> <strength> [bonus]",
                                   "damaged.lvl:7: unknown line 'wall' (expected island, music, gravity, maxspeed, "
                                   "increment, key, grid or place)"}));
    frame();
    bool listed = false;
    for (const std::string &line : EditorHelp_OverlayLines(s))
        listed = listed || line.find("damaged.lvl:7: unknown line 'wall'") != std::string::npos;
    EXPECT_TRUE(listed) << "the faults are drawn in the window";
    // An empty path means Ctrl+S cannot write over the damaged file without a prompt.
    EXPECT_EQ(s.doc.path, "") << "a save cannot go over the damaged file";
    // Escape dismisses the faults. The file on disk is still exactly the text it was written with.
    press({KEY_ESCAPE});
    EXPECT_TRUE(s.ui.openFaults.empty());
    EXPECT_EQ(testsupport::readFileText(damaged), text);
}

// When nothing is selected, the keys act on the brush and the messages say "brush:". With a
// selection they act on the bricks and say how many. The panel lines describe the selection.
// Several bricks with different designs show "mixed designs", and a bonus they do not share shows
// "mixed".
TEST_F(EditorScreen, ThePanelShowsTheSelectionAndTheKeysSayWhatTheySet) {
    openSoundSource();
    EXPECT_EQ(EditorPanel_BrushLines(s)[0], "brush");
    press({KEY_B});
    EXPECT_EQ(s.ui.message, "brush: bonus Float");
    press({KEY_EQUAL});
    EXPECT_EQ(s.ui.message, "brush: strength 2  wood");
    click(240, 45);   // the middle plank: strength 2, a cork gun
    EXPECT_EQ(EditorPanel_BrushLines(s), (std::vector<std::string>{"1 brick selected", "plank", "strength 2  wood",
                                                                   "bonus: Cork gun", "F1: help"}));
    // The capsule of the bonus kind the test expects for the middle plank is drawn from
    // bigplanche.bmp at x 5. It sits one capsule height and one glyph row above the panel's
    // bottom.
    const SpriteRects::Capsule *gun = forge::bonusByKind(8)->capsule();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(drawn("bigplanche.bmp", gun->x, gun->y, gun->x + SpriteRects::kCapsuleW, gun->y + SpriteRects::kCapsuleH,
                    5, EditorPanel_Bottom() - EditorSheet::kGlyphH - SpriteRects::kCapsuleH),
              1)
        << "the selection's capsule under its name";
    press({KEY_B});
    EXPECT_EQ(s.ui.message, "1 brick: bonus Extra ball");
    // Minus lowers the selected plank's strength from 2 to 1. The red plank added next also has
    // strength 1, so the strength line is shared, not mixed.
    press({KEY_MINUS});
    EXPECT_EQ(s.ui.message, "1 brick: strength 1  wood");
    click(180, 45, {KEY_LSHIFT});   // and the red plank: two kinds
    EXPECT_EQ(EditorPanel_BrushLines(s), (std::vector<std::string>{"2 bricks selected", "mixed designs",
                                                                   "strength 1  wood", "bonus: mixed", "F1: help"}));
}

// Painting is refused where a brick would leave the wall, and again once the level has 200 bricks.
// Each refusal leaves the brick count unchanged and explains itself in the message.
TEST_F(EditorScreen, PaintingNeverPlacesABrickPastTheWallsEdge) {
    open("");
    click(paletteSlot("plank").left + 1, paletteSlot("plank").top + 1);
    const size_t before = s.doc.plan.bricks.size();
    click(770, 100);   // a plank from here would reach past the right edge
    EXPECT_EQ(s.doc.plan.bricks.size(), before);
    EXPECT_EQ(s.ui.message, "a plank here would reach past the wall's edge: not placed");
    // A stroke that crosses the edge places the bricks that fit and skips the rest. Every brick it
    // placed must pass insideWall.
    drag(700, 370, 780, 370);   // a stroke along the bottom right corner
    EXPECT_GT(s.doc.plan.bricks.size(), before) << "the stroke placed what fits";
    for (const forge::PlacedBrick &b : s.doc.plan.bricks)
        EXPECT_TRUE(forge::insideWall(b)) << b.left << "," << b.top;

    // The filler bricks go in through Editor_AddBricks, not by painting, at y 1000 and below. The
    // count reaches 200 without the wall check refusing them.
    std::vector<forge::PlacedBrick> more;   // up to the most a level holds, below the wall
    for (size_t i = s.doc.plan.bricks.size(); i < 200; ++i)
        more.push_back(brick("short_red", 180, 1000 + 20 * static_cast<int>(i)));
    Editor_AddBricks(s.doc, more, false);
    click(300, 100);
    EXPECT_EQ(s.doc.plan.bricks.size(), 200u);
    EXPECT_EQ(s.ui.message, "a level holds at most 200 bricks: not placed");
}

TEST_F(EditorScreen, InTheBackgroundTheEditorGoesOnShowingItsOwnView) {
    openSoundSource();
    int pumps = 0;
    // The pump hook counts message pumps and restores focus after 200. If a frame waited for
    // focus, the test would end instead of hanging.
    Headless::setPumpHook([&pumps] {
        if (++pumps > 200)   // a frame that waited for the focus would wait forever
            Headless::setFocus(true);
    });
    Headless::setFocus(false);
    frame();
    frame();
    Headless::setPumpHook(nullptr);
    Headless::setFocus(true);
    // Fewer than 200 pumps over the two frames shows that they ran without the focus.
    EXPECT_LT(pumps, 200) << "frames went on without the focus";
    EXPECT_EQ(brickDrawn("plank", 238, 40), 1) << "the editor's own view was drawn and shown";
}

// Test-play goes ahead when the level has only warnings and is refused when the game cannot load
// the level. Both cases write the same file. The first opens it through the fixture and the second
// reopens it in the running editor.
TEST_F(EditorScreen, TestPlayGoesOnWithWarningsAndIsRefusedOnlyForWhatStopsTheGame) {
    forge::LevelPlan warned = editortest::soundLevel();
    warned.bricks.push_back(brick("stone", 600, 200, 20));   // a stone that breaks: a warning
    forge::LevelPlan stopped = editortest::soundLevel();
    stopped.island = "island9.bmp";
    struct Case {
        const char *what;
        forge::LevelPlan plan;
        bool plays;
        const char *message;
    };
    const Case cases[] = {
        {"a problem the game plays with", warned, true, "test-play (with 1 problem, F2): back in the editor"},
        {"a problem that stops the game", stopped, false,
         "test-play: the game cannot play this level: island 'island9.bmp' is not one of the forge's islands"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string source = folder.file("warned.lvl");
        testsupport::writeFileText(source, forge::writeLevelSource(c.plan));
        if (!opened)
            open(source);
        else
            Editor_Open(s, source);
        frame();
        const uint32_t start = Headless::flipCount();
        // From the 80th flip after the start, Escape is held down, which ends a test-play that is
        // running. If the play was refused, the flip count never gets past start + 80.
        Headless::setFlipHook([&](uint32_t flip) {
            if (flip >= start + 80)
                Headless::setKey(KEY_ESCAPE, true);
        });
        // T is pressed in a frame with the pointer off the wall, so the click state plays no part.
        frame(400, 450, false, {KEY_T});
        Headless::setFlipHook(nullptr);
        EXPECT_EQ(Headless::flipCount() > start + 80, c.plays);
        EXPECT_EQ(s.ui.message, c.message);
    }
}
