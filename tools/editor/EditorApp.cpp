// The editor's loop. Quitting (Ctrl+Q or the close box) with unsaved changes asks once
// more: the first request is taken back and the status line says so; only a new press
// confirms.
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
#include "engine/platform/Platform.h"
#include "shell/entry/Startup.h"
#include "shell/glue/Pointer.h"

static const long kMessageFrames = 240;   // four seconds
static const uint32_t kBackgroundFrameMs = 100;   // a frame's pause while the window is in the background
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
// will be saved under that name. A source that cannot be opened leaves a new level with
// no file (so nothing is saved over it) and its faults listed in the window.
static void TakeLevel(EditorState &s, const std::string &source) {
    Editor_NewLevel(s.doc);
    if (source.empty())
        return;
    if (!Exists(source)) {
        s.doc.path = source;
        return;
    }
    std::vector<std::string> faults;
    if (Editor_OpenFile(s.doc, source, faults))
        return;
    for (const std::string &fault : faults)
        std::fprintf(stderr, "%s\n", fault.c_str());
    s.ui.openFaults = faults;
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
    TakeLevel(s, options.source);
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

// The frame shown. Unlike the game, the editor does not stop in the background: its own
// view stays in the window (never a test game's last picture) and a proof runs on, at a
// slower pace.
static void Flip() {
    KWindow::flipBackBuffer(false);
    if (!KWindow::hasFocus())
        Plat_Sleep(kBackgroundFrameMs);
}

// A quit request counts once per press: Ctrl+Q held down raises one on every frame, and
// only one that comes after a frame without any can confirm dropping unsaved changes.
static void TakeQuit(EditorState &s) {
    const bool raised = KWindow::isQuit();
    const bool fresh = raised && !s.ui.quitRaised;
    s.ui.quitRaised = raised;
    if (!raised)
        return;
    if (fresh && Editor_MayDiscard(s, DISCARD_QUIT, "Ctrl+Q again (pressed anew) quits"))
        s.ui.quit = true;
    else
        KWindow::_quit = false;
}

void EditorApp_Frame(EditorState &s) {
    s.ui.frame += 1;
    EditorInput_Frame(s);
    Editor_UpdateChecks(s.checks, s.doc);
    EditorView_Follow(s);
    Editor_ProveFollow(s.prove, s.doc.revision);
    Editor_ProvePoll(s.prove);
    ShowTitle(s);
    Draw(s);
    Flip();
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
