// The prompts' keys and their box over the wall. A typed name keeps to the characters a
// file name needs (letters, digits, '-', '_', '.').
#include "tools/editor/EditorPrompt.h"
#include "tools/editor/EditorCommands.h"
#include "tools/editor/EditorFiles.h"
#include "tools/editor/EditorText.h"
#include "tools/levelkit/LevelSetFiles.h"

#include <cctype>

using namespace EditorSheet;

static const int kBoxLeft = 190, kBoxTop = 60, kBoxCells = 80, kListLines = 20;
static const size_t kLongestName = 48;

// The folder a prompt looks in: the level's own, else the working folder.
static std::string Folder(const EditorState &s) {
    const size_t slash = s.doc.path.find_last_of('/');
    return slash == std::string::npos ? "." : s.doc.path.substr(0, slash);
}

void EditorPrompt_Open(EditorState &s) {
    EditorPrompt &p = s.ui.prompt;
    p = EditorPrompt{};
    p.kind = PROMPT_OPEN;
    p.folder = Folder(s);
    p.files = forge::levelSources(p.folder);
    if (p.files.empty()) {
        p.kind = PROMPT_NONE;
        Editor_Say(s, "no level sources (*.lvl) in " + p.folder);
    }
}

void EditorPrompt_SaveAs(EditorState &s) {
    EditorPrompt &p = s.ui.prompt;
    p = EditorPrompt{};
    p.kind = PROMPT_SAVE_AS;
    p.folder = Folder(s);
    p.name = s.doc.path.empty() ? "" : Editor_FileName(s.doc.path);
}

// The character a key types into a name, or 0.
static char Typed(EKeyboardLayout key, bool shift) {
    if (key >= KEY_A && key <= KEY_Z) {
        const char c = static_cast<char>('a' + (key - KEY_A));
        return shift ? static_cast<char>(std::toupper(c)) : c;
    }
    if (key >= KEY_0 && key <= KEY_9 && !shift)
        return static_cast<char>('0' + (key - KEY_0));
    if (key == KEY_MINUS)
        return shift ? '_' : '-';
    if (key == KEY_PERIOD && !shift)
        return '.';
    return 0;
}

static void Finish(EditorState &s) {
    EditorPrompt &p = s.ui.prompt;
    const EditorPrompt done = p;
    p.kind = PROMPT_NONE;
    if (done.kind == PROMPT_OPEN) {
        Editor_Open(s, done.files[done.chosen]);
        return;
    }
    if (done.name.empty())
        return;
    std::string name = done.name;
    const std::string ext = forge::kLevelSourceExtension;
    if (name.size() < ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
        name += ext;
    Editor_SaveAs(s, done.folder + "/" + name);
}

void EditorPrompt_Key(EditorState &s, EKeyboardLayout key, bool shift) {
    EditorPrompt &p = s.ui.prompt;
    const int files = static_cast<int>(p.files.size());
    if (key == KEY_ESCAPE)
        p.kind = PROMPT_NONE;
    else if (key == KEY_RETURN)
        Finish(s);
    else if (p.kind == PROMPT_OPEN && key == KEY_UP && files > 0)
        p.chosen = (p.chosen + files - 1) % files;
    else if (p.kind == PROMPT_OPEN && key == KEY_DOWN && files > 0)
        p.chosen = (p.chosen + 1) % files;
    else if (p.kind == PROMPT_SAVE_AS && key == KEY_BACKSPACE && !p.name.empty())
        p.name.pop_back();
    else if (p.kind == PROMPT_SAVE_AS && Typed(key, shift) && p.name.size() < kLongestName)
        p.name += Typed(key, shift);
}

static int Line(const std::string &text, int row, TextColour colour = TEXT_PLAIN) {
    return EditorText_Draw(EditorText_Fit(" " + text, kBoxCells), kBoxLeft, kBoxTop + row * kGlyphH, colour);
}

static void DrawOpen(const EditorPrompt &p) {
    Line("Open a level source from " + p.folder + "   (Up, Down, Return; Escape: back)", 0, TEXT_BRIGHT);
    Line("", 1);
    const int first = p.chosen < kListLines ? 0 : p.chosen - kListLines + 1;
    int row = 2;
    for (int i = first; i < static_cast<int>(p.files.size()) && i < first + kListLines; ++i, ++row)
        Line((i == p.chosen ? "> " : "  ") + Editor_FileName(p.files[i]), row, i == p.chosen ? TEXT_BRIGHT : TEXT_PLAIN);
    Line("", row);
}

static void DrawSaveAs(const EditorPrompt &p) {
    Line("Save the level source in " + p.folder + " as   (Return; Escape: back)", 0, TEXT_BRIGHT);
    Line("", 1);
    Line(p.name + "_", 2, TEXT_BRIGHT);
    Line("", 3);
}

void EditorPrompt_Draw(const EditorState &s) {
    if (s.ui.prompt.kind == PROMPT_OPEN)
        DrawOpen(s.ui.prompt);
    else if (s.ui.prompt.kind == PROMPT_SAVE_AS)
        DrawSaveAs(s.ui.prompt);
}
