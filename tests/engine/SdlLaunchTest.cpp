// What the real backend hands to the program it launches (the desktop's opener, for the
// help page): the environment the game was started with, even where the game changed
// its own at start (no session bus: it tells the bus library there is none).
#include "engine/KMiscTools.h"
#include "engine/KWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>

#include "tests/support/TempFolder.h"

extern char **environ;

namespace {

using Environment = std::set<std::string>;

const char BUS[] = "DBUS_SESSION_BUS_ADDRESS";

// The environment as a set of entries, without the working folder a shell adds.
Environment Entries(const std::string &lines)
{
    Environment env;
    size_t start = 0;
    while (start < lines.size()) {
        size_t end = lines.find('\n', start);
        if (end == std::string::npos)
            end = lines.size();
        const std::string entry = lines.substr(start, end - start);
        if (!entry.empty() && entry.rfind("PWD=", 0) != 0)
            env.insert(entry);
        start = end + 1;
    }
    return env;
}

Environment Minus(const Environment &a, const Environment &b)
{
    Environment rest;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(rest, rest.end()));
    return rest;
}

Environment OwnEnvironment()
{
    std::string lines;
    for (char **e = environ; *e; e++)
        lines += std::string(*e) + "\n";
    return Entries(lines);
}

// The variable set (or unset, without a value) for a scope, then put back.
class EnvValue {
public:
    EnvValue(const char *name, std::optional<std::string> value) : name_(name)
    {
        if (const char *old = getenv(name))
            old_ = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~EnvValue() { old_ ? setenv(name_.c_str(), old_->c_str(), 1) : unsetenv(name_.c_str()); }

private:
    std::string name_;
    std::optional<std::string> old_;
};

class LaunchedEnvironment : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.ok());
        // An opener of the test's own first on the path: it writes its environment
        // beside the document it is given.
        const std::string bin = folder.file("bin");
        std::filesystem::create_directories(bin);
        testsupport::writeFileText(bin + "/xdg-open", "#!/bin/sh\nenv > \"$1.env.part\" && mv \"$1.env.part\" \"$1.env\"\n");
        chmod((bin + "/xdg-open").c_str(), 0755);
        path.emplace("PATH", bin + ":" + (getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin"));
        document = folder.file("help.html");
        testsupport::writeFileText(document, "<html></html>");
    }
    // The environment the opener saw (it runs on its own: waited for, up to a minute).
    Environment Launched()
    {
        EXPECT_EQ(KMiscTools::launchFile(document.c_str()), 0);
        const std::string seen = document + ".env";
        for (int i = 0; i < 600 && !std::filesystem::exists(seen); i++)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return Entries(testsupport::readFileText(seen));
    }
    testsupport::TempFolder folder;
    std::optional<EnvValue> path;
    std::string document;
};

TEST_F(LaunchedEnvironment, IsTheOneTheGameStartedWith)
{
    const struct {
        const char *what;
        std::optional<std::string> bus;
    } cases[] = {
        {"no session bus", std::nullopt},
        {"a session bus", std::string("unix:path=/run/user/1000/bus")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EnvValue bus(BUS, c.bus);
        const Environment started = OwnEnvironment();
        KWindow window;   // the game starts: its own environment may change here
        std::filesystem::remove(document + ".env");
        const Environment launched = Launched();
        EXPECT_EQ(Minus(launched, started), Entries("")) << "handed over, but not there at start";
        EXPECT_EQ(Minus(started, launched), Entries("")) << "there at start, but not handed over";
    }
}

} // namespace
