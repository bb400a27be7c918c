// windowprobe: plays a game window on an X display as a player would (the pointer and the keys
// through the XTEST extension) and watches what the display server is handed (the DAMAGE
// extension reports every present into the window), for scripts/measure-window.sh.
//
//   windowprobe --title TITLE [--cpu PID]... < ACTIONS
//
// One action a line:
//   click X Y LABEL [NAME]
//                     the pointer moves to window point (X, Y), rests, goes down, and 60 ms later
//                     up; prints "latency LABEL MS", the milliseconds from the event that changed
//                     the picture there (the press, or else the release) to the present that
//                     showed it: the first after which the 24x24 square around (X, Y) differs from
//                     what it showed before the event, or, with NAME, is what `mark NAME` saved
//                     (so a change is told from an animation already running there)
//   mark NAME X Y     saves what the square around (X, Y) shows
//   wait S            lets S seconds pass
//   quiet             waits until nothing is presented for 0.3 s (at most 1 s); every input
//                     waits so first
//   begin             starts counting presents and the CPU time of the --cpu processes
//   end LABEL         prints "frames LABEL PRESENTS CPU_MS WALL_MS" since the last begin
//   snap FILE         saves what the window shows as a binary PPM picture
// A present that comes while the probe waits before an input is counted but timed for no one.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The CPU time every thread of the process has used, in nanoseconds.
long long cpuNs(int pid) {
    long long total = 0;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream in(task.path() / "schedstat");
        long long ns = 0;
        if (in >> ns) total += ns;
    }
    return total;
}

Window findWindow(Display* d, Window w, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        const bool match = title == name;
        XFree(name);
        if (match) return w;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) found = findWindow(d, children[i], title);
        if (children) XFree(children);
    }
    return found;
}

class Probe {
public:
    Probe(Display* d, Window w, int damageEvent, std::vector<int> pids)
        : d_(d), w_(w), damageEvent_(damageEvent), pids_(std::move(pids)) {
        damage_ = XDamageCreate(d_, w_, XDamageReportNonEmpty);
        XSync(d_, False);
    }

    // Waits up to `ms` for a present; true when one came. Every present is counted.
    bool waitPresent(double ms) {
        const auto start = Clock::now();
        for (;;) {
            while (XPending(d_)) {
                XEvent e;
                XNextEvent(d_, &e);
                if (e.type == damageEvent_ + XDamageNotify) {
                    XDamageSubtract(d_, damage_, None, None);
                    XFlush(d_);
                    ++presents_;
                    return true;
                }
            }
            const double left = ms - msSince(start);
            if (left <= 0) return false;
            pollfd p{ConnectionNumber(d_), POLLIN, 0};
            poll(&p, 1, std::max(1, static_cast<int>(left)));
        }
    }
    // Lets `ms` pass, counting presents.
    void pass(double ms) {
        const auto start = Clock::now();
        while (msSince(start) < ms && waitPresent(ms - msSince(start))) {
        }
    }
    void quiet() {
        const auto start = Clock::now();
        while (msSince(start) < 1000 && waitPresent(300)) {
        }
    }
    // The pixels of the square around (x, y).
    std::vector<unsigned long> square(int x, int y) {
        constexpr int kHalf = 12;
        std::vector<unsigned long> pixels;
        XImage* image = XGetImage(d_, w_, x - kHalf, y - kHalf, 2 * kHalf, 2 * kHalf, AllPlanes, ZPixmap);
        if (!image) return pixels;
        for (int j = 0; j < 2 * kHalf; ++j)
            for (int i = 0; i < 2 * kHalf; ++i) pixels.push_back(XGetPixel(image, i, j));
        XDestroyImage(image);
        return pixels;
    }
    void mark(const std::string& name, int x, int y) { marks_[name] = square(x, y); }
    // Waits up to `ms` for a present after which the square around (x, y) differs from `before`
    // (or, with `equal`, is `target`); true when one came.
    bool waitShown(double ms, int x, int y, const std::vector<unsigned long>& target, bool equal) {
        const auto start = Clock::now();
        for (;;) {
            const double left = ms - msSince(start);
            if (left <= 0 || !waitPresent(left)) return false;
            if ((square(x, y) == target) == equal) return true;
        }
    }
    // Sends the press, holds, sends the release; the latency of whichever showed first.
    template <class Send>
    void input(const std::string& label, int x, int y, const std::string& markName, Send send) {
        quiet();
        const bool toMark = !markName.empty();
        const std::vector<unsigned long> target = toMark ? marks_[markName] : square(x, y);
        send(true);
        XSync(d_, False);
        auto sent = Clock::now();
        std::optional<double> shown;
        if (waitShown(60, x, y, target, toMark)) shown = msSince(sent);
        pass(60 - msSince(sent));
        send(false);
        XSync(d_, False);
        if (!shown) {
            sent = Clock::now();
            if (waitShown(1000, x, y, target, toMark)) shown = msSince(sent);
        }
        if (shown)
            std::printf("latency %s %.2f\n", label.c_str(), *shown);
        else
            std::printf("latency %s none\n", label.c_str());
        std::fflush(stdout);
    }
    void click(int x, int y, const std::string& label, const std::string& markName) {
        XWindowAttributes a;
        XGetWindowAttributes(d_, w_, &a);
        Window child = 0;
        int rx = 0, ry = 0;
        XTranslateCoordinates(d_, w_, DefaultRootWindow(d_), x, y, &rx, &ry, &child);
        XTestFakeMotionEvent(d_, -1, rx, ry, CurrentTime);
        XSync(d_, False);
        pass(100);  // a hover may change the picture; that is not the click's
        input(label, x, y, markName, [&](bool down) { XTestFakeButtonEvent(d_, 1, down, CurrentTime); });
    }
    bool snap(const std::string& path) {
        XWindowAttributes a;
        XGetWindowAttributes(d_, w_, &a);
        XImage* image = XGetImage(d_, w_, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                                  AllPlanes, ZPixmap);
        if (!image) return false;
        std::ofstream out(path, std::ios::binary);
        out << "P6\n" << a.width << " " << a.height << "\n255\n";
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                const char rgb[3] = {static_cast<char>((p & image->red_mask) >> 16),
                                     static_cast<char>((p & image->green_mask) >> 8),
                                     static_cast<char>(p & image->blue_mask)};
                out.write(rgb, 3);
            }
        XDestroyImage(image);
        return static_cast<bool>(out);
    }
    void begin() {
        presents_ = 0;
        cpu_ = cpuTotal();
        began_ = Clock::now();
    }
    void end(const std::string& label) {
        std::printf("frames %s %ld %.3f %.1f\n", label.c_str(), presents_, static_cast<double>(cpuTotal() - cpu_) / 1e6,
                    msSince(began_));
        std::fflush(stdout);
    }

private:
    long long cpuTotal() const {
        long long total = 0;
        for (int pid : pids_) total += cpuNs(pid);
        return total;
    }
    Display* d_;
    Window w_;
    int damageEvent_;
    std::vector<int> pids_;
    Damage damage_ = 0;
    long presents_ = 0;
    long long cpu_ = 0;
    Clock::time_point began_;
    std::map<std::string, std::vector<unsigned long>> marks_;
};

}  // namespace

int main(int argc, char** argv) {
    std::string title;
    std::vector<int> pids;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--title" && i + 1 < argc)
            title = argv[++i];
        else if (a == "--cpu" && i + 1 < argc)
            pids.push_back(std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: windowprobe --title TITLE [--cpu PID]... < ACTIONS\n");
            return 2;
        }
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "windowprobe: no display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0, xtest = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(d, &damageEvent, &damageError) ||
        !XTestQueryExtension(d, &xtest, &xtest, &major, &minor)) {
        std::fprintf(stderr, "windowprobe: the display has no DAMAGE or XTEST extension\n");
        return 1;
    }
    Window w = 0;
    for (int i = 0; i < 200 && !w; ++i) {
        w = findWindow(d, DefaultRootWindow(d), title);
        if (!w) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!w) {
        std::fprintf(stderr, "windowprobe: no window named \"%s\"\n", title.c_str());
        return 1;
    }
    Probe probe(d, w, damageEvent, pids);
    std::string line;
    int number = 0;
    while (std::getline(std::cin, line)) {
        ++number;
        std::istringstream in(line);
        std::string what, label, name;
        int x = 0, y = 0;
        double s = 0;
        if (!(in >> what) || what[0] == '#') continue;
        if (what == "click" && in >> x >> y >> label) {
            in >> name;
            probe.click(x, y, label, name);
        } else if (what == "mark" && in >> name >> x >> y)
            probe.mark(name, x, y);
        else if (what == "wait" && in >> s)
            probe.pass(s * 1000);
        else if (what == "quiet")
            probe.quiet();
        else if (what == "snap" && in >> name) {
            if (!probe.snap(name)) std::fprintf(stderr, "windowprobe: cannot save %s\n", name.c_str());
        } else if (what == "begin")
            probe.begin();
        else if (what == "end" && in >> label)
            probe.end(label);
        else {
            std::fprintf(stderr, "windowprobe: line %d: cannot read \"%s\"\n", number, line.c_str());
            return 2;
        }
    }
    XCloseDisplay(d);
    return 0;
}
