// Reader of the level sources: directives, the brick key, grids of symbols and
// single placed bricks, read line by line from a stream. Every complaint names the file
// and line it comes from; a faulty line is left out and the reading goes on, so one
// reading finds every fault. A grid's rows become bricks as soon as the rows below them
// that a brick could reach are read, so a source past the bricks a level holds is
// stopped where it goes over. Comments are kept with the line they stand before or end.
#include "tools/levelkit/LevelSource.h"
#include "tools/forge/common/BrickDesigns.h"
#include "tools/levelkit/BonusKinds.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>

#include "level/LevelFile.h"

namespace forge {

namespace {

struct KeyEntry {
    int design;
    int strength;
    int bonus;
};

struct GridBlock {
    int left = kDefaultGridLeft, top = kDefaultGridTop;
    int cellW = kDefaultCell, cellH = kDefaultCell;
    std::vector<std::string> rows;
    std::vector<std::vector<bool>> used;   // cells already part of a brick
    std::vector<int> rowLines;
    size_t placed = 0;                     // rows whose bricks are placed
    SourceComment comment;                 // the grid line's comments
    bool commentGiven = false;
};

struct Reader {
    std::string source;
    LevelPlan *plan = nullptr;
    std::map<char, KeyEntry> keys;
    std::map<std::string, int> seen;  // directive -> line it was given on
    std::vector<std::string> *faults = nullptr;
    int line = 0;
    bool full = false;                // past the bricks a level holds: reading stops
    std::vector<std::string> pending; // comment lines waiting for the line they stand before

    bool fail(const std::string &what) { return failAt(line, what); }
    bool failAt(int at, const std::string &what) {
        faults->push_back(source + ":" + std::to_string(at) + ": " + what);
        return false;
    }
    // Keeps a brick; the one past the last a level holds stops the reading instead.
    bool keep(PlacedBrick b) {
        if (plan->bricks.size() >= static_cast<size_t>(MAX_BRICKS)) {
            full = true;
            return failAt(b.line, "more than " + std::to_string(MAX_BRICKS) +
                                      " bricks: a level holds at most " + std::to_string(MAX_BRICKS) +
                                      " (the rest of the file is not read)");
        }
        plan->bricks.push_back(std::move(b));
        return true;
    }
    // The comment lines read since the last line that was not one, and the comment of
    // the line itself: they belong to what the line gives.
    SourceComment takeComment(const std::string &raw) {
        SourceComment c;
        c.before.swap(pending);
        const size_t hash = raw.find('#');
        if (hash != std::string::npos)
            c.after = raw.substr(hash);
        return c;
    }
};

std::string stripComment(const std::string &s) {
    const size_t hash = s.find('#');
    return hash == std::string::npos ? s : s.substr(0, hash);
}

std::vector<std::string> words(const std::string &s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

bool toInt(const std::string &s, int &out) {
    if (s.empty())
        return false;
    char *end = nullptr;
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || v < -32768 || v > 32767)
        return false;
    out = static_cast<int>(v);
    return true;
}

bool toFloat(const std::string &s, float &out) {
    if (s.empty())
        return false;
    char *end = nullptr;
    errno = 0;
    const float v = std::strtof(s.c_str(), &end);
    if (*end != '\0' || errno != 0 || v != v)
        return false;
    out = v;
    return true;
}

bool isBlankCell(char c) { return c == '.' || c == ' '; }

bool readStrengthAndBonus(Reader &r, const std::vector<std::string> &w, size_t at, int &strength, int &bonus) {
    if (!toInt(w[at], strength))
        return r.fail("strength '" + w[at] + "' is not a whole number");
    bonus = kNoBonus;
    if (w.size() > at + 1 && !bonusByWord(w[at + 1], bonus))
        return r.fail("unknown bonus '" + w[at + 1] + "'");
    if (w.size() > at + 2)
        return r.fail("unexpected '" + w[at + 2] + "' after the bonus");
    return true;
}

bool readKey(Reader &r, const std::vector<std::string> &w, const std::string &raw) {
    if (w.size() < 4)
        return r.fail("key needs: key <symbol> <design> <strength> [bonus]");
    if (w[1].size() != 1 || isBlankCell(w[1][0]) || w[1][0] == '|')
        return r.fail("key symbol '" + w[1] + "' must be one character other than '.', '|' or '#'");
    const char sym = w[1][0];
    if (r.keys.count(sym))
        return r.fail(std::string("key '") + sym + "' is given twice");
    KeyEntry e{designByName(w[2]), 0, kNoBonus};
    if (e.design < 0)
        return r.fail("unknown brick design '" + w[2] + "'");
    if (!readStrengthAndBonus(r, w, 3, e.strength, e.bonus))
        return false;
    r.keys[sym] = e;
    r.plan->keys.push_back(SourceKey{sym, e.design, e.strength, e.bonus, r.takeComment(raw)});
    return true;
}

bool readPlace(Reader &r, const std::vector<std::string> &w, const std::string &raw) {
    if (w.size() < 5)
        return r.fail("place needs: place <design> <x> <y> <strength> [bonus]");
    PlacedBrick b;
    b.design = designByName(w[1]);
    if (b.design < 0)
        return r.fail("unknown brick design '" + w[1] + "'");
    if (!toInt(w[2], b.left) || !toInt(w[3], b.top))
        return r.fail("place position '" + w[2] + " " + w[3] + "' is not two whole numbers");
    if (!readStrengthAndBonus(r, w, 4, b.strength, b.bonus))
        return false;
    b.line = r.line;
    b.comment = r.takeComment(raw);
    return r.keep(std::move(b));
}

// A grid header; a faulty one still opens a grid (of the default place and cells), so
// its rows are not taken for faulty lines of their own.
bool readGridHeader(Reader &r, const std::vector<std::string> &w, const std::string &raw, GridBlock &g) {
    g = GridBlock{};
    g.comment = r.takeComment(raw);
    GridBlock read = g;
    if (w.size() != 1 && w.size() != 3 && w.size() != 5)
        return r.fail("grid takes no numbers, a position, or a position and a cell size");
    int *fields[] = {&read.left, &read.top, &read.cellW, &read.cellH};
    for (size_t i = 1; i < w.size(); ++i)
        if (!toInt(w[i], *fields[i - 1]))
            return r.fail("grid value '" + w[i] + "' is not a whole number");
    if (read.cellW <= 0 || read.cellH <= 0)
        return r.fail("grid cells must have a positive size");
    g = read;
    return true;
}

// The most rows of cells a brick of any design takes in the grid: a row's bricks are
// placed once the rows they may reach down into have been read.
int tallestRun(const GridBlock &g) {
    int tallest = 1;
    for (const BrickDesign &d : kBrickDesigns)
        tallest = std::max(tallest, (d.h + g.cellH - 1) / g.cellH);
    return tallest;
}

// Marks the run of `row`'s symbol from `col` on as taken, so a faulty run is said once.
void skipRun(GridBlock &g, size_t row, size_t col) {
    const char sym = g.rows[row][col];
    for (size_t c = col; c < g.rows[row].size() && g.rows[row][c] == sym; ++c)
        g.used[row][c] = true;
}

// Turns the symbols of grid rows [g.placed, upTo) into bricks: each symbol run is cut
// into whole bricks of its design, left to right and top to bottom. A faulty run is
// said and skipped; the grid goes on.
void placeRows(Reader &r, GridBlock &g, size_t upTo) {
    for (; g.placed < upTo && !r.full; ++g.placed) {
        const size_t row = g.placed;
        for (size_t col = 0; col < g.rows[row].size() && !r.full; ++col) {
            const char sym = g.rows[row][col];
            if (isBlankCell(sym) || g.used[row][col])
                continue;
            const std::string where = "column " + std::to_string(col + 1) + ": ";
            auto key = r.keys.find(sym);
            if (key == r.keys.end()) {
                r.failAt(g.rowLines[row], where + "symbol '" + sym + "' has no key");
                skipRun(g, row, col);
                continue;
            }
            const BrickDesign &d = kBrickDesigns[key->second.design];
            if (d.w % g.cellW != 0 || d.h % g.cellH != 0) {
                r.failAt(g.rowLines[row], where + d.name + " does not fit cells of " + std::to_string(g.cellW) + "x" +
                                              std::to_string(g.cellH));
                skipRun(g, row, col);
                continue;
            }
            const size_t wide = d.w / g.cellW, tall = d.h / g.cellH;
            bool whole = true;
            for (size_t dr = 0; dr < tall && whole; ++dr)
                for (size_t dc = 0; dc < wide && whole; ++dc) {
                    const size_t rr = row + dr, cc = col + dc;
                    whole = rr < g.rows.size() && cc < g.rows[rr].size() && g.rows[rr][cc] == sym && !g.used[rr][cc];
                }
            if (!whole) {
                r.failAt(g.rowLines[row], where + "'" + sym + "' is " + d.name + ", " + std::to_string(wide) + "x" +
                                              std::to_string(tall) + " cells, but its run is cut short");
                skipRun(g, row, col);
                continue;
            }
            for (size_t dr = 0; dr < tall; ++dr)
                for (size_t dc = 0; dc < wide; ++dc)
                    g.used[row + dr][col + dc] = true;
            PlacedBrick b;
            b.design = key->second.design;
            b.left = g.left + static_cast<int>(col) * g.cellW;
            b.top = g.top + static_cast<int>(row) * g.cellH;
            b.strength = key->second.strength;
            b.bonus = key->second.bonus;
            b.line = g.rowLines[row];
            if (!g.commentGiven) {   // the grid's comments go with its first brick
                b.comment = g.comment;
                g.commentGiven = true;
            }
            r.keep(std::move(b));
        }
    }
}

bool readGridRow(Reader &r, const std::string &text, GridBlock &g) {
    const size_t open = text.find('|');
    const size_t close = open == std::string::npos ? open : text.find('|', open + 1);
    if (open == std::string::npos || close == std::string::npos || text.find_first_not_of(" \t") != open)
        return r.fail("a grid row is written between two '|' (or the grid ends with 'end')");
    const std::string row = text.substr(open + 1, close - open - 1);
    if (!g.rows.empty() && row.size() != g.rows.front().size())
        return r.fail("grid row is " + std::to_string(row.size()) + " cells wide, the first row " +
                      std::to_string(g.rows.front().size()));
    g.rows.push_back(row);
    g.used.emplace_back(row.size(), false);
    g.rowLines.push_back(r.line);
    const size_t reach = static_cast<size_t>(tallestRun(g));
    if (g.rows.size() >= reach)
        placeRows(r, g, g.rows.size() - reach + 1);
    return true;
}

bool readSetting(Reader &r, const std::vector<std::string> &w, const std::string &raw) {
    const std::string &name = w[0];
    if (r.seen.count(name))
        return r.fail(name + " is given twice (first on line " + std::to_string(r.seen[name]) + ")");
    r.seen[name] = r.line;
    r.plan->settingLines[name] = r.line;
    r.plan->settingComments[name] = r.takeComment(raw);
    if (w.size() != 2)
        return r.fail(name + " takes exactly one value");
    LevelPlan &p = *r.plan;
    if (name == "island")
        p.island = w[1];
    else if (name == "music")
        p.music = w[1];
    else {
        float *target = name == "gravity" ? &p.gravity : name == "maxspeed" ? &p.maxSpeed : &p.increment;
        if (!toFloat(w[1], *target))
            return r.fail(name + " value '" + w[1] + "' is not a number");
    }
    return true;
}

// A comment line before anything but comments: part of the level's heading notes.
bool isHeadingNote(const LevelPlan &plan, const std::string &raw, int line) {
    const size_t first = raw.find_first_not_of(" \t");
    return first != std::string::npos && raw[first] == '#' && plan.notes.size() == static_cast<size_t>(line - 1);
}

bool isCommentLine(const std::string &raw) {
    const size_t first = raw.find_first_not_of(" \t");
    return first != std::string::npos && raw[first] == '#';
}

bool isSetting(const std::string &w) {
    return w == "island" || w == "music" || w == "gravity" || w == "maxspeed" || w == "increment";
}

// The next line of the source, its end taken off; false at the end of the text. A line
// longer than kLongestSourceLine, or a source longer than kLargestSource, ends the reading.
enum LineRead { LINE_READ, LINE_END, LINE_TOO_LONG, SOURCE_TOO_BIG };
LineRead nextLine(std::streambuf &in, std::string &line, size_t &readSoFar) {
    line.clear();
    int c = in.sbumpc();
    if (c == std::char_traits<char>::eof())
        return LINE_END;
    for (; c != std::char_traits<char>::eof() && c != '\n'; c = in.sbumpc()) {
        if (++readSoFar > kLargestSource)
            return SOURCE_TOO_BIG;
        if (line.size() >= kLongestSourceLine)
            return LINE_TOO_LONG;
        line += static_cast<char>(c);
    }
    ++readSoFar;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return LINE_READ;
}

void keepUnplacedComment(Reader &r, const SourceComment &c) {
    r.pending.insert(r.pending.begin(), c.before.begin(), c.before.end());
    if (!c.after.empty())
        r.pending.insert(r.pending.begin() + static_cast<long>(c.before.size()), c.after);
}

// One line outside a grid.
void readLine(Reader &r, const std::string &raw, GridBlock &grid, bool &inGrid) {
    LevelPlan &plan = *r.plan;
    const std::vector<std::string> w = words(stripComment(raw));
    if (isHeadingNote(plan, raw, r.line)) {
        plan.notes.push_back(raw);
        return;
    }
    if (w.empty()) {
        if (isCommentLine(raw))
            r.pending.push_back(raw);
        return;
    }
    if (isSetting(w[0]))
        readSetting(r, w, raw);
    else if (w[0] == "key")
        readKey(r, w, raw);
    else if (w[0] == "place")
        readPlace(r, w, raw);
    else if (w[0] == "grid") {
        readGridHeader(r, w, raw, grid);
        inGrid = true;
    } else
        r.fail("unknown line '" + w[0] + "' (expected island, music, gravity, maxspeed, increment, key, grid or place)");
}

} // namespace

bool bonusByWord(const std::string &word, int &kind) {
    if (word == "none") {
        kind = kNoBonus;
        return true;
    }
    for (const BonusKind &b : kBonusKinds)
        if (word == b.word) {
            kind = b.kind;
            return true;
        }
    return false;
}

bool readLevel(std::istream &in, const std::string &source, LevelPlan &plan, std::vector<std::string> &faults) {
    plan = LevelPlan{};
    plan.source = source;
    faults.clear();
    Reader r;
    r.source = source;
    r.plan = &plan;
    r.faults = &faults;
    std::streambuf &text = *in.rdbuf();
    std::string raw;
    GridBlock grid;
    bool inGrid = false;
    size_t readSoFar = 0;
    while (!r.full) {
        const LineRead got = nextLine(text, raw, readSoFar);
        if (got == LINE_END)
            break;
        ++r.line;
        if (got != LINE_READ) {
            r.fail(got == LINE_TOO_LONG ? "the line is longer than " + std::to_string(kLongestSourceLine) +
                                              " characters (the rest of the file is not read)"
                                        : "the file is longer than " + std::to_string(kLargestSource) +
                                              " bytes: too big for a level (the rest is not read)");
            return false;
        }
        if (!inGrid) {
            readLine(r, raw, grid, inGrid);
            continue;
        }
        const std::vector<std::string> w = words(stripComment(raw));
        if (w.size() == 1 && w[0] == "end") {
            inGrid = false;
            placeRows(r, grid, grid.rows.size());
            if (!grid.commentGiven)   // an empty grid's comments go to what comes next
                keepUnplacedComment(r, grid.comment);
        } else {
            readGridRow(r, raw, grid);
        }
    }
    if (r.full)
        return false;
    if (inGrid) {
        placeRows(r, grid, grid.rows.size());
        r.fail("the grid is not closed with 'end'");
    }
    plan.closingNotes.swap(r.pending);
    for (const char *needed : {"island", "music", "gravity", "maxspeed", "increment"})
        if (!r.seen.count(needed))
            r.fail(std::string("no '") + needed + "' line in the level");
    return faults.empty();
}

bool parseLevel(const std::string &text, const std::string &source, LevelPlan &plan, std::string &error) {
    std::istringstream in(text);
    std::vector<std::string> faults;
    const bool ok = readLevel(in, source, plan, faults);
    error = joinFaults(faults);
    return ok;
}

std::string joinFaults(const std::vector<std::string> &faults) {
    std::string all;
    for (const std::string &f : faults)
        all += (all.empty() ? "" : "\n") + f;
    return all;
}

bool loadLevelFile(const std::string &path, LevelPlan &plan, std::vector<std::string> &faults, bool namedByPath) {
    std::ifstream f(path, std::ios::binary);
    struct stat st;
    if (!f || stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
        plan = LevelPlan{};
        faults.assign(1, path + ": cannot read");
        return false;
    }
    const size_t slash = namedByPath ? std::string::npos : path.find_last_of('/');
    return readLevel(f, slash == std::string::npos ? path : path.substr(slash + 1), plan, faults);
}

bool loadLevelFile(const std::string &path, LevelPlan &plan, std::string &error, bool namedByPath) {
    std::vector<std::string> faults;
    const bool ok = loadLevelFile(path, plan, faults, namedByPath);
    error = joinFaults(faults);
    return ok;
}

} // namespace forge
