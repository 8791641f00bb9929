// The start-up dialog and the window-mode byte it keeps in data/fullscreen.stt.
#include "tests/shell/ShellFixture.h"

#include <fstream>
#include <string>
#include <vector>

#include "shell/entry/Dialog.h"
#include "shell/entry/Startup.h"
#include "shell/entry/DialogLayout.h"

namespace {

// Scripted inputs: key presses, clicks at the middle of a dialog rectangle, and closing the
// window.
enum Action { PRESS_RETURN, PRESS_ESCAPE, PRESS_SPACE, CLICK_BOX, CLICK_HELP, CLICK_PLAY, CLICK_QUIT, CLOSE_BOX };

// Plays the actions one after another, each over two frames (down, then up).
void ScriptDialog(const std::vector<Action> &actions) {
    // [actions] copies the vector, so the hook outlives the caller's list.
    Headless::setFlipHook([actions](uint32_t flip) {
        // Flips count from 1: the first action goes down after the first frame.
        const size_t step = (flip - 1) / 2;
        const bool down = (flip - 1) % 2 == 0;
        // Past the last action the hook changes nothing, leaving keys and button released.
        if (step >= actions.size())
            return;
        auto click = [down](const DialogRect &r) {
            // Pressing and releasing at the same point lets the button act.
            Headless::setMouse((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            Headless::setMouseButton(down);
        };
        switch (actions[step]) {
        case PRESS_RETURN: Headless::setKey(KEY_RETURN, down); break;
        case PRESS_ESCAPE: Headless::setKey(KEY_ESCAPE, down); break;
        case PRESS_SPACE: Headless::setKey(KEY_SPACE, down); break;
        case CLICK_BOX: click(kDialogCheckBox); break;
        case CLICK_HELP: click(kDialogHelp); break;
        case CLICK_PLAY: click(kDialogPlay); break;
        case CLICK_QUIT: click(kDialogQuit); break;
        // The quit request is made on both of the action's frames.
        case CLOSE_BOX: Headless::requestQuit(); break;
        }
    });
}

} // namespace

class DialogTest : public ShellFixture {
protected:
    std::string modeFile() { return dir.file("data/fullscreen.stt"); }
    void writeMode(const std::string &bytes) { testsupport::writeFileText(modeFile(), bytes); }
    std::string readMode() { return testsupport::readFileText(modeFile()); }
};

// A missing or empty file reads as full screen and is rewritten as one zero byte. Any non-zero
// byte reads as windowed and is kept as it was unless the box changes. Two clicks on the box leave
// it as it was, yet 7 is rewritten as 1.
TEST_F(DialogTest, RemembersTheWindowModeAsTheBoxLeavesIt) {
    struct Case {
        const char *name;
        bool fileExists;
        std::string before;
        std::vector<Action> actions;
        std::string after;
        bool windowed;
    } cases[] = {
        {"first run: full screen", false, "", {PRESS_RETURN}, std::string(1, '\0'), false},
        {"empty file counts as full screen", true, "", {CLICK_PLAY}, std::string(1, '\0'), false},
        {"windowed stays windowed", true, "\x01", {PRESS_RETURN}, "\x01", true},
        {"any other byte is windowed and kept", true, "\x07", {PRESS_RETURN}, "\x07", true},
        {"box clicked twice writes 1", true, "\x07", {CLICK_BOX, CLICK_BOX, CLICK_PLAY}, "\x01", true},
        {"space ticks the box", true, "\x01", {PRESS_SPACE, PRESS_RETURN}, std::string(1, '\0'), false},
        {"help leaves the dialog open", true, "\x01", {CLICK_HELP, CLICK_HELP, PRESS_RETURN}, "\x01", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's SetUp runs again, so each case starts from it rather than from the
        // previous case.
        SetUp();
        // The file is removed so "first run" really has none; fileExists then writes the bytes,
        // possibly none at all.
        std::remove(modeFile().c_str());
        if (c.fileExists)
            writeMode(c.before);
        ScriptDialog(c.actions);
        // True means the player chose to play.
        EXPECT_TRUE(ShowWelcomeDialog());
        EXPECT_EQ(readMode(), c.after);
        EXPECT_EQ(isWindowed, c.windowed);
        EXPECT_FALSE(Headless::windowOpen()) << "the dialog window closes before the game's opens";
    }
}

TEST_F(DialogTest, HelpOpensTheHelpPageEachTime) {
    writeMode("\x01");
    ScriptDialog({CLICK_HELP, CLICK_HELP, PRESS_RETURN});
    ShowWelcomeDialog();
    // Two clicks on Help launch twice; the first launch is the English index page under data/help.
    ASSERT_EQ(Headless::launched().size(), 2u);
    EXPECT_EQ(Headless::launched()[0], dir.path() + "/data/help/english/index.html");
}

// Flip 1 presses on Quit, flip 2 drags to Play, and flip 3 releases there, so neither button acts.
// Return at flip 5 then plays, which is why at least five flips must have passed.
TEST_F(DialogTest, AButtonActsOnlyWhenReleasedWhereItWasPressed) {
    writeMode("\x01");
    // Press on Quit, drag to Play, release: nothing; then Return plays.
    Headless::setFlipHook([](uint32_t flip) {
        if (flip == 1) {
            Headless::setMouse(kDialogQuit.left + 5, kDialogQuit.top + 5);
            Headless::setMouseButton(true);
        } else if (flip == 2) {
            Headless::setMouse(kDialogPlay.left + 5, kDialogPlay.top + 5);
        } else if (flip == 3) {
            Headless::setMouseButton(false);
        } else if (flip == 5) {
            Headless::setKey(KEY_RETURN, true);
        }
    });
    EXPECT_TRUE(ShowWelcomeDialog());
    EXPECT_GE(Headless::flipCount(), 5u);
}

using DialogDeathTest = DialogTest;

TEST_F(DialogDeathTest, QuitEndsAtOnceAndWritesNothing) {
    for (Action quit : {PRESS_ESCAPE, CLICK_QUIT, CLOSE_BOX}) {
        writeMode("\x07");
        // Quitting exits the process with status 0, so the dialog runs in a child process. The box
        // click before it must not reach the file, which still holds 7 afterwards.
        EXPECT_EXIT(
            {
                ScriptDialog({CLICK_BOX, quit});
                ShowWelcomeDialog();
            },
            ::testing::ExitedWithCode(0), "");
        EXPECT_EQ(readMode(), "\x07");
    }
}

TEST_F(DialogTest, AFolderThatCannotBeWrittenStillLetsTheGameStart) {
    // "data" is a plain file here, so data/fullscreen.stt can be neither read nor written.
    testsupport::GameDir broken;
    std::filesystem::remove_all(broken.path() + "/data");
    // With "data" a plain file, reading the mode fails (so full screen) and so does writing it,
    // yet the dialog still returns true.
    std::ofstream(broken.path() + "/data") << "not a folder";
    KMiscTools::setBaseFolder(broken.path().c_str());
    ScriptDialog({PRESS_RETURN});
    EXPECT_TRUE(ShowWelcomeDialog());
    EXPECT_FALSE(isWindowed);
}
