// Writes a plan as a level source. Grids are chosen only where reading them back
// cannot change the bricks' order: a stretch of consecutive bricks on one 20-pixel
// lattice, each after the previous in reading order (top to bottom, left to right),
// none sharing a cell. The text is read back before it is returned; should it ever
// differ, the plain form (every brick a place line) is returned instead.
#include "tools/levelkit/LevelWriter.h"
#include "tools/forge/common/BrickDesigns.h"
#include "tools/levelkit/BonusKinds.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <tuple>

namespace forge {

const char *bonusWord(int kind) {
    if (kind == kNoBonus)
        return "none";
    const BonusKind *b = bonusByKind(kind);
    return b ? b->word : "";
}

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

std::string numberText(float v) {
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(text, nullptr) == v)
            break;
    }
    return text;
}

namespace {

constexpr int kCell = kDefaultCell;
constexpr size_t kShortestGrid = 3;   // a shorter stretch reads better as place lines
constexpr const char kPlainSymbols[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char kBonusSymbols[] = "123456789";
constexpr const char kSpareSymbols[] = "0!$%&*+-/:;<=>?@^_~";

using Kind = std::tuple<int, int, int>;   // design, strength, bonus
using Cell = std::pair<int, int>;

Kind kindOf(const PlacedBrick &b) { return {b.design, b.strength, b.bonus}; }

std::string strengthAndBonus(const PlacedBrick &b) {
    return std::to_string(b.strength) + (b.bonus == kNoBonus ? "" : std::string("  ") + bonusWord(b.bonus));
}

struct Writer {
    const LevelPlan &plan;
    std::map<Kind, char> symbols;
    std::string keys, body;
};

bool symbolFree(const Writer &w, char c) {
    for (const auto &entry : w.symbols)
        if (entry.second == c)
            return false;
    return true;
}

// Letters of the design's name come first (its colour word first), so the grid reads
// like the shipped sources; bonus bricks take digits.
std::string symbolChoices(const Kind &kind) {
    const std::string name = kBrickDesigns[std::get<0>(kind)].name;
    std::string choices = std::get<2>(kind) == kNoBonus ? "" : kBonusSymbols;
    const size_t underscore = name.rfind('_');
    const std::string words = (underscore == std::string::npos ? "" : name.substr(underscore + 1)) + name;
    for (char c : words)
        if (std::isalpha(static_cast<unsigned char>(c)))
            choices += c;
    for (char c : words)
        if (std::isalpha(static_cast<unsigned char>(c)))
            choices += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return choices + kPlainSymbols + kBonusSymbols + kSpareSymbols;
}

bool fitsCells(const PlacedBrick &b) {
    const BrickDesign &d = kBrickDesigns[b.design];
    return d.w % kCell == 0 && d.h % kCell == 0 && *bonusWord(b.bonus) != 0;
}

bool onGridKind(const Writer &w, const Kind &kind) {
    for (const PlacedBrick &b : w.plan.bricks)
        if (kindOf(b) == kind && fitsCells(b))
            return true;
    return false;
}

// The symbols the source's own keys gave go to their kinds first; the other kinds choose.
void chooseSymbols(Writer &w) {
    for (const SourceKey &k : w.plan.keys) {
        const Kind kind{k.design, k.strength, k.bonus};
        if (!w.symbols.count(kind) && symbolFree(w, k.symbol) && onGridKind(w, kind))
            w.symbols[kind] = k.symbol;
    }
    for (const PlacedBrick &b : w.plan.bricks) {
        const Kind kind = kindOf(b);
        if (!fitsCells(b) || w.symbols.count(kind))
            continue;
        for (char c : symbolChoices(kind))
            if (symbolFree(w, c)) {
                w.symbols[kind] = c;
                break;
            }
    }
}

// A line with its comments: those standing before it, and its own at its end.
std::string commented(const SourceComment &c, const std::string &line) {
    std::string text;
    for (const std::string &before : c.before)
        text += before + "\n";
    return text + line + (c.after.empty() ? "" : "  " + c.after) + "\n";
}

// The comments of bricks written in a grid, where rows take none: before the grid line.
std::string commentsOf(const std::vector<PlacedBrick> &bricks, size_t first, size_t end) {
    std::string text;
    for (size_t i = first; i < end; ++i) {
        for (const std::string &before : bricks[i].comment.before)
            text += before + "\n";
        if (!bricks[i].comment.after.empty())
            text += bricks[i].comment.after + "\n";
    }
    return text;
}

bool onGrid(const Writer &w, const PlacedBrick &b) { return fitsCells(b) && w.symbols.count(kindOf(b)); }

bool readsAfter(const PlacedBrick &a, const PlacedBrick &b) {
    return b.top > a.top || (b.top == a.top && b.left > a.left);
}

// Marks the brick's cells, relative to the stretch's first brick; false on a shared cell.
bool takeCells(const PlacedBrick &first, const PlacedBrick &b, std::set<Cell> &cells) {
    if ((b.left - first.left) % kCell != 0 || (b.top - first.top) % kCell != 0)
        return false;
    const BrickDesign &d = kBrickDesigns[b.design];
    const int col = floorDiv(b.left - first.left, kCell), row = floorDiv(b.top - first.top, kCell);
    for (int r = 0; r < d.h / kCell; ++r)
        for (int c = 0; c < d.w / kCell; ++c)
            if (cells.count({row + r, col + c}))
                return false;
    for (int r = 0; r < d.h / kCell; ++r)
        for (int c = 0; c < d.w / kCell; ++c)
            cells.insert({row + r, col + c});
    return true;
}

// One past the last brick of the grid stretch starting at `first` (first itself when
// the brick cannot start one).
size_t stretchEnd(const Writer &w, size_t first) {
    const std::vector<PlacedBrick> &bricks = w.plan.bricks;
    if (!onGrid(w, bricks[first]))
        return first;
    std::set<Cell> cells;
    takeCells(bricks[first], bricks[first], cells);
    size_t end = first + 1;
    while (end < bricks.size() && onGrid(w, bricks[end]) && readsAfter(bricks[end - 1], bricks[end]) &&
           takeCells(bricks[first], bricks[end], cells))
        ++end;
    return end;
}

void writeGrid(Writer &w, size_t first, size_t end) {
    const std::vector<PlacedBrick> &bricks = w.plan.bricks;
    int left = bricks[first].left, right = left, bottom = bricks[first].top;
    for (size_t i = first; i < end; ++i) {
        const BrickDesign &d = kBrickDesigns[bricks[i].design];
        left = std::min(left, bricks[i].left);
        right = std::max(right, bricks[i].left + d.w);
        bottom = std::max(bottom, bricks[i].top + d.h);
    }
    const int top = bricks[first].top;
    std::vector<std::string> rows((bottom - top) / kCell, std::string((right - left) / kCell, '.'));
    for (size_t i = first; i < end; ++i) {
        const BrickDesign &d = kBrickDesigns[bricks[i].design];
        const int col = (bricks[i].left - left) / kCell, row = (bricks[i].top - top) / kCell;
        for (int r = 0; r < d.h / kCell; ++r)
            for (int c = 0; c < d.w / kCell; ++c)
                rows[row + r][col + c] = w.symbols.at(kindOf(bricks[i]));
    }
    w.body += "\n" + commentsOf(bricks, first, end) + "grid " + std::to_string(left) + " " + std::to_string(top) + "\n";
    for (const std::string &row : rows)
        w.body += "|" + row + "|\n";
    w.body += "end\n";
}

std::string placeLine(const PlacedBrick &b) {
    return commented(b.comment, std::string("place ") + kBrickDesigns[b.design].name + " " + std::to_string(b.left) +
                                    " " + std::to_string(b.top) + " " + strengthAndBonus(b));
}

void writePlace(Writer &w, const PlacedBrick &b, bool afterGrid) {
    w.body += std::string(afterGrid ? "\n" : "") + placeLine(b);
}

// The comments the source gave the key of `kind` under `symbol`, if it had one.
SourceComment keyComment(const LevelPlan &plan, const Kind &kind, char symbol) {
    for (const SourceKey &k : plan.keys)
        if (k.symbol == symbol && Kind{k.design, k.strength, k.bonus} == kind)
            return k.comment;
    return {};
}

void writeKeys(Writer &w, const std::set<Kind> &used) {
    std::set<Kind> written;
    for (const PlacedBrick &b : w.plan.bricks) {   // in order of first appearance
        const Kind kind = kindOf(b);
        if (!used.count(kind) || written.count(kind))
            continue;
        written.insert(kind);
        char line[96];
        std::snprintf(line, sizeof line, "key %c %-13s %s", w.symbols.at(kind), kBrickDesigns[b.design].name,
                      strengthAndBonus(b).c_str());
        w.keys += commented(keyComment(w.plan, kind, w.symbols.at(kind)), line);
    }
}

std::string settingLine(const LevelPlan &p, const char *name, const std::string &value) {
    std::string line = name;
    line.resize(10, ' ');
    const auto comment = p.settingComments.find(name);
    return commented(comment == p.settingComments.end() ? SourceComment{} : comment->second, line + value);
}

std::string settingsText(const LevelPlan &p) {
    std::string text;
    for (const std::string &note : p.notes)
        text += note + "\n";
    return text + settingLine(p, "island", p.island) + settingLine(p, "music", p.music) +
           settingLine(p, "gravity", numberText(p.gravity)) + settingLine(p, "maxspeed", numberText(p.maxSpeed)) +
           settingLine(p, "increment", numberText(p.increment));
}

std::string closingText(const LevelPlan &p) {
    std::string text = p.closingNotes.empty() ? "" : "\n";
    for (const std::string &note : p.closingNotes)
        text += note + "\n";
    return text;
}

std::string withGrids(const LevelPlan &plan) {
    Writer w{plan, {}, {}, {}};
    chooseSymbols(w);
    std::set<Kind> used;
    bool afterGrid = true;
    for (size_t i = 0; i < plan.bricks.size();) {
        const size_t end = stretchEnd(w, i);
        if (end - i >= kShortestGrid) {
            for (size_t k = i; k < end; ++k)
                used.insert(kindOf(plan.bricks[k]));
            writeGrid(w, i, end);
            afterGrid = true;
            i = end;
        } else {
            writePlace(w, plan.bricks[i++], afterGrid);
            afterGrid = false;
        }
    }
    writeKeys(w, used);
    return settingsText(plan) + (w.keys.empty() ? "" : "\n" + w.keys) + w.body + closingText(plan);
}

std::string plain(const LevelPlan &plan) {
    std::string body = "\n";
    for (const PlacedBrick &b : plan.bricks)
        body += placeLine(b);
    return settingsText(plan) + body + closingText(plan);
}

bool readsBackAs(const std::string &text, const LevelPlan &plan) {
    LevelPlan back;
    std::string error;
    return parseLevel(text, plan.source, back, error) && sameLevel(back, plan);
}

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

std::string writeLevelSource(const LevelPlan &plan) {
    const std::string text = withGrids(plan);
    return readsBackAs(text, plan) ? text : plain(plan);
}

bool sameLevel(const LevelPlan &a, const LevelPlan &b) {
    if (a.island != b.island || a.music != b.music || !sameBits(a.gravity, b.gravity) ||
        !sameBits(a.maxSpeed, b.maxSpeed) || !sameBits(a.increment, b.increment) ||
        a.bricks.size() != b.bricks.size())
        return false;
    for (size_t i = 0; i < a.bricks.size(); ++i) {
        const PlacedBrick &x = a.bricks[i], &y = b.bricks[i];
        if (x.design != y.design || x.left != y.left || x.top != y.top || x.strength != y.strength ||
            x.bonus != y.bonus)
            return false;
    }
    return true;
}

} // namespace forge
