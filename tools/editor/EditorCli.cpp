// The terminal commands: each reads its sources with the level kit, so a problem is
// reported exactly as the data forge reports it.
#include "tools/editor/EditorCli.h"
#include "tools/editor/EditorFiles.h"
#include "tools/levelkit/LevelRules.h"

#include <vector>

// The usage, naming the program as it was started (zumborumble-editor once installed).
static std::string Usage(const char *argv0) {
    // A null or empty argv0 falls back to a fixed name, and only the part after the last '/' is
    // kept, so "/usr/local/bin/tool" prints as "tool".
    std::string name = argv0 && *argv0 ? argv0 : "zumbo_editor";
    const size_t slash = name.find_last_of('/');
    if (slash != std::string::npos)
        name = name.substr(slash + 1);
    return "usage: " + name + " [SOURCE]\n"
           "       " + name + " --check SOURCE...\n"
           "       " + name + " --export SOURCE MAP\n"
           "       " + name + " --export-set FOLDER SOURCE...\n";
}

// Reads one source and prints its problems, the file named as it was given; true when
// it is sound.
static bool LoadSound(const std::string &path, forge::LevelPlan &plan, std::ostream &out) {
    std::vector<std::string> faults;
    // Load faults end the check before forge::checkLevel runs, so a file that cannot be read lists
    // only its faults.
    if (!forge::loadLevelFile(path, plan, faults, true)) {
        for (const std::string &f : faults)
            out << f << "\n";
        return false;
    }
    // A file counts as sound only when it loaded and the checks found nothing; both kinds of
    // message go to the same stream.
    const std::vector<std::string> problems = forge::checkLevel(plan);
    for (const std::string &p : problems)
        out << p << "\n";
    return problems.empty();
}

static int CheckOne(const std::string &path, std::ostream &out) {
    forge::LevelPlan plan;
    return LoadSound(path, plan, out) ? 0 : 1;
}

static int Check(int argc, const char *const *argv, std::ostream &out) {
    int status = 0;
    // The statuses are OR-ed, so the result is 1 if any source failed, yet every source is still
    // loaded and reported.
    for (int i = 2; i < argc; ++i)
        status |= CheckOne(argv[i], out);
    return status;
}

static int Export(const char *source, const char *map, std::ostream &err) {
    forge::LevelPlan plan;
    // Export sends the problems to `err` rather than `out`, and returns before Editor_WriteMap
    // when the source is not sound, so no map is written then.
    if (!LoadSound(source, plan, err))
        return 1;
    std::string error;
    if (!Editor_WriteMap(plan, map, error, source)) {
        err << error << "\n";
        return 1;
    }
    return 0;
}

static int ExportSet(int argc, const char *const *argv, std::ostream &err) {
    // argv[2] is the folder and argv[3] onward are the sources; the caller has already required at
    // least one source.
    const std::vector<std::string> sources(argv + 3, argv + argc);
    return Editor_ExportSet(sources, argv[2], err) ? 0 : 1;
}

static int Mistake(const char *argv0, std::ostream &err) {
    err << Usage(argv0);
    return 2;
}

int Editor_RunCommandLine(int argc, const char *const *argv, EditorOptions *options, std::ostream &out,
                          std::ostream &err) {
    // The options are tried in order: --help, then --check with at least one source, --export with
    // exactly a source and a map, and --export-set with a folder and at least one source.
    // Otherwise at most one argument not starting with '-' is allowed. For example, "editor -x"
    // gives usage and 2, and "editor" alone sets an empty source and returns -1.
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--help") {
        out << Usage(argv[0]);
        return 0;
    }
    if (first == "--check")
        return argc >= 3 ? Check(argc, argv, out) : Mistake(argv[0], err);
    if (first == "--export")
        return argc == 4 ? Export(argv[2], argv[3], err) : Mistake(argv[0], err);
    if (first == "--export-set")
        return argc >= 4 ? ExportSet(argc, argv, err) : Mistake(argv[0], err);
    if (argc > 2 || (argc == 2 && first.compare(0, 1, "-") == 0))
        return Mistake(argv[0], err);
    options->source = first;
    return -1;
}
