// Fuzzes the level source reader and the checks a shared source meets in the editor's
// Open and in --check: any text read as a level, every check run on what it reads, and
// the level written back as a source (as the editor saves it) read again to the same
// level. Promises checked: a refused source says where and why; a source that reads is
// saved to one that reads back as the same level.
#include <string>

#include "tests/fuzz/FuzzSupport.h"
#include "tools/levelkit/LevelRules.h"
#include "tools/levelkit/LevelSource.h"
#include "tools/levelkit/LevelWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    forge::LevelPlan plan;
    std::string error;
    if (!forge::parseLevel(text, "fuzz.lvl", plan, error)) {
        FUZZ_CHECK(error.rfind("fuzz.lvl:", 0) == 0);
        return 0;
    }
    forge::checkLevel(plan);

    const std::string saved = forge::writeLevelSource(plan);
    forge::LevelPlan again;
    FUZZ_CHECK(forge::parseLevel(saved, "fuzz.lvl", again, error));
    FUZZ_CHECK(forge::sameLevel(plan, again));
    return 0;
}
