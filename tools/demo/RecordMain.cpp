// zumbo_demo_record <demo> <level> [random]: a person plays one game on the real backend
// from the given level, and the game's record of each frame's input (taken once at
// every flip, which is all the game's rules read) is written as a demo.
#include <cstdio>
#include <cstdlib>

#include "engine/KInput.h"
#include "engine/KRandom.h"
#include "frontend/Menu.h"
#include "play/GameLoop.h"
#include "shell/entry/Startup.h"
#include "tools/demo/DemoFile.h"
#include "tools/demo/DemoState.h"

namespace {

DemoFile gDemo;
bool gRecording = false;
uint64_t gLastHash = 0;   // the state after the latest flip, for comparing with a replay

// Each record the engine takes: the input of the frame that starts now.
void KeepFrame(const KFrameInput &input) {
    if (!gRecording)
        return;
    gLastHash = Demo_HashGameState();
    gDemo.frames.push_back(Demo_FrameOf(input));
}

} // namespace

int main(int argc, char **argv) {
    if ((argc != 3 && argc != 4) || std::atoi(argv[2]) < 1) {
        std::fprintf(stderr, "usage: zumbo_demo_record <demo> <level> [random state]\n");
        return 2;
    }
    if (!Startup_OpenDirect()) {
        Startup_CloseDirect();
        return 1;
    }
    gAllowLevel = 1;
    gCurrentlySelectedLevel = std::atoi(argv[2]);
    if (gCurrentlySelectedLevel > gMaxLevel) {
        std::fprintf(stderr, "zumbo_demo_record: there are %d levels\n", gMaxLevel);
        Startup_CloseDirect();
        return 2;
    }
    gDemo.level = gCurrentlySelectedLevel;
    if (argc == 4)
        KRandom::setState(static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10)));
    gDemo.randomState = KRandom::getState();
    KInput::setFrameInputObserver(KeepFrame);
    KInput::readFrameInput();
    gRecording = true;
    gDemo.frames.push_back(Demo_FrameOf(KInput::frameInput()));
    const bool played = Go_MainGame(false);
    gRecording = false;
    KInput::setFrameInputObserver(nullptr);
    // the last flip's input was never played
    if (gDemo.frames.size() > 1)
        gDemo.frames.pop_back();
    Startup_CloseDirect();
    if (!played) {
        std::fprintf(stderr, "zumbo_demo_record: level %d could not be played\n", gCurrentlySelectedLevel);
        return 1;
    }
    if (!Demo_Save(argv[1], gDemo)) {
        std::fprintf(stderr, "zumbo_demo_record: cannot write %s\n", argv[1]);
        return 1;
    }
    // a replay's last line must match this one
    std::printf("%s: %zu frames from level %d, last state %s\n", argv[1], gDemo.frames.size(), gDemo.level,
                Demo_HashLine(static_cast<uint32_t>(gDemo.frames.size()), gLastHash).c_str());
    return 0;
}
