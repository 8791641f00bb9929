// Test-play: the edited level played through the game's own start path in the editor's
// window, headless. Escape (or the game's level skip, as a cleared level) comes straight
// back: no end picture, high scores or game-over screen, no progress saved, the game's
// own level set back in use, and the level and selection as they were.
#include "tests/editor/EditorFixtures.h"
#include "tests/editor/EditorScreenFixture.h"
#include "tools/levelkit/LevelWriter.h"

#include <filesystem>

#include "play/GameLoop.h"
#include "shell/glue/Vuz.h"

TEST_F(EditorScreen, TestPlayPlaysTheLevelAndComesBackToItAsItWas) {
    struct Case {
        const char *what;
        std::initializer_list<EKeyboardLayout> keys;   // held in the game until it ends
        const char *message;
    };
    const Case cases[] = {
        {"Escape", {KEY_ESCAPE}, "test-play: back in the editor"},
        {"the level skip, as if cleared", {KEY_UP, KEY_F4}, "test-play: level cleared, score "},
    };
    const std::string source = folder.file("trial.lvl");
    testsupport::writeFileText(source, forge::writeLevelSource(editortest::soundLevel()));
    open(source);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        click(240, 45);   // select the middle plank
        const forge::LevelPlan before = s.doc.plan;
        const long revision = s.doc.revision;
        const uint32_t start = Headless::flipCount();
        const uint32_t inGame = start + 80;   // past the panel doors
        std::vector<Headless::DrawRecord> gameFrame;
        Headless::setFlipHook([&](uint32_t flip) {
            if (flip == inGame - 1)
                gameFrame = Headless::drawList();
            if (flip >= inGame)
                for (EKeyboardLayout k : c.keys)
                    Headless::setKey(k, true);
        });
        frame(400, 450, false, {KEY_T});
        Headless::setFlipHook(nullptr);
        EXPECT_GT(Headless::flipCount(), inGame) << "the game ran";
        EXPECT_EQ(s.ui.message.rfind(c.message, 0), 0u) << s.ui.message;

        const auto shown = [&](const char *picture) {
            for (const Headless::DrawRecord &d : Headless::drawList())
                if (d.picture == picture)
                    return true;
            return false;
        };
        EXPECT_FALSE(shown("gameover.bmp"));
        EXPECT_FALSE(shown("end.jpg"));
        EXPECT_FALSE(shown("highscores.bmp"));
        const auto inGameFrame = [&](const char *picture, int x, int y) {
            for (const Headless::DrawRecord &d : gameFrame)
                if (d.picture == picture && d.destX == x && d.destY == y)
                    return true;
            return false;
        };
        EXPECT_TRUE(inGameFrame("island2.bmp", 0, 0)) << "the game played the edited level";
        EXPECT_TRUE(inGameFrame("planche1.bmp", 298, 40));
        EXPECT_TRUE(inGameFrame("planche1.bmp", 400, 200));

        EXPECT_STREQ(Vuz_LevelSetFolder(), "") << "the game's own set is back";
        EXPECT_FALSE(gTrialGame);
        EXPECT_FALSE(std::filesystem::exists(game.file("al.raw")));
        EXPECT_FALSE(std::filesystem::exists(game.file("sets"))) << "a trial saves no progress";
        EXPECT_TRUE(forge::sameLevel(s.doc.plan, before));
        EXPECT_EQ(s.doc.revision, revision);
        EXPECT_EQ(s.doc.selection, std::vector<int>{1});

        frame(400, 450);
        EXPECT_EQ(brickDrawn("plank", 238, 40), 1) << "the editor shows the level again";
        EXPECT_EQ(markDrawn(EditorSheet::MARK_SELECTED, 238, 40), 1);
        EXPECT_FALSE(s.ui.help || s.ui.problemList) << "the keys that ended the game do nothing here";
        EXPECT_TRUE(s.doc.selection.size() == 1) << "nor does Escape drop the selection";
    }
}
