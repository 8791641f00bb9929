// Fuzzes the level source reader and the checks a shared source meets in the editor's
// Open and in --check: any text read as a level, every check run on what it reads, and
// the level written back as a source (as the editor saves it) read again to the same
// level. Promises checked: every fault says where; what is kept never passes the bricks a
// level holds, however long the file; a source that reads is saved to one that reads back
// as the same level.
#include <sstream>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzSupport.h"
#include "tools/levelkit/LevelRules.h"
#include "tools/levelkit/LevelSource.h"
#include "tools/levelkit/LevelWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char *>(data), size));
    forge::LevelPlan plan;
    std::vector<std::string> faults;
    const bool read = forge::readLevel(in, "fuzz.lvl", plan, faults);
    FUZZ_CHECK(read == faults.empty());
    for (const std::string &fault : faults)
        FUZZ_CHECK(fault.rfind("fuzz.lvl:", 0) == 0);
    FUZZ_CHECK(plan.bricks.size() <= static_cast<size_t>(forge::kMaxBricks));
    if (!read)
        return 0;
    forge::checkLevel(plan);

    const std::string saved = forge::writeLevelSource(plan);
    forge::LevelPlan again;
    std::string error;
    FUZZ_CHECK(forge::parseLevel(saved, "fuzz.lvl", again, error));
    FUZZ_CHECK(forge::sameLevel(plan, again));
    return 0;
}
