// The headless backend's one state record, shared by its control API and its platform
// functions.
#pragma once
#include "engine/platform/Headless.h"

#include <bitset>
#include <map>

namespace Headless {

struct PadScript {
    PadDevice device;
    int slot = -1;                    // bound by the gamepad search
    int32_t axis[2] = {0, 0};
    std::map<int, bool> buttons;
};

struct State {
    uint64_t micros = 0;
    int mouseX = 0, mouseY = 0;
    bool mouseButton = false;
    std::bitset<128> keys;
    bool quitRequested = false;
    bool focused = true;
    bool threads = true;
    int hideDepth = 0;
    std::vector<PadScript> pads;
    std::function<void(uint32_t)> flipHook;
    std::function<void()> pumpHook;
    uint32_t quitAfterFlips = 0;
    std::vector<int> displayRates;
    std::vector<int> triedRates;
    bool letterboxed = false;
    std::vector<DrawRecord> draws;
    uint32_t flips = 0, clears = 0;
    WorldView view = {0, 0, 0, 1};
    std::map<uint32_t, TextureInfo> textures;
    uint32_t nextTexture = 1;
    bool windowOpen = false, windowed = false;
    std::string title;
    std::vector<Message> messages;
    std::vector<std::string> launched;
    int retraceHz = 0;                // 0: swaps take no time, every frame is swapped
    uint64_t frameHash = 0, shownHash = 0;   // of the frame being drawn and the one shown
    bool shownKnown = false;
    uint32_t skippedSwaps = 0;
};

// Adds what a drawing operation is to the frame's fingerprint (with a retrace display).
void noteFrameOperation(const void *bytes, size_t count);

State &state();

} // namespace Headless

struct KPadDevice;
// A scripted pad as the gamepad layer sees a device (HeadlessPlatform.cpp).
void Headless_DescribePad(const Headless::PadDevice &pad, KPadDevice *device);

namespace Headless {

// Pad cookies: axes 1 and 2, button usage u at 100 + u.
const uint32_t PAD_AXIS_COOKIE = 1;
const uint32_t PAD_BUTTON_COOKIE = 100;

} // namespace Headless
