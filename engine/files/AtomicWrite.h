// Whole files replaced so that a reader never sees half of one: the bytes go to a
// temporary file beside the target (so the rename never crosses file systems), are
// flushed to the disk and renamed over it. Plain POSIX, outside the platform layer,
// so the data tools use it without the engine.
// Needs: nothing.
#pragma once
#include <cstddef>
#include <sys/types.h>

// Every byte to an open file descriptor, going on after interruptions; false on an error.
bool AtomicWrite_All(int fd, const void *data, size_t len);

// Replaces `path` with `len` bytes, the new file given `mode`. With `syncFolder` the
// folder's entry is flushed as well, so the rename itself outlives a power cut. False
// when any step fails; the old file (if any) is then left as it was and no temporary
// file stays. The folder must exist.
bool AtomicWrite_File(const char *path, const void *data, size_t len, mode_t mode, bool syncFolder);

// Removes what AtomicWrite_File leaves beside `path` when the program dies between making
// its temporary file and renaming it over the target: plain files named "<name>.tmp"
// and six letters or digits (as mkstemp makes them), in the folder of `path`, whose file
// name is <name>. Nothing else is touched, the target least of all. The count removed.
int AtomicWrite_RemoveLeftovers(const char *path);
