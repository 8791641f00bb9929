// The background run: the level's map written to a temporary file, zumbo_prove started
// on it with its standard output on a non-blocking pipe, its lines parsed as they come,
// the child reaped and the map removed when it ends.
#include "tools/editor/EditorProve.h"
#include "tools/levelkit/MapWriter.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/files/AtomicWrite.h"
#include "play/Player.h"

// Handed to posix_spawn, so the prover runs with the editor's own environment.
extern char **environ;

static const char kProver[] = "zumbo_prove";
static const long kShownFramesPerSecond = 60;

// Beside the program (the build folder), else where a package keeps a program's helpers:
// <prefix>/lib/zumborumble/ for a program in <prefix>/games or <prefix>/bin.
std::string Editor_ProverBesideProgram() {
    // readlink does not end the name with a zero, hence one byte kept free and set below.
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return kProver;
    exe[n] = 0;
    // The folder keeps its trailing slash. For /usr/games/zumbo this gives /usr/games/zumbo_prove,
    // else /usr/games/../lib/zumborumble/zumbo_prove.
    const std::string folder = std::string(exe).substr(0, std::string(exe).find_last_of('/') + 1);
    const std::string beside = folder + kProver;
    const std::string packaged = folder + "../lib/zumborumble/" + kProver;
    // The packaged path is used only when the program's own folder has no executable prover and
    // the packaged one is executable.
    return access(beside.c_str(), X_OK) != 0 && access(packaged.c_str(), X_OK) == 0 ? packaged : beside;
}

static bool WriteMap(EditorProve &prove, const forge::LevelPlan &plan) {
    char name[] = "/tmp/zumbo-prove-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0)
        return false;
    // Recorded before writing, so a failed write's file is still removed by Editor_ProveStop,
    // through Fail.
    prove.mapPath = name;
    const std::vector<uint8_t> bytes = forge::buildMap(plan);
    const bool written = AtomicWrite_All(fd, bytes.data(), bytes.size());
    // The descriptor is closed whether or not the write worked; success needs both.
    return close(fd) == 0 && written;
}

static bool Spawn(EditorProve &prove, const std::string &prover, const std::string &gameFolder) {
    int ends[2];
    if (::pipe(ends) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, the pipe's write end becomes its standard output and the read end is closed;
    // standard input reads from /dev/null.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const char *args[] = {prover.c_str(), gameFolder.c_str(), prove.mapPath.c_str(), nullptr};
    const int failed = posix_spawn(&prove.child, prover.c_str(), &actions, nullptr, const_cast<char **>(args), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end, so a read gets end-of-file once the child exits.
    close(ends[1]);
    if (failed) {
        close(ends[0]);
        prove.child = -1;
        return false;
    }
    prove.pipe = ends[0];
    // Non-blocking reads keep Editor_ProvePoll from stalling a frame. FD_CLOEXEC keeps the read
    // end out of any later child.
    fcntl(prove.pipe, F_SETFL, fcntl(prove.pipe, F_GETFL) | O_NONBLOCK);
    fcntl(prove.pipe, F_SETFD, FD_CLOEXEC);
    return true;
}

static void Fail(EditorProve &prove, const std::string &why) {
    // Stop first: it turns a running state back to idle, so the failure must be set afterwards.
    Editor_ProveStop(prove);
    prove.state = PROVE_FAILED;
    prove.failure = why;
}

bool Editor_ProveStart(EditorProve &prove, const std::string &prover, const std::string &gameFolder,
                       const forge::LevelPlan &plan, long revision) {
    Editor_ProveStop(prove);
    prove = EditorProve{};
    // Remembered so Editor_ProveFollow can drop the run once the level's revision moves on.
    prove.revision = revision;
    prove.state = PROVE_RUNNING;
    if (!WriteMap(prove, plan)) {
        Fail(prove, "the level's map could not be written");
        return false;
    }
    if (!Spawn(prove, prover, gameFolder)) {
        Fail(prove, prover + " could not be started");
        return false;
    }
    return true;
}

// One whole line from the child.
static void TakeLine(EditorProve &prove, const std::string &line) {
    long frames = 0;
    int lives = 0, score = 0;
    // Reads "progress frames=N lives=L". The lives figure is stored as lives lost.
    if (std::sscanf(line.c_str(), "progress frames=%ld lives=%d", &frames, &lives) == 2) {
        prove.frames = frames;
        prove.livesLost = lives;
    } else if (std::sscanf(line.c_str(), "finished frames=%ld lives=%d score=%d", &frames, &lives, &score) == 3 ||
               std::sscanf(line.c_str(), "unfinished frames=%ld lives=%d score=%d", &frames, &lives, &score) == 3) {
        // Both end lines parse the same fields, so their first letter tells finished from
        // unfinished.
        prove.state = line[0] == 'f' ? PROVE_FINISHED : PROVE_UNFINISHED;
        prove.frames = frames;
        prove.livesLost = lives;
        prove.score = score;
    } else if (line.compare(0, 6, "error ") == 0) {
        prove.state = PROVE_FAILED;
        prove.failure = line.substr(6);
    }
}

// The child is gone: what it said decides the result.
static void Reap(EditorProve &prove) {
    close(prove.pipe);
    prove.pipe = -1;
    int status = 0;
    // Blocking wait is brief here, since the child's output has already ended; its exit status is
    // not used.
    waitpid(prove.child, &status, 0);
    prove.child = -1;
    std::remove(prove.mapPath.c_str());
    prove.mapPath.clear();
    // A child that ended without a finished, unfinished or error line counts as failed.
    if (prove.state == PROVE_RUNNING) {
        prove.state = PROVE_FAILED;
        prove.failure = "the self-playing check stopped before it ended";
    }
}

void Editor_ProvePoll(EditorProve &prove) {
    if (prove.pipe < 0)
        return;
    char buffer[512];
    for (;;) {
        const ssize_t n = read(prove.pipe, buffer, sizeof buffer);
        if (n > 0) {
            prove.pending.append(buffer, static_cast<size_t>(n));
            // Partial lines stay in `pending` across polls. For example, "progress frames=60 li"
            // waits until "ves=0\n" arrives.
            for (size_t end; (end = prove.pending.find('\n')) != std::string::npos;) {
                TakeLine(prove, prove.pending.substr(0, end));
                prove.pending.erase(0, end + 1);
            }
            continue;
        }
        // No data yet, or interrupted: try again next frame.
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        Reap(prove);   // end of the output, or the pipe broke
        return;
    }
}

void Editor_ProveStop(EditorProve &prove) {
    // SIGTERM, then a blocking wait. Repeated calls do nothing, since child and pipe are reset to
    // -1.
    if (prove.child > 0) {
        kill(prove.child, SIGTERM);
        waitpid(prove.child, nullptr, 0);
        prove.child = -1;
    }
    if (prove.pipe >= 0)
        close(prove.pipe);
    prove.pipe = -1;
    if (!prove.mapPath.empty())
        std::remove(prove.mapPath.c_str());
    prove.mapPath.clear();
    // Finished, unfinished and failed results are kept; only a live run returns to idle.
    if (prove.state == PROVE_RUNNING)
        prove.state = PROVE_IDLE;
}

// Frames as minutes and seconds of play on the usual 60-hertz display.
static std::string PlayTime(long frames) {
    // Whole seconds only. For example, 7500 frames are 125 seconds, shown "2:05".
    const long seconds = frames / kShownFramesPerSecond;
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", seconds / 60, seconds % 60);
    return text;
}

// The lives lost against the player's own, and what that says of the level.
static std::string Verdict(int livesLost) {
    // No lives lost reads easy, one fair, more hard. Losing as many as the player starts with, or
    // more, means the game would be lost.
    const std::string own = " of the player's " + std::to_string(PLAYER_START_LIVES);
    if (livesLost == 0)
        return "no life lost: easy going";
    if (livesLost < PLAYER_START_LIVES)
        return std::to_string(livesLost) + own + (livesLost == 1 ? " lives lost: fair" : " lives lost: hard");
    return std::to_string(livesLost) + " lives lost, the player has " + std::to_string(PLAYER_START_LIVES) +
           ": a player would lose the game here";
}

static std::string Outcome(const EditorProve &p) {
    const std::string lost = std::to_string(p.livesLost) + (p.livesLost == 1 ? " life" : " lives") + " lost";
    switch (p.state) {
    case PROVE_RUNNING:
        return "proving: " + PlayTime(p.frames) + " played, " + lost + " so far";
    case PROVE_FINISHED:
        return "proven: cleared in " + PlayTime(p.frames) + " of play, " + Verdict(p.livesLost) + " (score " +
               std::to_string(p.score) + ")";
    case PROVE_UNFINISHED:
        return "not proven: the game's player could not clear it in " + PlayTime(p.frames) + " of play (" + lost + ")";
    case PROVE_FAILED:
        return "prove it failed: " + p.failure;
    // The idle state shows nothing.
    default:
        return "";
    }
}

std::string Editor_ProveText(const EditorProve &prove) { return Outcome(prove); }

void Editor_ProveFollow(EditorProve &prove, long revision) {
    // An edit since the run started stops it and clears the result, so a verdict on an older level
    // is not shown.
    if (prove.state == PROVE_IDLE || prove.revision == revision)
        return;
    Editor_ProveStop(prove);
    prove = EditorProve{};
}
