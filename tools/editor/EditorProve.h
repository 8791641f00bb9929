// "Prove it": the level played to its end by the game's own attract player, in a child
// process (zumbo_prove) so the editor keeps drawing while it runs. The child reports its
// progress line by line on a pipe that the editor reads each frame without waiting.
// Needs: tools/levelkit (the map of the level), POSIX processes.
#pragma once
#include "tools/levelkit/LevelSource.h"

#include <string>
#include <sys/types.h>

enum EditorProveState { PROVE_IDLE, PROVE_RUNNING, PROVE_FINISHED, PROVE_UNFINISHED, PROVE_FAILED };

struct EditorProve {
    EditorProveState state = PROVE_IDLE;
    long revision = -1;        // the level revision being or last proven
    long frames = 0;
    int livesLost = 0;
    int score = 0;
    std::string failure;       // what went wrong, for PROVE_FAILED
    pid_t child = -1;
    int pipe = -1;
    std::string pending;       // a line not yet whole
    std::string mapPath;       // the level's map, handed to the child
};

// The prover: zumbo_prove beside the running program, or in <its folder>/../lib/zumborumble/.
std::string Editor_ProverBesideProgram();

// Starts proving `plan` (which must be sound) at `revision`; a run still going is
// stopped first. False (state PROVE_FAILED, with the reason) when it cannot start.
bool Editor_ProveStart(EditorProve &prove, const std::string &prover, const std::string &gameFolder,
                       const forge::LevelPlan &plan, long revision);
// Takes in whatever the child has written, without waiting; ends the run when it is over.
void Editor_ProvePoll(EditorProve &prove);
// Stops a running child and forgets its run.
void Editor_ProveStop(EditorProve &prove);

// The run as the file line tells it: the play time (on a 60-hertz display) and, once
// cleared, a verdict from the lives lost against the player's own.
std::string Editor_ProveText(const EditorProve &prove);
// A run or result of another revision than the level's now (an edit, a new level, another
// opened) is stopped and forgotten: a result belongs to its level.
void Editor_ProveFollow(EditorProve &prove, long revision);
