// The web backend's gamepads, on the browser's Gamepad API: each pad described as a device
// with X/Y axes and its buttons by usage; read once a frame, its changes go to its pad's
// queue as events. A pad plugged in (or first touched, as browsers show pads only then)
// while the game runs takes a free slot; one unplugged gives its slot back.
#include "engine/KGamepad.h"
#include "engine/platform/Platform.h"
#include "engine/platform/web/WebState.h"

#include <emscripten/html5.h>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Element identifiers, as on the desktop: axis a is 1 + a, button b is BUTTON_COOKIE + b.
const uint32_t AXIS_COOKIE = 1;
const uint32_t BUTTON_COOKIE = 1000;
const int DESCRIBED_AXES = 2;
const int MAX_PADS = 4;                // browser pad indices followed
const int32_t AXIS_RANGE = 32767;

struct Bound {
    int index = -1;                    // the browser's pad index, -1: free slot
    int32_t axes[DESCRIBED_AXES] = {0, 0};
    bool buttons[PAD_USAGE_BUTTONS] = {};
};
Bound bound[PAD_SLOTS];

bool Sample() { return emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS; }

bool Status(int index, EmscriptenGamepadEvent *pad)
{
    return emscripten_get_gamepad_status(index, pad) == EMSCRIPTEN_RESULT_SUCCESS && pad->connected;
}

void Describe(const EmscriptenGamepadEvent &pad, KPadDevice *d)
{
    memset(d, 0, sizeof(*d));
    snprintf(d->product, sizeof(d->product), "%s", pad.id[0] ? pad.id : "Gamepad");
    d->usagePage = PAD_PAGE_DESKTOP;
    d->usage = PAD_USAGE_JOYSTICK;
    for (int a = 0; a < pad.numAxes && a < DESCRIBED_AXES; a++) {
        KPadElement &e = d->elements[d->elementCount++];
        e.cookie = AXIS_COOKIE + a;
        e.usagePage = PAD_PAGE_DESKTOP;
        e.usage = a == 0 ? PAD_USAGE_X : PAD_USAGE_Y;
        e.min = -AXIS_RANGE;
        e.max = AXIS_RANGE;
        e.hasRange = true;
    }
    for (int b = 0; b < pad.numButtons && b < PAD_USAGE_BUTTONS; b++) {
        KPadElement &e = d->elements[d->elementCount++];
        e.cookie = BUTTON_COOKIE + b;
        e.usagePage = PAD_PAGE_BUTTON;
        e.usage = b + 1;
    }
}

int SlotOf(int index)
{
    for (int slot = 0; slot < PAD_SLOTS; slot++)
        if (bound[slot].index == index)
            return slot;
    return -1;
}

// What changed on a bound pad since the last reading, as the pad's events.
void PostChanges(int slot, const EmscriptenGamepadEvent &pad)
{
    Bound &b = bound[slot];
    for (int a = 0; a < pad.numAxes && a < DESCRIBED_AXES; a++) {
        const int32_t value = (int32_t)std::lround(pad.axis[a] * AXIS_RANGE);
        if (value != b.axes[a])
            Pad_PostEvent(slot, AXIS_COOKIE + a, value);
        b.axes[a] = value;
    }
    for (int i = 0; i < pad.numButtons && i < PAD_USAGE_BUTTONS; i++) {
        const bool down = pad.digitalButton[i] != 0;
        if (down != b.buttons[i])
            Pad_PostEvent(slot, BUTTON_COOKIE + i, down ? 1 : 0);
        b.buttons[i] = down;
    }
}

} // namespace

// The devices by the browser's pad index (a gap, a pad unplugged, is described as no
// joystick), so that a device number is the same index everywhere.
int Plat_PadScan(KPadDevice *devices, int max)
{
    if (!Sample())
        return -1;
    int n = 0, pads = 0;
    EmscriptenGamepadEvent pad;
    for (; n < emscripten_get_num_gamepads() && n < MAX_PADS && n < max; n++) {
        if (Status(n, &pad)) {
            Describe(pad, &devices[n]);
            pads++;
        } else {
            memset(&devices[n], 0, sizeof(devices[n]));
        }
    }
    return pads > 0 ? n : -1;
}

void Plat_PadBind(int device, int slot)
{
    if (slot < 0 || slot >= PAD_SLOTS)
        return;
    bound[slot] = Bound();
    bound[slot].index = device;
}

void Plat_PadPump() {}

void Web_PadsPoll()
{
    if (!Sample())
        return;
    EmscriptenGamepadEvent pad;
    for (int slot = 0; slot < PAD_SLOTS; slot++) {
        if (bound[slot].index < 0)
            continue;
        if (Status(bound[slot].index, &pad)) {
            PostChanges(slot, pad);
        } else {
            bound[slot] = Bound();
            Pad_DeviceLeft(slot);
        }
    }
    for (int i = 0; i < emscripten_get_num_gamepads() && i < MAX_PADS; i++) {
        if (SlotOf(i) >= 0 || !Status(i, &pad))
            continue;
        KPadDevice device;
        Describe(pad, &device);
        Pad_DeviceArrived(device, i);
    }
}
