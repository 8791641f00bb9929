// Everything the level editor holds while it runs: the level and its history, the
// brush, the clipboard, the checks and the background run, and the state of its screen
// (overlays, the pointer's drag, the file prompt, the status message).
// Needs: the editor's model (tools/editor), engine (the key list).
#pragma once
#include "engine/KInput.h"
#include "tools/editor/EditorBrush.h"
#include "tools/editor/EditorChecks.h"
#include "tools/editor/EditorDoc.h"
#include "tools/editor/EditorProve.h"
#include "tools/editor/EditorSelect.h"

#include <string>
#include <vector>

enum EditorDrag { DRAG_NONE, DRAG_MOVE, DRAG_BAND, DRAG_PAINT };
enum EditorPromptKind { PROMPT_NONE, PROMPT_OPEN, PROMPT_SAVE_AS };
// What a level with unsaved changes would be dropped for: quitting, a new level, another opened.
enum EditorDiscard { DISCARD_NONE, DISCARD_QUIT, DISCARD_NEW, DISCARD_OPEN };

struct EditorPrompt {
    EditorPromptKind kind = PROMPT_NONE;
    std::string folder;                 // where the files are listed or the name goes
    std::vector<std::string> files;     // the sources of the folder (open)
    std::vector<std::string> folders;   // its sub-folders, each ending in '/' (open)
    int chosen = 0;                     // the entry picked in the list: files, then folders (open)
    std::string name;                   // the name or path typed so far
    std::string replaceAsked;           // the existing file Return was pressed for once (save as)
};

struct EditorPointer {
    bool wasDown = false;
    int pressX = 0, pressY = 0;         // where the button went down
    int x = 0, y = 0;                   // where it is now
    EditorDrag drag = DRAG_NONE;
    int movedX = 0, movedY = 0;         // how far a move has taken the selection so far
};

struct EditorUi {
    bool snap = true;                   // place and move on the sources' 20-pixel grid
    bool help = false;                  // the help overlay (F1)
    bool problemList = false;           // every problem listed (F2)
    std::vector<std::string> openFaults; // why the last source asked for could not be opened, listed until closed
    bool clean = false;                 // the level alone, as the game shows it (Tab)
    int problemShown = -1;              // the problem stepped to with N, -1 none
    std::string message;                // the last command's word, shown for a while
    long messageUntil = 0;
    bool keysWere[KEY_COUNT] = {};
    EditorPointer pointer;
    EditorPrompt prompt;
    EditorDiscard discardAsked = DISCARD_NONE;  // dropping unsaved changes was asked for once...
    long discardAskedAt = -1;           // ...at this revision of the level
    bool quitRaised = false;            // the window raised a quit request on the last frame
    bool quit = false;
    std::string title;                  // the window's title as last set
    long frame = 0;
};

struct EditorState {
    EditorDoc doc;
    EditorBrush brush;
    EditorClipboard clip;
    EditorChecks checks;
    EditorProve prove;
    EditorUi ui;
    std::string prover;                 // the prove-it program
    std::string gameFolder;             // where the game's data folder is
    long shownRevision = -1;            // the level revision the wall on screen shows
    std::string shownIsland;
};

// A word on the status line for a few seconds.
void Editor_Say(EditorState &s, const std::string &message);
