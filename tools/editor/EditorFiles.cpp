// Opening, saving and exporting, through the level kit: the same reader, checks and
// writers as the data forge.
#include "tools/editor/EditorFiles.h"
#include "tools/levelkit/AtomicFile.h"
#include "tools/levelkit/LevelRules.h"
#include "tools/levelkit/LevelSetFiles.h"
#include "tools/levelkit/LevelWriter.h"
#include "tools/levelkit/MapWriter.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

// Reads, writes and exports level files through the level kit. Opening loads and parses the
// source, hands the plan to Editor_TakeLevel, then keeps the file's text and plan so a later save
// can reuse the text. Saving picks either that text or a freshly written one, parses it back to
// confirm it gives the same level, writes it atomically, and then updates the document's lines,
// path and saved revision. Map export checks the level, and Editor_WriteMap refuses to replace any
// existing file that is not a level map or is the level's own source.
std::string Editor_FileName(const std::string &path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Editor_MapPathFor(const std::string &sourcePath) {
    const size_t slash = sourcePath.find_last_of('/');
    const size_t dot = sourcePath.find_last_of('.');
    // A dot counts as the extension only after the last slash, so "dir.v2/level" becomes
    // "dir.v2/level.map".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? sourcePath.substr(0, dot) : sourcePath) + ".map";
}

bool Editor_OpenFile(EditorDoc &doc, const std::string &path, std::vector<std::string> &faults) {
    // Leftovers are removed before reading, so they can neither stand in for the source nor pile
    // up.
    forge::removeLeftovers(path);
    forge::LevelPlan plan;
    if (!forge::loadLevelFile(path, plan, faults))
        return false;
    // Editor_TakeLevel clears fileText and fileLevel, so both must be filled in after it.
    Editor_TakeLevel(doc, plan, path);
    std::ifstream f(path, std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();   // the reading above stopped any file too big for this
    doc.fileText = text.str();
    doc.fileLevel = plan;
    return true;
}

bool Editor_OpenFile(EditorDoc &doc, const std::string &path, std::string &error) {
    std::vector<std::string> faults;
    const bool opened = Editor_OpenFile(doc, path, faults);
    error = forge::joinFaults(faults);
    return opened;
}

// The text that gives the level: the file's own when the level is what it gave.
static std::string SourceText(const EditorDoc &doc, const forge::LevelPlan &plan) {
    // The file's bytes are reused only when the level and its notes both still match what the file
    // gave.
    if (!doc.fileText.empty() && forge::sameLevel(plan, doc.fileLevel) && plan.notes == doc.fileLevel.notes)
        return doc.fileText;
    return forge::writeLevelSource(plan);
}

// After a save the bricks come from the new text's lines: messages name them rightly.
static void TakeLines(forge::LevelPlan &plan, const forge::LevelPlan &written) {
    for (size_t i = 0; i < plan.bricks.size(); ++i)
        plan.bricks[i].line = written.bricks[i].line;
    plan.settingLines = written.settingLines;
}

bool Editor_SaveFile(EditorDoc &doc, const std::string &path, std::string &error) {
    forge::LevelPlan plan = doc.plan;
    // The source name becomes the new file's name, so messages from the parse below name that
    // file.
    plan.source = Editor_FileName(path);
    if (forge::isReadOnly(path)) {
        error = path + ": the file is read-only: not replaced (save under another name)";
        return false;
    }
    const std::string text = SourceText(doc, plan);
    forge::LevelPlan written;
    // The text is parsed back and compared before anything touches disk, so a level the writer
    // cannot express is reported and the old file is left as it was.
    if (!forge::parseLevel(text, plan.source, written, error) || !forge::sameLevel(written, plan)) {
        error = path + ": this level cannot be written as a level source";
        return false;
    }
    if (!forge::writeTextAtomically(path, text)) {
        error = path + ": cannot write";
        return false;
    }
    // Lines are taken only after a successful write; the parse-back check guarantees written has
    // the same bricks in the same order.
    TakeLines(plan, written);
    doc.plan = plan;
    doc.path = path;
    // Matching savedRevision to revision marks the level unmodified until the next change.
    doc.savedRevision = doc.revision;
    doc.fileText = text;
    doc.fileLevel = written;
    return true;
}

bool Editor_ExportMap(const forge::LevelPlan &plan, const std::string &mapPath, std::string &error) {
    const std::vector<std::string> problems = forge::checkLevel(plan);
    if (!problems.empty()) {
        error = problems.front();
        return false;
    }
    return Editor_WriteMap(plan, mapPath, error);
}

static bool SameFile(const std::string &a, const std::string &b) {
    struct stat sa, sb;
    // Device and inode are compared, so two spellings of one path, or a link to it, count as the
    // same file; if either path cannot be stat-ed the answer is false.
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Whether a map may go to `mapPath`: a new file, or a level map to replace.
static bool MayWriteMap(const std::string &mapPath, const std::string &sourcePath, std::string &error) {
    struct stat st;
    // Nothing exists at mapPath, so nothing can be lost.
    if (stat(mapPath.c_str(), &st) != 0)
        return true;
    if (!sourcePath.empty() && SameFile(mapPath, sourcePath))
        error = mapPath + ": that is the level's own source: not replaced by its map";
    else if (!forge::isLevelMap(mapPath))
        error = mapPath + ": the file is not a level map (a level source?): not replaced";
    else
        return true;
    return false;
}

bool Editor_WriteMap(const forge::LevelPlan &plan, const std::string &mapPath, std::string &error,
                     const std::string &sourcePath) {
    if (!MayWriteMap(mapPath, sourcePath, error))
        return false;
    const std::vector<uint8_t> bytes = forge::buildMap(plan);
    if (!forge::writeFileAtomically(mapPath, bytes.data(), bytes.size())) {
        error = mapPath + ": cannot write";
        return false;
    }
    return true;
}

bool Editor_ExportSet(const std::vector<std::string> &sources, const std::string &folder, std::ostream &log) {
    if (sources.empty()) {
        log << "no level sources to export\n";
        return false;
    }
    std::vector<forge::LevelPlan> plans;
    // Every source is compiled first, and the set is written only if all of them compile.
    return forge::compileLevels(sources, plans, log) && forge::writeLevelSet(plans, folder, forge::kSetMapsFolder, log);
}
