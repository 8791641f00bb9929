// Both overlays are boxes of text lines padded to one width, so each is a dark box.
#include "tools/editor/EditorHelp.h"
#include "tools/editor/EditorCommands.h"
#include "tools/editor/EditorText.h"

using namespace EditorSheet;

// Builds the lines of the editor's overlays and draws whichever one is up as a boxed list. The
// open faults take precedence over the help, and the help over the problem list. The help joins
// the pointer's ways with the entries of the command table that have key text, so it follows the
// keyboard table. kKeyCells is the width of the key column and kBoxCells the width of each drawn
// line.
static const int kBoxLeft = 176, kBoxTop = 4, kBoxCells = 86, kKeyCells = 23;

static const char *const kPointerHelp[][2] = {
    {"Click a palette brick", "the brush takes that design"},
    {"Click the wall", "place the brush's brick; drag on to paint more"},
    {"Click a brick", "select it; drag the selection to move it"},
    {"Shift+click a brick", "add it to the selection or take it out"},
    {"Shift+drag the wall", "select the bricks a band touches"},
    {"Ctrl+click a brick", "erase it"},
};

std::vector<std::string> EditorHelp_Lines() {
    std::vector<std::string> lines = {"ZumboRumble level editor: F1 or Escape closes this help", ""};
    // Entries with no key text are left out of the help; Ctrl+Q is added by hand below.
    for (const auto &way : kPointerHelp)
        lines.push_back(EditorText_Fit(way[0], kKeyCells) + way[1]);
    lines.push_back("");
    int count = 0;
    const EditorCommand *commands = Editor_Commands(&count);
    for (int i = 0; i < count; ++i)
        if (commands[i].keys)
            lines.push_back(EditorText_Fit(commands[i].keys, kKeyCells) + commands[i].does);
    lines.push_back(EditorText_Fit("Ctrl+Q", kKeyCells) + "quit (pressed twice over unsaved changes)");
    return lines;
}

static void DrawBox(const std::vector<std::string> &lines, TextColour first) {
    int y = kBoxTop;
    // Each line moves down one glyph height and is padded to the full width, so the box stays
    // solid. Only the first line takes the given colour.
    for (size_t i = 0; i < lines.size(); ++i, y += kGlyphH)
        EditorText_Draw(EditorText_Fit(" " + lines[i], kBoxCells), kBoxLeft, y, i == 0 ? first : TEXT_PLAIN);
}

static std::vector<std::string> ProblemLines(const EditorState &s) {
    std::vector<std::string> lines = {"Problems of the level: F2 or Escape closes this list", ""};
    for (size_t i = 0; i < s.checks.problems.size(); ++i)
        lines.push_back(std::to_string(i + 1) + ". " + s.checks.problems[i].text);
    if (s.checks.problems.empty())
        lines.push_back("none: every check of the level compiler passes");
    return lines;
}

// A fault too long for the box goes on over the next lines, indented.
static std::vector<std::string> OpenFaultLines(const EditorState &s) {
    std::vector<std::string> lines = {"The source could not be opened: Escape or a click closes this list", ""};
    // One cell is kept for the leading space DrawBox adds. For example, a 200-character fault
    // shows characters 0–84, then 85–165 indented by four, then the last 34.
    const size_t room = kBoxCells - 1, indent = 4;
    for (const std::string &fault : s.ui.openFaults) {
        lines.push_back(fault.substr(0, room));
        for (size_t at = room; at < fault.size(); at += room - indent)
            lines.push_back(std::string(indent, ' ') + fault.substr(at, room - indent));
    }
    return lines;
}

std::vector<std::string> EditorHelp_OverlayLines(const EditorState &s) {
    // Only one overlay is drawn at a time, and open faults win over the help, which wins over the
    // problem list.
    if (!s.ui.openFaults.empty())
        return OpenFaultLines(s);
    if (s.ui.help)
        return EditorHelp_Lines();
    if (s.ui.problemList)
        return ProblemLines(s);
    return {};
}

bool EditorHelp_AnyOpen(const EditorState &s) { return s.ui.help || s.ui.problemList || !s.ui.openFaults.empty(); }

void EditorHelp_CloseAll(EditorState &s) {
    s.ui.help = s.ui.problemList = false;
    s.ui.openFaults.clear();
}

void EditorHelp_Draw(const EditorState &s) {
    // The title is alert-coloured for open faults, or for a non-empty problem list when the help
    // is not up; with no overlay up the line list is empty and nothing is drawn.
    const bool alert = !s.ui.openFaults.empty() || (!s.ui.help && !s.checks.problems.empty());
    DrawBox(EditorHelp_OverlayLines(s), alert ? TEXT_ALERT : TEXT_BRIGHT);
}
