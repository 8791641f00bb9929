// Opening, saving and exporting, through the level kit: the same reader, checks and
// writers as the data forge.
#include "tools/editor/EditorFiles.h"
#include "tools/levelkit/AtomicFile.h"
#include "tools/levelkit/LevelRules.h"
#include "tools/levelkit/LevelSetFiles.h"
#include "tools/levelkit/LevelWriter.h"
#include "tools/levelkit/MapWriter.h"

std::string Editor_FileName(const std::string &path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Editor_MapPathFor(const std::string &sourcePath) {
    const size_t slash = sourcePath.find_last_of('/');
    const size_t dot = sourcePath.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? sourcePath.substr(0, dot) : sourcePath) + ".map";
}

bool Editor_OpenFile(EditorDoc &doc, const std::string &path, std::string &error) {
    forge::LevelPlan plan;
    if (!forge::loadLevelFile(path, plan, error))
        return false;
    Editor_TakeLevel(doc, plan, path);
    return true;
}

// After a save the bricks come from the new text's lines: messages name them rightly.
static void TakeLines(forge::LevelPlan &plan, const forge::LevelPlan &written) {
    for (size_t i = 0; i < plan.bricks.size(); ++i)
        plan.bricks[i].line = written.bricks[i].line;
    plan.settingLines = written.settingLines;
}

bool Editor_SaveFile(EditorDoc &doc, const std::string &path, std::string &error) {
    forge::LevelPlan plan = doc.plan;
    plan.source = Editor_FileName(path);
    const std::string text = forge::writeLevelSource(plan);
    forge::LevelPlan written;
    if (!forge::parseLevel(text, plan.source, written, error) || !forge::sameLevel(written, plan)) {
        error = path + ": this level cannot be written as a level source";
        return false;
    }
    if (!forge::writeTextAtomically(path, text)) {
        error = path + ": cannot write";
        return false;
    }
    TakeLines(plan, written);
    doc.plan = plan;
    doc.path = path;
    doc.savedRevision = doc.revision;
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

bool Editor_WriteMap(const forge::LevelPlan &plan, const std::string &mapPath, std::string &error) {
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
    return forge::compileLevels(sources, plans, log) && forge::writeLevelSet(plans, folder, forge::kSetMapsFolder, log);
}
