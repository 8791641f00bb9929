// zumbo_demo: replays recorded demos on the headless backend and prints the game's state
// hash every N frames, checks a replay against its expected hashes, keeps the game at a
// frame in a file and plays on from such a file in a new process, and makes demos with
// a scripted player. (Recording a person's game is zumbo_demo_record.)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/KRandom.h"
#include "play/GameStateFile.h"
#include "tools/demo/DemoCoverage.h"
#include "tools/demo/DemoFile.h"
#include "tools/demo/DemoPlayer.h"
#include "tools/demo/DemoRun.h"
#include "tools/demo/DemoState.h"

namespace {

// Hash interval for play and resume when no "every N" option is given.
const uint32_t kDefaultEvery = 100;

// Returns exit status 2, which each caller passes straight out as its own result.
int Usage() {
    std::fprintf(stderr,
                 "usage: zumbo_demo play <demo> [every N] [save F FILE]\n"
                 "                                             print the state hash every N frames;\n"
                 "                                             keep the game after frame F in FILE\n"
                 "       zumbo_demo resume <demo> F FILE [every N]\n"
                 "                                             play on from FILE, kept after frame F\n"
                 "       zumbo_demo check <demo> <hashes>      replay and compare with a play's output\n"
                 "       zumbo_demo make <demo> <level> <frames> <seed> [lose F] [skip F]\n"
                 "                                             a scripted player writes a demo\n");
    return 2;
}

// The game folder with the generated data: ZUMBO_DEMO_DATA when set (a sanitizer build
// reads the main build's data), else the folder this program lives in.
std::string GameFolder() {
    // An empty ZUMBO_DEMO_DATA is treated like an unset one.
    if (const char *dir = std::getenv("ZUMBO_DEMO_DATA"))
        if (*dir)
            return dir;
    char exe[4096];
    // readlink does not terminate its result, so one byte is held back for the terminator written
    // below.
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0)
        return ".";
    exe[n] = 0;
    std::string path(exe);
    const size_t slash = path.rfind('/');
    // Keeps everything before the last '/', so "/a/b/zumbo_demo" gives "/a/b". A failed readlink
    // or a path without a slash falls back to the working folder.
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Accepts only a whole decimal string that fits in 32 bits; *v is left alone on failure.
bool ParseCount(const char *s, uint32_t *v) {
    char *end = nullptr;
    const unsigned long n = std::strtoul(s, &end, 10);
    // "" fails the first test, "12x" fails at *end, and 4294967296 fails the bound.
    if (!*s || *end || n > 0xFFFFFFFFul)
        return false;
    *v = static_cast<uint32_t>(n);
    return true;
}

// A game kept after a frame of a demo's replay.
struct KeptGame {
    // The flip after which the game was kept. Resume takes it from the command line and requires
    // it to be below the demo's frame count.
    uint32_t frame = 0;
    GameState game;
    // Generator state read back with the game and handed on to Demo_ResumeHeadless.
    uint32_t random = 0;
};

// Replays a demo from its start, or from `from`; the output lines are "every N", then
// "frame hash" every N frames and at the last frame the game ran. With `saveAt`, the game
// after that frame (a frame of play) is kept in *saved.
bool Replay(const DemoFile &demo, uint32_t every, std::vector<std::string> *lines, DemoCoverage *coverage,
            const KeptGame *from = nullptr, uint32_t saveAt = 0, std::vector<uint8_t> *saved = nullptr) {
    lines->push_back("every " + std::to_string(every));
    // Tracks the latest completed flip. When resuming it starts at the kept frame, so a run that
    // stops at once still reports from there.
    uint32_t last = from ? from->frame : 0;
    DemoRunHooks hooks;
    // Asked only for frames below the count, because RunFlips stops applying input once the count
    // is reached, so the index stays in range.
    hooks.input = [&](uint32_t frame) { return demo.frames[frame]; };
    // Past the demo's end a waiting screen is given nothing, and the window is then closed.
    hooks.peek = [&](uint32_t frame) { return frame < demo.frames.size() ? &demo.frames[frame] : nullptr; };
    hooks.afterFlip = [&](uint32_t frame) {
        DemoCoverage_Update(coverage);
        last = frame;
        // Hashes after every Nth flip and after the final one: with every 100 and 250 frames, this
        // gives lines for 100, 200 and 250.
        if (frame % every == 0 || frame == demo.frames.size())
            lines->push_back(Demo_HashLine(frame, Demo_HashGameState()));
    };
    hooks.frameShown = [&](uint32_t frame) {
        // Called only after a flip that showed a frame of play, so a save frame landing on the
        // doors leaves *saved empty.
        if (saved && frame == saveAt)
            *saved = GameStateFile_Write(gGame, KRandom::getState());
    };
    std::string error;
    const uint32_t frames = static_cast<uint32_t>(demo.frames.size());
    // Both paths run to the demo's length. Resuming starts the flip count at from->frame and feeds
    // from->frame's input first.
    const long ran = from ? Demo_ResumeHeadless(GameFolder(), from->game, from->random, from->frame, frames, hooks,
                                                &error)
                          : Demo_RunHeadless(GameFolder(), demo.level, demo.randomState, frames, hooks, &error);
    if (ran < 0) {
        std::fprintf(stderr, "zumbo_demo: %s\n", error.c_str());
        return false;
    }
    // A game that stopped early, say at flip 237 with every 100, gets a final "237 hash" line and
    // then "ended 237". A full run already has its last line.
    if (last % every != 0 && last != demo.frames.size())
        lines->push_back(Demo_HashLine(last, Demo_HashGameState()));
    if (last != demo.frames.size())
        lines->push_back("ended " + std::to_string(last));
    return true;
}

bool LoadDemo(const char *path, DemoFile *demo) {
    std::string error;
    if (Demo_Load(path, demo, &error))
        return true;
    std::fprintf(stderr, "zumbo_demo: %s\n", error.c_str());
    return false;
}

void PrintReplay(const std::vector<std::string> &lines, const DemoCoverage &coverage) {
    for (const std::string &l : lines)
        std::printf("%s\n", l.c_str());
    std::fprintf(stderr, "%s\n", DemoCoverage_Describe(coverage).c_str());
}

// "every N" and "save F FILE" after the demo; false when they are not that.
bool ParseOptions(int argc, char **argv, int first, uint32_t *every, uint32_t *saveAt, const char **saveTo) {
    for (int i = first; i < argc;) {
        const std::string what = argv[i];
        // "every 0" is refused because the value is used as a divisor.
        if (what == "every" && i + 1 < argc && ParseCount(argv[i + 1], every) && *every > 0) {
            i += 2;
        } else if (what == "save" && saveTo && i + 2 < argc && ParseCount(argv[i + 1], saveAt) && *saveAt > 0) {
            *saveTo = argv[i + 2];
            i += 3;
        } else {
            return false;
        }
    }
    return true;
}

// Options start at argv[3]. The save file is written only after the replay's lines are printed.
int Play(int argc, char **argv) {
    uint32_t every = kDefaultEvery, saveAt = 0;
    const char *saveTo = nullptr;
    DemoFile demo;
    if (argc < 3 || !ParseOptions(argc, argv, 3, &every, &saveAt, &saveTo))
        return Usage();
    if (!LoadDemo(argv[2], &demo))
        return 1;
    std::vector<std::string> lines;
    DemoCoverage coverage;
    std::vector<uint8_t> saved;
    if (!Replay(demo, every, &lines, &coverage, nullptr, saveAt, &saved))
        return 1;
    PrintReplay(lines, coverage);
    if (!saveTo)
        return 0;
    // saved is filled only when flip saveAt showed a frame of play, so an empty buffer means that
    // frame never came as play.
    if (saved.empty()) {
        std::fprintf(stderr, "zumbo_demo: frame %u is no frame of play (the doors move, or the game was over)\n",
                     saveAt);
        return 1;
    }
    std::ofstream out(saveTo, std::ios::binary | std::ios::trunc);
    if (!out.write(reinterpret_cast<const char *>(saved.data()), static_cast<std::streamsize>(saved.size())) ||
        !out.flush()) {
        std::fprintf(stderr, "zumbo_demo: cannot write %s\n", saveTo);
        return 1;
    }
    return 0;
}

// Because ParseOptions gets no save target here, "save" is rejected for resume.
int Resume(int argc, char **argv) {
    KeptGame kept;
    uint32_t every = kDefaultEvery;
    DemoFile demo;
    if (argc < 5 || !ParseCount(argv[3], &kept.frame) || !ParseOptions(argc, argv, 5, &every, nullptr, nullptr))
        return Usage();
    if (!LoadDemo(argv[2], &demo))
        return 1;
    std::ifstream in(argv[4], std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    // An unopened file reads as no bytes, so that case is caught before the bytes are parsed.
    if (!in.is_open())
        why = "cannot be read";
    else if (GameStateFile_Read(bytes.data(), bytes.size(), &kept.game, &kept.random, &why))
        why.clear();
    // The kept frame must leave at least one frame of the demo to play on.
    if (!why.empty() || kept.frame >= demo.frames.size()) {
        std::fprintf(stderr, "zumbo_demo: %s: %s\n", argv[4],
                     why.empty() ? "kept after the demo's last frame" : why.c_str());
        return 1;
    }
    std::vector<std::string> lines;
    DemoCoverage coverage;
    if (!Replay(demo, every, &lines, &coverage, &kept))
        return 1;
    PrintReplay(lines, coverage);
    return 0;
}

// Blank lines in the hashes file are dropped. Its first line sets the interval, so the replay
// hashes the same frames.
int Check(int argc, char **argv) {
    if (argc != 4)
        return Usage();
    DemoFile demo;
    if (!LoadDemo(argv[2], &demo))
        return 1;
    std::ifstream in(argv[3]);
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            expected.push_back(line);
    uint32_t every = 0;
    if (expected.empty() || expected[0].compare(0, 6, "every ") != 0 ||
        !ParseCount(expected[0].c_str() + 6, &every) || every == 0) {
        std::fprintf(stderr, "zumbo_demo: %s does not start with \"every N\"\n", argv[3]);
        return 1;
    }
    std::vector<std::string> lines;
    DemoCoverage coverage;
    if (!Replay(demo, every, &lines, &coverage))
        return 1;
    int wrong = 0;
    // Compares up to the longer list, with a missing line standing as "(nothing)", so a replay
    // that ends early or runs long counts as different.
    for (size_t i = 0; i < std::max(lines.size(), expected.size()); i++) {
        const std::string got = i < lines.size() ? lines[i] : "(nothing)";
        const std::string want = i < expected.size() ? expected[i] : "(nothing)";
        // Every difference is counted, but only the first five are printed.
        if (got != want && wrong++ < 5)
            std::fprintf(stderr, "%s: expected \"%s\", the replay gives \"%s\"\n", argv[2], want.c_str(),
                         got.c_str());
    }
    // The count leaves out the "every N" line; an "ended" line, if present, is counted among the
    // hashes.
    std::printf("%s: %zu hashes, %d differ\n", argv[2], expected.size() - 1, wrong);
    return wrong ? 1 : 0;
}

// The scripted player decides each frame's input as the run asks for it, and those decisions
// become the saved demo.
int Make(int argc, char **argv) {
    // Options come as name-value pairs after four fixed arguments, so argc must be even and at
    // least 6.
    if (argc < 6 || argc % 2)
        return Usage();
    DemoPlayerPlan plan;
    uint32_t level;
    if (!ParseCount(argv[3], &level) || !ParseCount(argv[4], &plan.frames) || !ParseCount(argv[5], &plan.seed) ||
        plan.frames == 0)
        return Usage();
    for (int i = 6; i + 1 < argc; i += 2) {
        const std::string what = argv[i];
        // Only "lose" and "skip" are known. A later repeat of either overwrites the earlier value.
        uint32_t *at = what == "lose" ? &plan.loseAt : what == "skip" ? &plan.skipAt : nullptr;
        if (!at || !ParseCount(argv[i + 1], at))
            return Usage();
    }
    DemoFile demo;
    demo.level = static_cast<int>(level);
    // Made demos always start from generator state 1.
    demo.randomState = 1;
    DemoPlayer player;
    DemoPlayer_Start(&player, plan);
    DemoCoverage coverage;
    DemoRunHooks hooks;
    // Each call appends that frame's decision, so frames[k] holds the input given at frame k.
    hooks.input = [&](uint32_t frame) {
        demo.frames.push_back(DemoPlayer_Decide(&player, frame));
        return demo.frames.back();
    };
    hooks.afterFlip = [&](uint32_t) { DemoCoverage_Update(&coverage); };
    std::string error;
    const long ran = Demo_RunHeadless(GameFolder(), demo.level, demo.randomState, plan.frames, hooks, &error);
    if (ran < 0) {
        std::fprintf(stderr, "zumbo_demo: %s\n", error.c_str());
        return 1;
    }
    // The frame the window closed on needs no input of its own; a game that ended early
    // keeps the last input for the rest.
    while (demo.frames.size() < plan.frames)
        demo.frames.push_back(demo.frames.back());
    // Drops any decisions past the requested count so the header and body agree. The padding loop
    // above needs one frame already present, and a successful run always took frame 0's input
    // before the game began.
    demo.frames.resize(plan.frames);
    if (!Demo_Save(argv[2], demo)) {
        std::fprintf(stderr, "zumbo_demo: cannot write %s\n", argv[2]);
        return 1;
    }
    std::fprintf(stderr, "%s: %u frames; %s\n", argv[2], plan.frames, DemoCoverage_Describe(coverage).c_str());
    return 0;
}

} // namespace

// Dispatches on argv[1]; each command reads its own arguments from argv[2] on.
int main(int argc, char **argv) {
    if (argc < 2)
        return Usage();
    const std::string command = argv[1];
    if (command == "play")
        return Play(argc, argv);
    if (command == "resume")
        return Resume(argc, argv);
    if (command == "check")
        return Check(argc, argv);
    if (command == "make")
        return Make(argc, argv);
    return Usage();
}
