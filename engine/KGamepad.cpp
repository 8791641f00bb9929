// The gamepad layer: the device search into slots 0 and 1, axis thresholds and button
// identifiers, the 8-deep event queues and their drain into the state flags.
#include "engine/KGamepad.h"
#include "engine/platform/Platform.h"

#include <cstdio>
#include <cstring>

// Each slot's device name, cut to 255 bytes and terminated; clearSlot sets it to "None Found".
char gProduct[PAD_SLOTS][PAD_NAME_LEN];
// Points into padQueues while a slot holds a pad; null before any pad takes the slot and after
// Pad_DeviceLeft, and then events for that slot are dropped and reads return false.
KPadQueue *g_hid_queue[PAD_SLOTS];
// Element identifiers that RunOneQueueTest compares with each queued event to decide which axis or
// button it changes.
uint32_t xAxisCookie[PAD_SLOTS], yAxisCookie[PAD_SLOTS];
// Set by Pad_AxisThresholds; an axis with no range keeps 0 and 0, so any positive reading counts
// as right (or down) and any negative one as left (or up).
int32_t xAxisLow[PAD_SLOTS], xAxisHigh[PAD_SLOTS], yAxisLow[PAD_SLOTS], yAxisHigh[PAD_SLOTS];
int32_t xAxisValue[PAD_SLOTS], yAxisValue[PAD_SLOTS];
int32_t xAxisState[PAD_SLOTS][2];
int32_t yAxisState[PAD_SLOTS][2];
uint32_t buttonCookie[PAD_SLOTS][PAD_BUTTONS];
int32_t buttonCount[PAD_SLOTS];
int32_t buttonState[PAD_SLOTS][PAD_BUTTONS];
// The slot that takeSlot and readElement write into; the search and Pad_DeviceArrived set it
// before each device.
int32_t currentPad;

static KPadQueue padQueues[PAD_SLOTS];
static bool slotInUse[PAD_SLOTS];
// Raised once per arrival or departure, so a caller can compare two readings to see whether the
// pads changed.
static uint32_t changes;
static const int MAX_DEVICES = 16;
static const char NO_PAD_NAME[] = "None Found";

void noprintf(const char *, ...) {}

// Every entry point checks this before indexing the slot arrays.
static bool validPad(int pad) { return pad >= 0 && pad < PAD_SLOTS; }

// Halving rounded toward minus infinity, as an arithmetic shift does.
static int32_t halfDown(int64_t v) { return (int32_t)(v >= 0 ? v / 2 : -((-v + 1) / 2)); }

// Worked example: min 0, max 255 gives mid 127, high halfDown(382) = 191 and low halfDown(127) =
// 63. The sums are taken in 64 bits, so extreme 32-bit ranges do not overflow.
void Pad_AxisThresholds(int32_t min, int32_t max, int32_t *low, int32_t *high)
{
    const int32_t mid = halfDown((int64_t)min + max);
    *high = halfDown((int64_t)max + mid);
    *low = halfDown((int64_t)min + mid);
}

// Clears state, counts and thresholds but keeps the cookies and the queue pointer, which only
// Pad_DeviceLeft clears.
static void clearSlot(int pad)
{
    for (int i = 0; i < PAD_USAGE_BUTTONS; i++)
        buttonState[pad][i] = 0;
    xAxisState[pad][0] = xAxisState[pad][1] = 0;
    yAxisState[pad][0] = yAxisState[pad][1] = 0;
    xAxisValue[pad] = yAxisValue[pad] = 0;
    buttonCount[pad] = 0;
    xAxisLow[pad] = xAxisHigh[pad] = yAxisLow[pad] = yAxisHigh[pad] = 0;
    snprintf(gProduct[pad], PAD_NAME_LEN, "%s", NO_PAD_NAME);
    slotInUse[pad] = false;
}

// Button usage n is stored at cookie index n-1. buttonCount counts the button elements seen, up to
// PAD_BUTTONS, and RunOneQueueTest scans only cookies below that count.
static void readElement(const KPadElement &e)
{
    const int pad = currentPad;
    if (e.usagePage == PAD_PAGE_DESKTOP && (e.usage == PAD_USAGE_X || e.usage == PAD_USAGE_Y)) {
        int32_t low = 0, high = 0;
        if (e.hasRange)
            Pad_AxisThresholds(e.min, e.max, &low, &high);
        if (e.usage == PAD_USAGE_X) {
            xAxisCookie[pad] = e.cookie;
            xAxisLow[pad] = low;
            xAxisHigh[pad] = high;
        } else {
            yAxisCookie[pad] = e.cookie;
            yAxisLow[pad] = low;
            yAxisHigh[pad] = high;
        }
    } else if (e.usagePage == PAD_PAGE_BUTTON && e.usage >= 1 && e.usage <= PAD_USAGE_BUTTONS) {
        buttonCookie[pad][e.usage - 1] = e.cookie;
        if (buttonCount[pad] < PAD_BUTTONS)
            buttonCount[pad]++;
    }
}

// Empties the ring before publishing it, so no event from an earlier device in this slot is read.
static void setupQueue(int device, int pad)
{
    KPadQueue *queue = &padQueues[pad];
    queue->head = queue->count = 0;
    g_hid_queue[pad] = queue;
    slotInUse[pad] = true;
    Plat_PadBind(device, pad);
    noprintf("Queue start result: %lx\n", 0L);
}

static bool isJoystick(const KPadDevice &dev)
{
    return dev.usagePage == PAD_PAGE_DESKTOP && dev.usage == PAD_USAGE_JOYSTICK;
}

// The device's name and elements into the slot currentPad names, and its queue.
static void takeSlot(const KPadDevice &dev, int device)
{
    buttonCount[currentPad] = 0;
    // strnlen keeps the copy within the buffer even when the platform's name is not terminated
    // inside the limit.
    const size_t n = strnlen(dev.product, PAD_NAME_LEN - 1);
    memcpy(gProduct[currentPad], dev.product, n);
    gProduct[currentPad][n] = 0;
    for (int i = 0; i < dev.elementCount && i < PAD_MAX_ELEMENTS; i++)
        readElement(dev.elements[i]);
    setupQueue(device, currentPad);
}

// Returns -1 only when the platform finds no device at all. If devices are found but none is a
// joystick, it returns 0 and both slots stay empty.
static int findGamepads()
{
    static KPadDevice devices[MAX_DEVICES];
    noprintf("Find Gamepads\n");
    const int found = Plat_PadScan(devices, MAX_DEVICES);
    if (found <= 0) {
        noprintf("No devices found!\n");
        return -1;
    }
    currentPad = 0;
    for (int d = 0; d < found; d++) {
        const KPadDevice &dev = devices[d];
        if (!isJoystick(dev))
            continue;
        // A later joystick takes slot 1 over: its buttons are counted afresh.
        takeSlot(dev, d);
        if (currentPad == 0)
            currentPad = 1;
    }
    noprintf("Done with the gampepad init\n");
    return 0;
}

// Clearing both slots first leaves any slot the search does not fill named "None Found" and marked
// free.
int initHID()
{
    for (int pad = 0; pad < PAD_SLOTS; pad++)
        clearSlot(pad);
    noprintf("THis is in the HID init code \n");
    return findGamepads();
}

void closeHID() {}

// The slot is cleared before it is taken, so no count or threshold from an earlier device
// survives.
int Pad_DeviceArrived(const KPadDevice &device, int deviceNumber)
{
    if (!isJoystick(device))
        return -1;
    for (int slot = 0; slot < PAD_SLOTS; slot++) {
        if (slotInUse[slot])
            continue;
        clearSlot(slot);
        currentPad = slot;
        takeSlot(device, deviceNumber);
        changes++;
        return slot;
    }
    return -1;
}

// Nulling the queue makes later Pad_PostEvent calls drop their events and makes drain fail for
// this slot.
void Pad_DeviceLeft(int slot)
{
    if (!validPad(slot) || !slotInUse[slot])
        return;
    clearSlot(slot);
    g_hid_queue[slot] = nullptr;
    xAxisCookie[slot] = yAxisCookie[slot] = 0;
    for (int b = 0; b < PAD_BUTTONS; b++)
        buttonCookie[slot][b] = 0;
    changes++;
}

bool Pad_SlotInUse(int slot) { return validPad(slot) && slotInUse[slot]; }

uint32_t Pad_Changes() { return changes; }

// The name is copied even when the pad is not set up. An axis with no range leaves its thresholds
// at zero, so it does not count here.
bool checkGPSetup(int pad, char *name)
{
    if (!validPad(pad))
        return false;
    if (name)
        snprintf(name, PAD_NAME_LEN, "%s", gProduct[pad]);
    return buttonCount[pad] > 0 || xAxisLow[pad] || xAxisHigh[pad] || yAxisLow[pad] || yAxisHigh[pad];
}

// When the queue is full, the new event is lost and the older ones are kept. Example: head 6,
// count 3 puts the event at (6+3)%8 = 1.
void Pad_PostEvent(int pad, uint32_t cookie, int32_t value)
{
    if (!validPad(pad) || !g_hid_queue[pad])
        return;
    KPadQueue *q = g_hid_queue[pad];
    if (q->count >= PAD_QUEUE_DEPTH)
        return;
    const int at = (q->head + q->count) % PAD_QUEUE_DEPTH;
    q->cookie[at] = cookie;
    q->value[at] = value;
    q->count++;
}

static bool nextEvent(KPadQueue *q, uint32_t *cookie, int32_t *value)
{
    if (!q || q->count == 0)
        return false;
    *cookie = q->cookie[q->head];
    *value = q->value[q->head];
    q->head = (q->head + 1) % PAD_QUEUE_DEPTH;
    q->count--;
    return true;
}

// A push one way sets its flag without clearing the other; only a centre reading clears.
static void readAxis(int32_t value, int32_t low, int32_t high, int32_t *value_out, int32_t state[2])
{
    *value_out = value;
    // The comparisons are strict, so a reading equal to a threshold counts as centre. With range
    // 0..255, 192 reads right, 191 reads centre and 62 reads left.
    if (value > high)
        state[1] = 1;
    else if (value < low)
        state[0] = 1;
    else
        state[0] = state[1] = 0;
}

// Empties the whole queue. Events for a pad that is not set up, and events whose cookie matches
// nothing, are discarded.
int RunOneQueueTest(KPadQueue *queue, int pad)
{
    uint32_t cookie;
    int32_t value;
    while (nextEvent(queue, &cookie, &value)) {
        if (!checkGPSetup(pad, nullptr))
            continue;
        if (cookie == xAxisCookie[pad]) {
            readAxis(value, xAxisLow[pad], xAxisHigh[pad], &xAxisValue[pad], xAxisState[pad]);
        } else if (cookie == yAxisCookie[pad]) {
            readAxis(value, yAxisLow[pad], yAxisHigh[pad], &yAxisValue[pad], yAxisState[pad]);
        } else {
            for (int i = 0; i < buttonCount[pad]; i++)
                if (cookie == buttonCookie[pad][i])
                    buttonState[pad][i] = value > 0 ? 1 : 0;
        }
    }
    return 0;
}

static bool drain(int pad)
{
    if (!g_hid_queue[pad]) {
        noprintf("error with queue! ");
        return false;
    }
    Plat_PadPump();
    RunOneQueueTest(g_hid_queue[pad], pad);
    return true;
}

bool Pad_Read(int pad, int *xAxis, uint32_t *buttons)
{
    *xAxis = 0;
    *buttons = 0;
    // The outputs are zeroed first, so a failed read reports centre and no buttons.
    if (!validPad(pad) || !drain(pad))
        return false;
    *xAxis = xAxisState[pad][0] ? -1 : xAxisState[pad][1] ? 1 : 0;
    for (int i = 0; i < PAD_USAGE_BUTTONS; i++)
        if (buttonState[pad][i])
            *buttons |= 1u << i;
    return true;
}

int checkGPXAxis(int pad)
{
    if (!validPad(pad))
        return 0;
    // The result of the drain is ignored. A departed pad still reads 0, because clearSlot zeroed
    // its flags.
    drain(pad);
    if (xAxisState[pad][0])
        return -1;
    return xAxisState[pad][1] ? 1 : 0;
}

int checkGPButtonN(int pad, int index)
{
    if (!validPad(pad) || !drain(pad))
        return -1;
    // Indexes 32..35 are accepted but never set from the device, so they read 0.
    if (index < 0 || index >= PAD_BUTTONS)
        return 0;
    return buttonState[pad][index];
}
