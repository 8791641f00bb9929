// The trial game's set lives in a fresh temporary folder that is removed afterwards; the
// level set the editor was using (the game's own) is put back, and the pictures the game
// freed at its end are loaded again.
#include "tools/editor/EditorPlay.h"
#include "tools/editor/EditorInput.h"
#include "tools/editor/EditorView.h"
#include "tools/levelkit/LevelSetFiles.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "audio/Music.h"
#include "frontend/Menu.h"
#include "play/GameLoop.h"
#include "play/Player.h"
#include "shell/glue/Vuz.h"

static const char kSetName[] = "test-play";

// A one-level set of the level in a new temporary folder; "" when it cannot be made.
static std::string MakeSet(const forge::LevelPlan &plan, std::string &temporary) {
    char tmpl[] = "/tmp/zumbo-editor-XXXXXX";
    const char *made = mkdtemp(tmpl);
    if (!made)
        return "";
    temporary = made;
    const std::string set = temporary + "/" + kSetName;
    std::ostringstream log;
    return forge::writeLevelSet({plan}, set, forge::kSetMapsFolder, log) ? set : "";
}

enum TrialEnd { TRIAL_NOT_STARTED, TRIAL_LEFT, TRIAL_CLEARED };

// One trial game on the set, then the set in use before is put back.
static TrialEnd PlayTrial(const std::string &set, const std::string &previousSet) {
    Menu_CloseForGame();
    TrialEnd end = TRIAL_NOT_STARTED;
    if (Vuz_UseLevelSet(set.c_str()) && Menu_OpenForGame()) {
        FreeMusic();
        gCurrentlySelectedLevel = 1;
        gTrialGame = true;
        if (Go_MainGame(false))
            end = gCurrentLevel > gMaxLevel ? TRIAL_CLEARED : TRIAL_LEFT;
        gTrialGame = false;
        FreeMusic();
        Menu_CloseForGame();
    }
    Vuz_UseLevelSet(previousSet.c_str());
    Menu_OpenForGame();
    return end;
}

static std::string Outcome(TrialEnd end, size_t problems) {
    const std::string played = problems == 0 ? "test-play" : "test-play (with " + std::to_string(problems) +
                                                                 (problems == 1 ? " problem" : " problems") + ", F2)";
    if (end == TRIAL_CLEARED)
        return played + ": level cleared, score " + std::to_string(playerInfo.score);
    return end == TRIAL_LEFT ? played + ": back in the editor" : "test-play: the game could not start the level";
}

bool EditorPlay_Run(EditorState &s) {
    const int stopper = Editor_ProblemStoppingTheGame(s.checks);
    if (stopper >= 0) {
        Editor_Say(s, "test-play: the game cannot play this level: " + s.checks.problems[stopper].text);
        return false;
    }
    std::string temporary;
    const std::string set = MakeSet(s.doc.plan, temporary);
    TrialEnd end = TRIAL_NOT_STARTED;
    if (!set.empty()) {
        const std::string previousSet = Vuz_LevelSetFolder();
        EditorView_Free();
        end = PlayTrial(set, previousSet);
        EditorView_Load();
        EditorView_Reset(s);
        EditorInput_Reset(s);   // the Escape that ended the game is not the editor's
    }
    std::error_code ec;
    if (!temporary.empty())
        std::filesystem::remove_all(temporary, ec);
    Editor_Say(s, Outcome(end, s.checks.problems.size()));
    return end != TRIAL_NOT_STARTED;
}
