// Runs the one implementation of the level checks (tools/levelkit) whenever the level's
// revision moved, and indexes the problems by brick for the view.
#include "tools/editor/EditorChecks.h"

bool Editor_UpdateChecks(EditorChecks &checks, const EditorDoc &doc) {
    // Because of the revision compare, calling this every frame costs nothing until the level
    // changes; a fresh EditorChecks holds revision -1, so the first call with any other revision
    // runs the checks.
    if (checks.revision == doc.revision)
        return false;
    checks.revision = doc.revision;
    checks.problems = forge::findProblems(doc.plan);
    checks.problemOfBrick.assign(doc.plan.bricks.size(), -1);
    // Problems are walked from last to first so that an earlier problem overwrites a later one,
    // leaving each brick the index of its first problem; brick indices outside the plan are
    // skipped.
    for (size_t p = checks.problems.size(); p-- > 0;)
        for (int b : checks.problems[p].bricks)
            if (b >= 0 && b < static_cast<int>(checks.problemOfBrick.size()))
                checks.problemOfBrick[b] = static_cast<int>(p);
    return true;
}

bool Editor_LevelIsSound(const EditorChecks &checks) { return checks.problems.empty(); }

int Editor_ProblemStoppingTheGame(const EditorChecks &checks) {
    for (size_t i = 0; i < checks.problems.size(); ++i)
        if (checks.problems[i].stopsGame)
            return static_cast<int>(i);
    return -1;
}

int Editor_ProblemOfBrick(const EditorChecks &checks, int brick) {
    return brick >= 0 && brick < static_cast<int>(checks.problemOfBrick.size()) ? checks.problemOfBrick[brick] : -1;
}

int Editor_ProblemOfSetting(const EditorChecks &checks, const char *setting) {
    for (size_t p = 0; p < checks.problems.size(); ++p)
        if (checks.problems[p].setting == setting)
            return static_cast<int>(p);
    return -1;
}

std::string Editor_ProblemLine(const EditorChecks &checks, int problem) {
    // An out-of-range index gives an empty line; otherwise the count is shown from 1, so index 1
    // of 5 problems reads "problem 2 of 5: ...".
    if (problem < 0 || problem >= static_cast<int>(checks.problems.size()))
        return "";
    return "problem " + std::to_string(problem + 1) + " of " + std::to_string(checks.problems.size()) + ": " +
           checks.problems[problem].text;
}
