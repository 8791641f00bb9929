// KMiscTools: the program's folder and the one path buffer, the clocks, message boxes,
// byte-order flips, atomic file writes and handing documents to the desktop.
#include "engine/KMiscTools.h"
#include "engine/files/AtomicWrite.h"
#include "engine/platform/Platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

char KMiscTools::currentFilePath[K_MAX_PATH];
// One buffer for all makeFilePath results: each call overwrites the text the previous call
// returned.
static char filePathResult[K_MAX_PATH];
static KMessageBoxHook messageBoxHook;

static const long PARAM_ERROR = -50;

void KMiscTools::initMiscTools()
{
    // Returns at once once the path is set, whether by an earlier call or by setBaseFolder.
    if (currentFilePath[0])
        return;
    char exe[4096];
    // readlink does not add a terminating zero; one byte is kept for it, set at exe[n].
    ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0)
        return;
    exe[n] = 0;
    // The program's name is cut at the last slash: "/a/b/prog" leaves "/a/b".
    char *slash = strrchr(exe, '/');
    if (!slash)
        return;
    *slash = 0;
    if (strlen(exe) >= sizeof(currentFilePath))
        return;   // a folder too long for the path buffer: leave it empty
    memcpy(currentFilePath, exe, strlen(exe) + 1);
}

void KMiscTools::setBaseFolder(const char *folder)
{
    snprintf(currentFilePath, sizeof(currentFilePath), "%s", folder ? folder : "");
}

char *KMiscTools::makeFilePath(const char *relative)
{
    if (!relative)
        relative = "";
    // One leading separator is dropped so the join adds just one: "/data/x.bmp" becomes base +
    // "/data/x.bmp". Backslashes anywhere, the base's included, become slashes after the join.
    if (relative[0] == '\\' || relative[0] == '/')
        relative++;
    if (snprintf(filePathResult, sizeof(filePathResult), "%s/%s", currentFilePath, relative) < 0)
        filePathResult[0] = 0;
    for (char *p = filePathResult; *p; p++)
        if (*p == '\\')
            *p = '/';
    return filePathResult;
}

void KMiscTools::setMessageBoxHook(KMessageBoxHook hook) { messageBoxHook = hook; }

void KMiscTools::messageBox(const char *first, const char *second)
{
    char a[256], b[256];
    // Each text is cut to 255 characters, and a null text becomes empty, before it reaches the
    // hook or the platform box.
    snprintf(a, sizeof(a), "%s", first ? first : "");
    snprintf(b, sizeof(b), "%s", second ? second : "");
    if (messageBoxHook)
        messageBoxHook(a, b);
    else
        Plat_MessageBox(a, b);
}

// 60 ticks a second: 2,500,000 microseconds gives 150 ticks.
uint32_t KMiscTools::getTheTicks() { return (uint32_t)(Plat_Microseconds() * 60 / 1000000); }

uint32_t KMiscTools::getMilliseconds() { return (uint32_t)Plat_Microseconds() / 1000u; }

// Files are little-endian and so is every host we build for: the flips keep the value.
static bool hostIsBigEndian()
{
    const uint16_t probe = 1;
    unsigned char first;
    // The first byte in memory of the value 1 is 0 only when the high byte comes first.
    memcpy(&first, &probe, 1);
    return first == 0;
}

short KMiscTools::swapShort(short value)
{
    const uint16_t u = (uint16_t)value;
    return (short)(uint16_t)((u >> 8) | (u << 8));
}

float KMiscTools::swapFloat(float value)
{
    unsigned char b[4], r[4];
    memcpy(b, &value, 4);
    for (int i = 0; i < 4; i++)
        r[i] = b[3 - i];
    float out;
    memcpy(&out, r, 4);
    return out;
}

short KMiscTools::flipShort(short value) { return hostIsBigEndian() ? swapShort(value) : value; }

float KMiscTools::flipFloat(float value) { return hostIsBigEndian() ? swapFloat(value) : value; }

bool KMiscTools::threadsAvailable() { return Plat_Threads(); }

long KMiscTools::launchFile(const char *path, bool)
{
    const char *paths[1] = {path};
    return OpenerLaunch(path ? 1 : 0, path ? paths : nullptr);
}

long KMiscTools::OpenerLaunch(long count, const char *const *paths)
{
    if (count <= 0 || !paths)
        return PARAM_ERROR;
    // Stops at the first non-zero result and returns it; paths before it have already been handed
    // to the desktop.
    for (long i = 0; i < count; i++) {
        long err = Plat_Launch(paths[i]);
        if (err)
            return err;
    }
    return 0;
}

bool KMiscTools::writeFileAtomically(const char *path, const void *data, size_t len)
{
    // A new file as the user's umask allows, as any file the program creates.
    mode_t mask = umask(0);
    umask(mask);
    return AtomicWrite_File(path, data, len, 0666 & ~mask, true);
}
