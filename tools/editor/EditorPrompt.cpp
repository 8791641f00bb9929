// The prompts' keys and their box over the wall. A typed name keeps to the characters a
// file path needs (letters, digits, '-', '_', '.', '/', '~'); "~" stands for the home
// folder, a path from '/' is whole, any other is taken from the prompt's folder. A typed
// folder (or one picked from the list) becomes the prompt's folder.
#include "tools/editor/EditorPrompt.h"
#include "tools/editor/EditorCommands.h"
#include "tools/editor/EditorFiles.h"
#include "tools/editor/EditorText.h"
#include "tools/levelkit/AtomicFile.h"
#include "tools/levelkit/LevelSetFiles.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

using namespace EditorSheet;

static const int kBoxLeft = 190, kBoxTop = 60, kBoxCells = 80, kListLines = 20;
static const size_t kLongestName = 240;

static bool IsFolder(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

static bool Exists(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The folder a prompt looks in: the level's own when it exists, else the working folder.
static std::string Folder(const EditorState &s) {
    const size_t slash = s.doc.path.find_last_of('/');
    const std::string own = slash == std::string::npos ? "." : slash == 0 ? "/" : s.doc.path.substr(0, slash);
    return IsFolder(own) ? own : ".";
}

// A typed path as the files know it.
static std::string Resolve(const std::string &folder, const std::string &typed) {
    if (typed == "~" || typed.compare(0, 2, "~/") == 0) {
        const char *home = std::getenv("HOME");
        return std::string(home ? home : "") + typed.substr(1);
    }
    if (!typed.empty() && typed[0] == '/')
        return typed;
    return (folder == "/" ? "" : folder) + "/" + typed;
}

// The folders inside `folder` (hidden ones aside), sorted, each with its '/'.
static std::vector<std::string> SubFolders(const std::string &folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name[0] != '.' && IsFolder(it->path().string()))
            found.push_back(name + "/");
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The prompt moved to `folder`: its lists read anew, the typed name cleared.
static void EnterFolder(EditorPrompt &p, const std::string &folder) {
    std::string normal = std::filesystem::path(folder).lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/')
        normal.pop_back();
    p.folder = normal.empty() ? "." : normal;
    p.name.clear();
    p.replaceAsked.clear();
    p.chosen = 0;
    if (p.kind == PROMPT_OPEN) {
        p.files = forge::levelSources(p.folder);
        p.folders = SubFolders(p.folder);
    }
}

void EditorPrompt_Open(EditorState &s) {
    EditorPrompt &p = s.ui.prompt;
    p = EditorPrompt{};
    p.kind = PROMPT_OPEN;
    EnterFolder(p, Folder(s));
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
    if (key == KEY_SLASH && !shift)
        return '/';
    if (key == KEY_GRAVE && shift)
        return '~';
    return 0;
}

static int Entries(const EditorPrompt &p) { return static_cast<int>(p.files.size() + p.folders.size()); }

// The list's entry `i`: the level sources, then the folders.
static std::string Entry(const EditorPrompt &p, int i) {
    const int files = static_cast<int>(p.files.size());
    return i < files ? Editor_FileName(p.files[i]) : p.folders[i - files];
}

// Return in the open prompt: a typed path, else the entry picked.
static void FinishOpen(EditorState &s) {
    EditorPrompt &p = s.ui.prompt;
    const std::string path =
        !p.name.empty() ? Resolve(p.folder, p.name) : Entries(p) > 0 ? Resolve(p.folder, Entry(p, p.chosen)) : "";
    if (path.empty())
        return;
    if (IsFolder(path)) {
        EnterFolder(p, path);
        return;
    }
    if (!Exists(path)) {
        Editor_Say(s, path + ": no such file or folder");
        return;
    }
    p.kind = PROMPT_NONE;
    Editor_Open(s, path);
}

static bool IsSameFile(const std::string &a, const std::string &b) {
    struct stat sa, sb;
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Return in the save prompt: a folder becomes the prompt's; a file that is there already
// is replaced only when Return is pressed again for it.
static void FinishSaveAs(EditorState &s) {
    EditorPrompt &p = s.ui.prompt;
    if (p.name.empty())
        return;
    std::string path = Resolve(p.folder, p.name);
    if (IsFolder(path)) {
        EnterFolder(p, path);
        return;
    }
    const std::string ext = forge::kLevelSourceExtension;
    if (path.size() < ext.size() || path.compare(path.size() - ext.size(), ext.size(), ext) != 0)
        path += ext;
    if (forge::isReadOnly(path)) {
        Editor_Say(s, path + " is read-only: type another name");
        return;
    }
    if (Exists(path) && !IsSameFile(path, s.doc.path) && p.replaceAsked != path) {
        p.replaceAsked = path;
        Editor_Say(s, Editor_FileName(path) + " exists: Return again replaces it, Escape keeps it");
        return;
    }
    if (Editor_SaveAs(s, path))   // else the prompt stays for another path
        p.kind = PROMPT_NONE;
}

void EditorPrompt_Key(EditorState &s, EKeyboardLayout key, bool shift) {
    EditorPrompt &p = s.ui.prompt;
    const int entries = Entries(p);
    if (key != KEY_RETURN)
        p.replaceAsked.clear();
    if (key == KEY_ESCAPE)
        p.kind = PROMPT_NONE;
    else if (key == KEY_RETURN && p.kind == PROMPT_OPEN)
        FinishOpen(s);
    else if (key == KEY_RETURN)
        FinishSaveAs(s);
    else if (p.kind == PROMPT_OPEN && key == KEY_UP && entries > 0)
        p.chosen = (p.chosen + entries - 1) % entries;
    else if (p.kind == PROMPT_OPEN && key == KEY_DOWN && entries > 0)
        p.chosen = (p.chosen + 1) % entries;
    else if (key == KEY_BACKSPACE && !p.name.empty())
        p.name.pop_back();
    else if (Typed(key, shift) && p.name.size() < kLongestName)
        p.name += Typed(key, shift);
}

static int Line(const std::string &text, int row, TextColour colour = TEXT_PLAIN) {
    return EditorText_Draw(EditorText_Fit(" " + text, kBoxCells), kBoxLeft, kBoxTop + row * kGlyphH, colour);
}

// The end of a long text, as much as a line of the box holds.
static std::string Tail(const std::string &text) {
    const size_t room = kBoxCells - 4;
    return text.size() <= room ? text : "..." + text.substr(text.size() - room + 3);
}

static void DrawOpen(const EditorPrompt &p) {
    Line(Tail("Open from " + p.folder), 0, TEXT_BRIGHT);
    Line("Up, Down, Return; or type a path (~ home, .. up); Escape: back", 1);
    Line(Tail(p.name) + "_", 2, TEXT_BRIGHT);
    const int entries = Entries(p);
    const int first = p.chosen < kListLines ? 0 : p.chosen - kListLines + 1;
    int row = 3;
    if (entries == 0)
        Line("  (no level sources and no folders here)", row++);
    for (int i = first; i < entries && i < first + kListLines; ++i, ++row)
        Line((i == p.chosen ? "> " : "  ") + Entry(p, i), row, i == p.chosen ? TEXT_BRIGHT : TEXT_PLAIN);
    Line("", row);
}

static void DrawSaveAs(const EditorPrompt &p) {
    Line(Tail("Save the level source in " + p.folder + " as"), 0, TEXT_BRIGHT);
    Line("Return; a path may name another folder (~ home, .. up); Escape: back", 1);
    Line(Tail(p.name) + "_", 2, TEXT_BRIGHT);
    Line("", 3);
}

void EditorPrompt_Draw(const EditorState &s) {
    if (s.ui.prompt.kind == PROMPT_OPEN)
        DrawOpen(s.ui.prompt);
    else if (s.ui.prompt.kind == PROMPT_SAVE_AS)
        DrawSaveAs(s.ui.prompt);
}
