// The demo text format: a header (level, random, frames), then one line per frame of
// "x y button keys pad", where "repeat N" stands for N more copies of the line before.
#include "tools/demo/DemoFile.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

// Indexed by key value, so its order must follow the key enumeration that KEY_COUNT closes. A
// name's position here is the number that "#n" refers to, and it also sets the order in which held
// keys are written.
static const char *const kKeyNames[KEY_COUNT] = {
    "LEFT", "UP", "DOWN", "RIGHT", "SPACE", "LSHIFT", "RSHIFT", "RETURN", "RCONTROL", "LCONTROL", "F1",
    "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "BACKSPACE", "TAB", "ESCAPE",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "PAD0", "PAD1",
    "PAD2", "PAD3", "PAD4", "PAD5", "PAD6", "PAD7", "PAD8", "PAD9", "PAD_MULTIPLY", "PAD_PLUS",
    "PAD_MINUS", "PAD_DECIMAL", "PAD_DIVIDE", "PAD_CLEAR", "COMMAND", "LOPTION", "ROPTION", "CAPSLOCK",
    "F14", "SEMICOLON", "EQUAL", "COMMA", "MINUS", "PERIOD", "SLASH", "GRAVE", "LBRACKET", "BACKSLASH",
    "RBRACKET", "QUOTE",
};

// Copies the engine's per-frame record into a demo frame, keeping pad 0's X axis and its first
// DEMO_PAD_BUTTONS buttons packed as bits.
DemoFrame Demo_FrameOf(const KFrameInput &input) {
    DemoFrame f;
    f.x = input.mouseX;
    f.y = input.mouseY;
    f.button = input.button;
    for (int k = 0; k < KEY_COUNT; k++)
        f.keys[k] = k != KEY_P && input.keys[k];
    f.padAxis = input.padX[0];
    // Button b sets bit b: with buttons 0 and 2 held, padButtons is 5.
    for (int b = 0; b < DEMO_PAD_BUTTONS; b++)
        if (input.padButton(0, b))
            f.padButtons |= static_cast<uint8_t>(1u << b);
    return f;
}

// Any out-of-range key, negative ones included, gives "" rather than reading past the table.
const char *Demo_KeyName(int key) {
    return key >= 0 && key < KEY_COUNT ? kKeyNames[key] : "";
}

// Whole decimal number, nothing else on it.
static bool ParseInt(const std::string &s, long *v) {
    // strtol would accept "" as 0, so an empty field is refused here.
    if (s.empty())
        return false;
    char *end = nullptr;
    *v = std::strtol(s.c_str(), &end, 10);
    // Only a string consumed to its end counts: "12" passes, "12x" stops at 'x' and fails. *v is
    // written even when the result is false.
    return end && *end == 0;
}

// Names match exactly and case-sensitively, by a linear scan of the table.
int Demo_KeyByName(const std::string &name) {
    for (int k = 0; k < KEY_COUNT; k++)
        if (name == kKeyNames[k])
            return k;
    long v;
    // "#7" gives key 7. "#", "#-1" and a number at or past KEY_COUNT all give -1.
    if (name.size() > 1 && name[0] == '#' && ParseInt(name.substr(1), &v) && v >= 0 && v < KEY_COUNT)
        return static_cast<int>(v);
    return -1;
}

// Every separator ends a part. "a+b" gives two parts, "a++b" gives three with an empty middle one,
// and a string with no separator gives one part.
static std::vector<std::string> Split(const std::string &s, char sep) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    return parts;
}

// Pad field: "-", or words joined by '+': "left" or "right" for the axis, "bN" a button.
static std::string FormatPad(const DemoFrame &f) {
    std::string s;
    // Only the sign of padAxis is written: negative becomes "left" and positive becomes "right".
    if (f.padAxis)
        s = f.padAxis < 0 ? "left" : "right";
    for (int b = 0; b < DEMO_PAD_BUTTONS; b++)
        if (f.padButtons & (1u << b))
            s += (s.empty() ? "b" : "+b") + std::to_string(b);
    return s.empty() ? "-" : s;
}

// Rebuilds both pad fields from zero. A word that is neither an axis nor "b0".."b3" fails the
// whole field.
static bool ParsePad(const std::string &s, DemoFrame *f) {
    f->padAxis = 0;
    f->padButtons = 0;
    if (s == "-")
        return true;
    for (const std::string &w : Split(s, '+')) {
        long b;
        if (w == "left" || w == "right") {
            // A second axis word, as in "left+right", is refused; a repeated button word just sets
            // its bit again.
            if (f->padAxis)
                return false;
            f->padAxis = w == "left" ? -1 : 1;
        } else if (w.size() > 1 && w[0] == 'b' && ParseInt(w.substr(1), &b) && b >= 0 && b < DEMO_PAD_BUTTONS) {
            f->padButtons |= static_cast<uint8_t>(1u << b);
        } else {
            return false;
        }
    }
    return true;
}

// Inverse of Demo_ParseFrame. Keys are comma-joined names in key order, so a default frame holding
// SPACE and A gives "400 450 0 SPACE,A -".
std::string Demo_FormatFrame(const DemoFrame &f) {
    std::string keys;
    for (int k = 0; k < KEY_COUNT; k++)
        if (f.keys[k])
            keys += (keys.empty() ? "" : ",") + std::string(kKeyNames[k]);
    return std::to_string(f.x) + " " + std::to_string(f.y) + " " + (f.button ? "1" : "0") + " " +
           (keys.empty() ? "-" : keys) + " " + FormatPad(f);
}

bool Demo_ParseFrame(const std::string &line, DemoFrame *f, std::string *error) {
    std::istringstream in(line);
    std::string sx, sy, sb, keys, pad, extra;
    // Needs exactly five whitespace-separated words. Fewer fail the first read, and a sixth is
    // caught by the read into extra.
    if (!(in >> sx >> sy >> sb >> keys >> pad) || (in >> extra)) {
        *error = "a frame is \"x y button keys pad\"";
        return false;
    }
    long x, y;
    // Both coordinates must lie in -10000..10000, which also keeps the int casts below in range.
    if (!ParseInt(sx, &x) || !ParseInt(sy, &y) || x < -10000 || x > 10000 || y < -10000 || y > 10000) {
        *error = "bad pointer position";
        return false;
    }
    if (sb != "0" && sb != "1") {
        *error = "the button is 0 or 1";
        return false;
    }
    // The frame is parsed into a local, so *f is left untouched whenever the line is rejected.
    DemoFrame out;
    out.x = static_cast<int>(x);
    out.y = static_cast<int>(y);
    out.button = sb == "1";
    // "-" means no keys. Otherwise each comma-separated part must be a table name or "#n".
    if (keys != "-") {
        for (const std::string &name : Split(keys, ',')) {
            const int k = Demo_KeyByName(name);
            if (k < 0) {
                *error = "no key called \"" + name + "\"";
                return false;
            }
            out.keys.set(k);
        }
    }
    if (!ParsePad(pad, &out)) {
        *error = "bad pad state \"" + pad + "\"";
        return false;
    }
    *f = out;
    return true;
}

// Writes the header, then each run of equal frames as one frame line. A run longer than one adds
// "repeat N", where N is the number of extra copies.
std::string Demo_Format(const DemoFile &demo) {
    std::ostringstream out;
    out << "# zumbo demo: one line per frame (x y button keys pad), \"repeat N\" repeats the line before\n";
    out << "level " << demo.level << "\n";
    out << "random " << demo.randomState << "\n";
    out << "frames " << demo.frames.size() << "\n";
    size_t i = 0;
    while (i < demo.frames.size()) {
        out << Demo_FormatFrame(demo.frames[i]) << "\n";
        size_t run = 0;
        // Counts how many following frames equal frames[i]. For frames A A A B, run is 2 at i 0,
        // so the output is A, "repeat 2", B, and i jumps to 3.
        while (i + run + 1 < demo.frames.size() && demo.frames[i + run + 1] == demo.frames[i])
            run++;
        if (run)
            out << "repeat " << run << "\n";
        i += run + 1;
    }
    return out.str();
}

// Always returns false, so callers can return it directly once *error carries the "line N:"
// prefix.
static bool Fail(std::string *error, int line, const std::string &why) {
    *error = "line " + std::to_string(line) + ": " + why;
    return false;
}

// n counts every physical line, blank and comment lines included, so reported numbers match the
// text.
bool Demo_Parse(const std::string &text, DemoFile *demo, std::string *error) {
    DemoFile out;
    // Stays -1 until a "frames" line is accepted; that marks the end of the header.
    long frames = -1;
    bool haveLevel = false, haveRandom = false;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        n++;
        // Drops the '\r' of a CRLF line end before the words are read.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        // Skips lines holding only spaces and tabs, and lines whose first visible character is
        // '#'.
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::istringstream words(line);
        std::string word, value, extra;
        words >> word;
        // All four keyword lines are first checked for exactly one whole-number argument; "repeat"
        // is acted on only after the header.
        const bool header = word == "level" || word == "random" || word == "frames" || word == "repeat";
        if (header && (!(words >> value) || (words >> extra)))
            return Fail(error, n, "\"" + word + "\" takes one number");
        long v = 0;
        if (header && !ParseInt(value, &v))
            return Fail(error, n, "\"" + value + "\" is not a number");
        // level and random may come in either order and may repeat, with the last value winning,
        // but only before frames. Any of the three after it fails.
        const bool inHeader = frames < 0;
        if (word == "level" || word == "random" || word == "frames") {
            if (!inHeader)
                return Fail(error, n, "\"" + word + "\" after the frame count");
            if (word == "level") {
                if (v < 1)
                    return Fail(error, n, "levels count from 1");
                out.level = static_cast<int>(v);
                haveLevel = true;
            } else if (word == "random") {
                if (v < 0 || v > 0xFFFFFFFFL)
                    return Fail(error, n, "the generator state is 32 bits");
                out.randomState = static_cast<uint32_t>(v);
                haveRandom = true;
            } else {
                if (v < 1 || v > 10000000)
                    return Fail(error, n, "a demo has 1 to 10000000 frames");
                // frames is accepted only once level and random are both set, so a finished header
                // always holds all three.
                if (!haveLevel || !haveRandom)
                    return Fail(error, n, "\"level\" and \"random\" come before \"frames\"");
                frames = v;
            }
            continue;
        }
        if (inHeader)
            return Fail(error, n, "the header (level, random, frames) comes first");
        if (word == "repeat") {
            if (out.frames.empty())
                return Fail(error, n, "nothing to repeat");
            // The copies may not take the total past the declared count. With 10 declared and 8
            // held, "repeat 2" fits and "repeat 3" fails.
            if (v < 1 || static_cast<long>(out.frames.size()) + v > frames)
                return Fail(error, n, "the repeat runs past the frame count");
            // Appends v copies of the last frame, which may itself come from an earlier repeat.
            out.frames.insert(out.frames.end(), static_cast<size_t>(v), out.frames.back());
            continue;
        }
        // Checked before parsing, so an extra frame line is reported even when it is well formed.
        if (static_cast<long>(out.frames.size()) >= frames)
            return Fail(error, n, "more frames than the header says");
        DemoFrame f;
        std::string why;
        if (!Demo_ParseFrame(line, &f, &why))
            return Fail(error, n, why);
        out.frames.push_back(f);
    }
    // These end-of-text checks report the last line read, since no single line is at fault.
    if (frames < 0)
        return Fail(error, n, "no frame count");
    if (static_cast<long>(out.frames.size()) != frames)
        return Fail(error, n, "the header says " + std::to_string(frames) + " frames, the file holds " +
                                  std::to_string(out.frames.size()));
    *demo = out;
    return true;
}

bool Demo_Load(const std::string &path, DemoFile *demo, std::string *error) {
    // Binary mode keeps CRLF line ends intact for Demo_Parse to strip.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!Demo_Parse(text.str(), demo, error)) {
        *error = path + ": " + *error;
        return false;
    }
    return true;
}

// Truncates any existing file and writes the whole formatted text in one go.
bool Demo_Save(const std::string &path, const DemoFile &demo) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Demo_Format(demo);
    // The flushed stream tests false if the file could not be opened or any write failed.
    return static_cast<bool>(out.flush());
}
