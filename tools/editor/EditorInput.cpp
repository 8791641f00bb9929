// Keys act on the frame they go down; the pointer acts on press, while held and on
// release. A drag or a stroke of the brush undoes as one change.
#include "tools/editor/EditorInput.h"
#include "tools/editor/EditorCommands.h"
#include "tools/editor/EditorHelp.h"
#include "tools/editor/EditorPanel.h"
#include "tools/editor/EditorPrompt.h"
#include "tools/editor/EditorView.h"

#include <algorithm>

// Turns each frame's keyboard and pointer state into editor actions. Keys are detected as new
// presses by comparing against keysWere and then go either to the open prompt or to the command
// table. The pointer runs Press, Hold or Release depending on the button's edge, with the drag
// kind set in Press deciding what Hold and Release do. Move and paint drags open a history group
// on press, and Release closes it. EditorInput_Reset resynchronises the recorded key and button
// state so nothing held at that moment counts as a new press.
static bool IsModifier(int key) {
    return key == KEY_LSHIFT || key == KEY_RSHIFT || key == KEY_LCONTROL || key == KEY_RCONTROL ||
           key == KEY_COMMAND;
}

static int Modifiers(const KFrameInput &in) {
    const bool shift = in.keys[KEY_LSHIFT] || in.keys[KEY_RSHIFT];
    const bool ctrl = in.keys[KEY_LCONTROL] || in.keys[KEY_RCONTROL] || in.keys[KEY_COMMAND];
    // The Command key counts as Ctrl, and both bits together give MOD_CTRL_SHIFT.
    return (shift ? MOD_SHIFT : 0) | (ctrl ? MOD_CTRL : 0);
}

// Every key that went down since the last frame, modifiers aside. The held keys are
// taken first: a command may run a whole test game before the next key is looked at.
static void Keys(EditorState &s, const KFrameInput &in) {
    const int mods = Modifiers(in);
    std::vector<EKeyboardLayout> pressed;
    for (int k = 0; k < KEY_COUNT; ++k) {
        if (in.keys[k] && !s.ui.keysWere[k] && !IsModifier(k))
            pressed.push_back(static_cast<EKeyboardLayout>(k));
        // Every key's state is recorded, modifiers included, so the next frame only sees keys that
        // are newly down.
        s.ui.keysWere[k] = in.keys[k];
    }
    for (EKeyboardLayout key : pressed) {
        // While a prompt is open, keys go to it with Shift as the only modifier it receives.
        if (s.ui.prompt.kind != PROMPT_NONE)
            EditorPrompt_Key(s, key, mods & MOD_SHIFT);
        else
            Editor_RunKey(s, key, mods);
    }
}

static void PressOnBrick(EditorState &s, int brick, int mods) {
    EditorPointer &p = s.ui.pointer;
    // Ctrl is checked first, so Ctrl+Shift+click erases rather than toggles.
    if (mods & MOD_CTRL) {
        Editor_RemoveBricks(s.doc, {brick});
        return;
    }
    if (mods & MOD_SHIFT) {
        Editor_ToggleSelected(s.doc, brick);
        return;
    }
    // Clicking an already selected brick keeps the whole selection, so the drag moves all of it.
    if (!Editor_IsSelected(s.doc, brick))
        Editor_Select(s.doc, {brick});
    Editor_BeginGroup(s.doc);
    p.drag = DRAG_MOVE;
    // The group begun here is closed by Release, so a whole drag undoes as one step.
    p.movedX = p.movedY = 0;
}

static void Press(EditorState &s, int mods) {
    EditorPointer &p = s.ui.pointer;
    p.pressX = p.x;
    p.pressY = p.y;
    if (EditorHelp_AnyOpen(s)) {   // a click only closes an overlay
        EditorHelp_CloseAll(s);
        return;
    }
    const int design = EditorPanel_DesignAt(p.x, p.y);
    if (design >= 0) {
        Editor_BrushDesign(s.brush, design);
        return;
    }
    if (!EditorView_InWall(p.x, p.y))
        return;
    const int brick = Editor_BrickAt(s.doc.plan, p.x, p.y);
    if (brick >= 0) {
        PressOnBrick(s, brick, mods);
    } else if (mods & MOD_SHIFT) {
        // A band only changes the selection, so it opens no history group.
        p.drag = DRAG_BAND;
    } else {
        Editor_BeginGroup(s.doc);
        p.drag = DRAG_PAINT;
        Editor_PlaceBrush(s, p.x, p.y);
    }
}

// The selection follows the pointer, by whole cells when snapping.
static void Move(EditorState &s) {
    EditorPointer &p = s.ui.pointer;
    // The offset is measured from the press point and only the change since the last frame is
    // applied. For example, with snapping off and the press at x 100, moves to 105 and then 108
    // shift the bricks by 5 and then by 3.
    int dx = p.x - p.pressX, dy = p.y - p.pressY;
    if (s.ui.snap) {
        dx = Editor_RoundToCells(dx);
        dy = Editor_RoundToCells(dy);
    }
    Editor_MoveBricks(s.doc, s.doc.selection, dx - p.movedX, dy - p.movedY);
    p.movedX = dx;
    p.movedY = dy;
}

static void Hold(EditorState &s) {
    EditorPointer &p = s.ui.pointer;
    if (p.drag == DRAG_MOVE)
        Move(s);
    else if (p.drag == DRAG_PAINT && EditorView_InWall(p.x, p.y))
        Editor_PlaceBrush(s, p.x, p.y);
}

static void Release(EditorState &s) {
    EditorPointer &p = s.ui.pointer;
    if (p.drag == DRAG_BAND) {
        std::vector<int> picked = s.doc.selection;
        // The band adds to the existing selection; Editor_Select then removes duplicates.
        for (int b : Editor_BricksTouching(s.doc.plan, {p.pressX, p.pressY, p.x, p.y}))
            picked.push_back(b);
        Editor_Select(s.doc, picked);
    } else if (p.drag == DRAG_MOVE || p.drag == DRAG_PAINT) {
        Editor_EndGroup(s.doc);
    }
    p.drag = DRAG_NONE;
}

static void Pointer(EditorState &s, const KFrameInput &in) {
    EditorPointer &p = s.ui.pointer;
    p.x = in.mouseX;
    p.y = in.mouseY;
    if (s.ui.prompt.kind != PROMPT_NONE) {
        // The button state is still tracked while a prompt is up, so a button held when it closes
        // is not taken as a new press.
        p.wasDown = in.button;
        return;
    }
    if (in.button && !p.wasDown)
        Press(s, Modifiers(in));
    else if (in.button)
        Hold(s);
    else if (p.wasDown)
        Release(s);
    p.wasDown = in.button;
}

void EditorInput_Frame(EditorState &s) {
    Keys(s, KInput::frameInput());
    Pointer(s, KInput::frameInput());
}

void EditorInput_Reset(EditorState &s) {
    const KFrameInput &in = KInput::frameInput();
    // Keys already held count as seen, and an open drag is ended so its group is closed.
    std::copy(in.keys, in.keys + KEY_COUNT, s.ui.keysWere);
    if (s.ui.pointer.drag != DRAG_NONE)
        Release(s);
    s.ui.pointer.wasDown = in.button;
}
