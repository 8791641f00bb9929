// The level compiler's checks run on the edited level, once per change: every problem,
// which bricks and settings each is about, and its text for the status line.
// Needs: tools/levelkit (the checks), the edited level.
#pragma once
#include "tools/editor/EditorDoc.h"
#include "tools/levelkit/LevelRules.h"

#include <string>
#include <vector>

struct EditorChecks {
    long revision = -1;                        // the level revision these problems are of
    std::vector<forge::LevelProblem> problems;
    std::vector<int> problemOfBrick;           // per brick: its first problem, or -1
};

// Checks the level again when it changed since the last look; true when it did.
bool Editor_UpdateChecks(EditorChecks &checks, const EditorDoc &doc);
bool Editor_LevelIsSound(const EditorChecks &checks);
// The first problem the game cannot play the level with at all, or -1 (the others only
// make it play badly: a test-play shows how).
int Editor_ProblemStoppingTheGame(const EditorChecks &checks);

// The first problem about a brick or a setting ("gravity", ...), or -1.
int Editor_ProblemOfBrick(const EditorChecks &checks, int brick);
int Editor_ProblemOfSetting(const EditorChecks &checks, const char *setting);

// A problem as the status line lists it: "problem 2 of 5: <what is wrong>".
std::string Editor_ProblemLine(const EditorChecks &checks, int problem);
