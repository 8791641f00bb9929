// The worker that decodes the effects ahead of time, and the hand-over of its samples.
#include "audio/SamplePrefetch.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {

struct Result {
    bool done = false;
    bool decoded = false;
    DecodedOgg samples;
};

struct Prefetch {
    std::mutex lock;
    std::condition_variable ready;
    std::map<std::string, Result> results;   // every path given, done or not
    bool stopping = false;
    std::thread worker;

    ~Prefetch() { stop(); }   // a program that ends early still joins the worker

    void stop() {
        {
            std::lock_guard<std::mutex> hold(lock);
            stopping = true;
        }
        ready.notify_all();
        if (worker.joinable())
            worker.join();
        results.clear();
        stopping = false;
    }
};

Prefetch &Shared() {
    static Prefetch p;
    return p;
}

// The worker yields to the game's thread: decoding must never slow the dialog down.
const int kWorkerNiceness = 10;

void Decode(std::vector<std::string> paths) {
    setpriority(PRIO_PROCESS, (id_t)syscall(SYS_gettid), kWorkerNiceness);
    Prefetch &p = Shared();
    for (const std::string &path : paths) {
        {
            std::lock_guard<std::mutex> hold(p.lock);
            if (p.stopping)
                break;
        }
        Result r;
        r.decoded = AudioLoad_DecodeOgg(path.c_str(), &r.samples);
        r.done = true;
        {
            std::lock_guard<std::mutex> hold(p.lock);
            p.results[path] = std::move(r);
        }
        p.ready.notify_all();
    }
    // Whatever a stop left undecoded counts as done, not decoded: the engine decodes it.
    std::lock_guard<std::mutex> hold(p.lock);
    for (auto &entry : p.results)
        entry.second.done = true;
    p.ready.notify_all();
}

} // namespace

void SamplePrefetch_Start(const std::vector<std::string> &paths) {
    Prefetch &p = Shared();
    p.stop();
    for (const std::string &path : paths)
        p.results[path];
    p.worker = std::thread(Decode, paths);
}

bool SamplePrefetch_Take(const char *path, DecodedOgg *out) {
    Prefetch &p = Shared();
    std::unique_lock<std::mutex> hold(p.lock);
    auto it = path ? p.results.find(path) : p.results.end();
    if (it == p.results.end())
        return false;
    p.ready.wait(hold, [&] { return it->second.done; });
    const bool decoded = it->second.decoded;
    if (decoded)
        *out = std::move(it->second.samples);
    p.results.erase(it);
    return decoded;
}

void SamplePrefetch_Stop() { Shared().stop(); }
