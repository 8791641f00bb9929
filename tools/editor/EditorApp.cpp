// The editor's loop. Quitting (Ctrl+Q or the close box) with unsaved changes asks once
// more: the first request is taken back and the status line says so.
#include "tools/editor/EditorApp.h"
#include "tools/editor/EditorCommands.h"
#include "tools/editor/EditorFiles.h"
#include "tools/editor/EditorHelp.h"
#include "tools/editor/EditorInput.h"
#include "tools/editor/EditorPanel.h"
#include "tools/editor/EditorPrompt.h"
#include "tools/editor/EditorText.h"
#include "tools/editor/EditorView.h"

#include <cstdio>
#include <sys/stat.h>

#include "engine/KMiscTools.h"
#include "engine/KWindow.h"
#include "shell/entry/Startup.h"
#include "shell/glue/Pointer.h"

static const long kMessageFrames = 240;   // four seconds
static const char kTitle[] = "ZumboRumble level editor";

void Editor_Say(EditorState &s, const std::string &message) {
    s.ui.message = message;
    s.ui.messageUntil = s.ui.frame + kMessageFrames;
}

static bool Exists(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The level named on the command line: opened when it exists, else a new level that
// will be saved under that name.
static bool TakeLevel(EditorState &s, const std::string &source) {
    Editor_NewLevel(s.doc);
    if (source.empty())
        return true;
    if (!Exists(source)) {
        s.doc.path = source;
        return true;
    }
    std::string error;
    if (Editor_OpenFile(s.doc, source, error))
        return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

bool EditorApp_Open(EditorState &s, const EditorOptions &options) {
    if (!Startup_OpenDirect())
        return false;
    if (!EditorText_Load() || !EditorView_Load()) {
        std::fprintf(stderr, "zumbo_editor: the game's pictures or %s are missing in %s\n", EditorSheet::kForgedFile,
                     KMiscTools::currentFilePath);
        return false;
    }
    s.gameFolder = KMiscTools::currentFilePath;
    if (s.prover.empty())
        s.prover = Editor_ProverBesideProgram();
    if (!TakeLevel(s, options.source))
        return false;
    EditorView_Reset(s);
    EditorInput_Reset(s);
    return true;
}

static void ShowTitle(EditorState &s) {
    const std::string title = std::string(kTitle) + " - " +
                              (s.doc.path.empty() ? std::string("new level") : Editor_FileName(s.doc.path)) +
                              (Editor_IsModified(s.doc) ? " *" : "");
    if (title != s.ui.title)
        KWindow::setTitle(title.c_str());
    s.ui.title = title;
}

static void Draw(const EditorState &s) {
    EditorView_Draw(s);
    if (!s.ui.clean)
        EditorPanel_Draw(s);
    EditorHelp_Draw(s);
    EditorPrompt_Draw(s);
    ShowPointer();
}

static void TakeQuit(EditorState &s) {
    if (!KWindow::isQuit())
        return;
    if (Editor_MayDiscard(s, DISCARD_QUIT, "Ctrl+Q again quits"))
        s.ui.quit = true;
    else
        KWindow::_quit = false;
}

void EditorApp_Frame(EditorState &s) {
    s.ui.frame += 1;
    EditorInput_Frame(s);
    Editor_UpdateChecks(s.checks, s.doc);
    EditorView_Follow(s);
    Editor_ProvePoll(s.prove);
    ShowTitle(s);
    Draw(s);
    Flip_Screen();
    TakeQuit(s);
}

void EditorApp_Close(EditorState &s) {
    Editor_ProveStop(s.prove);
    EditorView_Free();
    EditorText_Free();
    Startup_CloseDirect();
}

int EditorApp_Main(const EditorOptions &options) {
    EditorState s;
    const bool opened = EditorApp_Open(s, options);
    while (opened && !s.ui.quit)
        EditorApp_Frame(s);
    EditorApp_Close(s);
    return opened ? 0 : 1;
}
