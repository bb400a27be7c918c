// svgrender: turns the SVG files of a render list into PNGs with rsvg-convert, several at a time.
//
//   svgrender RSVG_CONVERT RENDER_LIST [JOBS]
//
// Each line of the list is "svg<TAB>png<TAB>zoom". A PNG newer than its SVG is left alone, so a
// rebuild renders only the pictures whose source changed. One process per picture is fine here:
// rsvg-convert starts in a few milliseconds and the jobs run in parallel.
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Job {
    std::string svg;
    std::string png;
    std::string zoom;
};

std::vector<Job> readList(const std::string& file) {
    std::vector<Job> jobs;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Job job;
        if (std::getline(fields, job.svg, '\t') && std::getline(fields, job.png, '\t') &&
            std::getline(fields, job.zoom))
            jobs.push_back(job);
    }
    return jobs;
}

bool upToDate(const Job& job) {
    std::error_code error;
    const auto png = fs::last_write_time(job.png, error);
    if (error) return false;
    return png >= fs::last_write_time(job.svg);
}

pid_t start(const std::string& rsvg, const Job& job) {
    fs::create_directories(fs::path(job.png).parent_path());
    std::vector<std::string> args{rsvg, "--zoom", job.zoom, "--format", "png", "--output", job.png, job.svg};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, rsvg.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: svgrender RSVG_CONVERT RENDER_LIST [JOBS]\n";
        return 2;
    }
    const std::string rsvg = argv[1];
    const std::vector<Job> all = readList(argv[2]);
    unsigned jobs = argc > 3 ? static_cast<unsigned>(std::stoul(argv[3])) : std::thread::hardware_concurrency();
    if (jobs == 0) jobs = 2;

    std::vector<const Job*> todo;
    for (const Job& job : all)
        if (!upToDate(job)) todo.push_back(&job);

    std::map<pid_t, const Job*> running;
    size_t next = 0;
    int failures = 0;
    while (next < todo.size() || !running.empty()) {
        while (next < todo.size() && running.size() < jobs) {
            const Job* job = todo[next++];
            const pid_t pid = start(rsvg, *job);
            if (pid < 0) {
                std::cerr << "svgrender: cannot run " << rsvg << "\n";
                return 1;
            }
            running[pid] = job;
        }
        int status = 0;
        const pid_t done = wait(&status);
        if (done < 0) break;
        const auto it = running.find(done);
        if (it == running.end()) continue;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::cerr << "svgrender: failed on " << it->second->svg << "\n";
            std::error_code ignored;
            fs::remove(it->second->png, ignored);  // never leave a half-written picture behind
            ++failures;
        }
        running.erase(it);
    }
    std::cout << "svgrender: " << todo.size() << " of " << all.size() << " pictures rendered\n";
    return failures == 0 ? 0 : 1;
}
