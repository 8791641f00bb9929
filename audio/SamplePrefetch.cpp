// The worker that decodes the effects ahead of time, and the hand-over of its samples.
// Where no thread can be started (a browser), the same files wait in a queue for the
// game's thread to decode them one at a time.
#include "audio/SamplePrefetch.h"

#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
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
    std::deque<std::string> queued;   // still to decode, without a worker

    ~Prefetch() { stop(); }   // a program that ends early still joins the worker

    void stop() {
        {
            std::lock_guard<std::mutex> hold(lock);
            stopping = true;
        }
        ready.notify_all();
        if (worker.joinable())
            worker.join();
        queued.clear();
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
    setpriority(PRIO_PROCESS, 0, kWorkerNiceness);   // 0: the calling thread, on Linux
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

void SamplePrefetch_Queue(const std::vector<std::string> &paths) {
    Prefetch &p = Shared();
    p.stop();
    for (const std::string &path : paths)
        p.results[path];
    p.queued.assign(paths.begin(), paths.end());
}

bool SamplePrefetch_DecodeNext() {
    Prefetch &p = Shared();
    while (!p.queued.empty()) {
        const std::string path = p.queued.front();
        p.queued.pop_front();
        auto it = p.results.find(path);
        if (it == p.results.end() || it->second.done)
            continue;   // already taken
        it->second.decoded = AudioLoad_DecodeOgg(path.c_str(), &it->second.samples);
        it->second.done = true;
        break;
    }
    return !p.queued.empty();
}

bool SamplePrefetch_Take(const char *path, DecodedOgg *out) {
    Prefetch &p = Shared();
    std::unique_lock<std::mutex> hold(p.lock);
    auto it = path ? p.results.find(path) : p.results.end();
    if (it == p.results.end())
        return false;
    if (!p.worker.joinable() && !it->second.done) {   // queued, not decoded yet
        p.results.erase(it);
        return false;
    }
    p.ready.wait(hold, [&] { return it->second.done; });
    const bool decoded = it->second.decoded;
    if (decoded)
        *out = std::move(it->second.samples);
    p.results.erase(it);
    return decoded;
}

void SamplePrefetch_Stop() { Shared().stop(); }
