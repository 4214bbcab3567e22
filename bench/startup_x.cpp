// Start-up on a real display, driven by bench/startup_x.sh inside its own X
// server. Each round launches, one after the other, the empty window, the game
// on its home page and the game with a game in progress, and watches each from
// outside, as an X client beside it: the time the window is mapped, then the
// time its pixels on the screen first equal the settled window, polled every
// couple of milliseconds. The three are measured the same way, whatever each
// program says of itself.
//   startup_x ROUNDS EMPTY_WINDOW HOME_GAME BOARD_GAME
// HOME_GAME is the game in a folder without a settings file, BOARD_GAME the
// game beside a settings file holding a game in progress. The settled windows
// are taken in a first launch of each: the empty window and the home page once
// still, the game in progress at its first frame (its clock then moves on).
// The frames each program reports on standard error (ui/controls/framereport.h)
// are read too: the home page must come whole in the first frame, pixel for
// pixel, which one more launch a round checks with the game stopped there.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace
{

using Clock = std::chrono::steady_clock;

// Peak memory is read this long after launch.
constexpr std::chrono::milliseconds kMemoryWindow(2000);
constexpr std::chrono::seconds kTimeout(15);
// How long a window is left to settle before it is taken as the reference.
constexpr std::chrono::milliseconds kSettle(1500);
// Between two looks at the window's pixels.
constexpr std::chrono::microseconds kPoll(2000);

const std::set<std::string> kHomePictures { "ImageAccueilTitre", "ImageAccueilAide", "ImageAccueilOptions",
    "ImageAccueilJouer", "ImageAccueilQuitter" };
const std::set<std::string> kBoardPictures { "ImagePlateau" };

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// A window's pixels, 32 bits each, row after row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned> pixels;
    bool operator==(const Picture &) const = default;
};

// The harness's own connection to the display: it sees windows mapped on the
// root and reads their pixels, as any other client could.
class XWatcher
{
public:
    XWatcher()
        : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            return;
        XSetErrorHandler([](::Display *, XErrorEvent *) { return 0; });
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
    }
    ~XWatcher()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    explicit operator bool() const { return m_display != nullptr; }

    // Forgets what happened before a launch.
    void flush()
    {
        XSync(m_display, False);
        while (XPending(m_display)) {
            XEvent e;
            XNextEvent(m_display, &e);
        }
    }

    // The next top-level window mapped, once it is.
    std::optional<Window> waitMap(Clock::time_point deadline)
    {
        const int fd = ConnectionNumber(m_display);
        while (Clock::now() < deadline) {
            while (XPending(m_display)) {
                XEvent e;
                XNextEvent(m_display, &e);
                if (e.type == MapNotify && !e.xmap.override_redirect
                    && e.xmap.event == DefaultRootWindow(m_display))
                    return e.xmap.window;
            }
            pollfd p { fd, POLLIN, 0 };
            poll(&p, 1, 5);
        }
        return std::nullopt;
    }

    std::optional<Picture> grab(Window window)
    {
        XWindowAttributes a;
        if (!XGetWindowAttributes(m_display, window, &a) || a.map_state != IsViewable)
            return std::nullopt;
        XImage *image
            = XGetImage(m_display, window, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
        if (!image)
            return std::nullopt;
        Picture p { a.width, a.height, {} };
        p.pixels.reserve(size_t(a.width) * size_t(a.height));
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                p.pixels.push_back(unsigned(XGetPixel(image, x, y)) & 0xffffffu);
        XDestroyImage(image);
        return p;
    }

    // The middle column only: a cheap first look before the whole window.
    std::optional<std::vector<unsigned>> column(Window window, int width, int height)
    {
        XImage *image = XGetImage(m_display, window, width / 2, 0, 1, unsigned(height), AllPlanes, ZPixmap);
        if (!image)
            return std::nullopt;
        std::vector<unsigned> c;
        for (int y = 0; y < height; ++y)
            c.push_back(unsigned(XGetPixel(image, 0, y)) & 0xffffffu);
        XDestroyImage(image);
        return c;
    }

private:
    ::Display *m_display;
};

std::vector<unsigned> middleColumn(const Picture &p)
{
    std::vector<unsigned> c;
    for (int y = 0; y < p.height; ++y)
        c.push_back(p.pixels[size_t(y) * size_t(p.width) + size_t(p.width / 2)]);
    return c;
}

// What one launch showed, in milliseconds after launch.
struct Launch {
    double map = NAN; // seen mapped from outside
    double whole = NAN; // its pixels first equal to the settled window, seen from outside
    double reportedFrame = NAN; // the frame the program reports with every watched picture
    int reportedWholeFrame = 0; // its number, 1 for the first
    std::string firstFrameLine;
    double vmHwmMiB = NAN;
    std::string size;
    Window window = 0;
};

struct Child {
    pid_t pid = -1;
    int err = -1;
    std::string pending;
};

Child spawn(const std::vector<std::string> &args, const std::vector<std::string> &extraEnv)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    std::vector<char *> argv, envp;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    for (char **e = environ; *e; ++e)
        envp.push_back(*e);
    for (const std::string &e : extraEnv)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    Child child;
    if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    child.err = fds[0];
    return child;
}

// The next complete line of the child's standard error, waiting until the deadline.
std::optional<std::string> readLine(Child &child, Clock::time_point deadline)
{
    for (;;) {
        if (const auto end = child.pending.find('\n'); end != std::string::npos) {
            std::string line = child.pending.substr(0, end);
            child.pending.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd p { child.err, POLLIN, 0 };
        if (poll(&p, 1, int(left.count())) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = read(child.err, buffer, sizeof buffer);
        if (n <= 0)
            return std::nullopt;
        child.pending.append(buffer, size_t(n));
    }
}

double vmHwmMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return NAN;
}

// Reads the "cq-map" and "cq-frame" lines the program wrote, until every
// expected picture has shown. The times it reports are its own; the harness
// keeps only which frame was whole.
void readFrames(Child &child, long long launchUs, const std::set<std::string> &expected, Launch &l)
{
    std::set<std::string> shown;
    const auto deadline = Clock::now() + kTimeout;
    while (const auto line = readLine(child, deadline)) {
        std::istringstream in(*line);
        std::string kind;
        long long us = 0;
        in >> kind;
        if (kind == "cq-map") {
            in >> us >> l.size;
            continue;
        }
        if (kind != "cq-frame")
            continue;
        int frame = 0;
        in >> frame >> us;
        if (frame == 1)
            l.firstFrameLine = *line;
        for (std::string picture; in >> picture;)
            shown.insert(picture.substr(0, picture.find('=')));
        if (std::includes(shown.begin(), shown.end(), expected.begin(), expected.end())) {
            l.reportedWholeFrame = frame;
            l.reportedFrame = double(us - launchUs) / 1000.0;
            return;
        }
    }
}

long long nowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(Clock::now().time_since_epoch()).count();
}

struct Program {
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::set<std::string> expected; // the pictures its frame report must show
    std::optional<Picture> settled; // the window once whole
    // What the program removes itself when the player closes it, and a kill
    // leaves behind: the game's lock file beside its settings file. Removed,
    // each start finds what a player's start finds.
    std::string leftByKill;
};

// Ends a launch, leaving things as a player's close would.
void stop(const Program &program, Child &child)
{
    kill(child.pid, SIGKILL);
    waitpid(child.pid, nullptr, 0);
    close(child.err);
    if (!program.leftByKill.empty())
        unlink(program.leftByKill.c_str());
}

// The lock a game beside its settings file holds while it runs.
std::string lockBeside(const std::string &game)
{
    const auto slash = game.rfind('/');
    return (slash == std::string::npos ? std::string() : game.substr(0, slash + 1)) + "Colorquest.ini.lock";
}

// Polls the window until its pixels equal the settled picture.
double waitWhole(XWatcher &display, Window window, const Picture &settled, Clock::time_point launched)
{
    const std::vector<unsigned> column = middleColumn(settled);
    const auto deadline = launched + kTimeout;
    while (Clock::now() < deadline) {
        if (display.column(window, settled.width, settled.height) == column) {
            const double at = msSince(launched);
            if (display.grab(window) == settled)
                return at;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return NAN;
}

Launch run(XWatcher &display, const Program &program)
{
    Launch l;
    display.flush();
    const long long launchUs = nowUs();
    const auto launched = Clock::now();
    Child child = spawn(program.args, program.env);
    if (child.pid < 0)
        return l;
    if (const auto window = display.waitMap(launched + kTimeout)) {
        l.map = msSince(launched);
        l.window = *window;
        if (program.settled)
            l.whole = waitWhole(display, *window, *program.settled, launched);
    }
    if (!program.expected.empty())
        readFrames(child, launchUs, program.expected, l);
    std::this_thread::sleep_until(launched + kMemoryWindow);
    l.vmHwmMiB = vmHwmMiB(child.pid);
    stop(program, child);
    return l;
}

// A launch left to settle (or stopped at its first frame by its report), and
// the window's pixels then; also the window's size.
std::optional<Picture> settledPicture(
    XWatcher &display, const Program &program, bool atFirstFrame, std::string *size)
{
    display.flush();
    Child child = spawn(program.args, program.env);
    if (child.pid < 0)
        return std::nullopt;
    std::optional<Picture> picture;
    const auto started = Clock::now();
    if (const auto window = display.waitMap(started + kTimeout)) {
        if (atFirstFrame) {
            int status = 0;
            if (waitpid(child.pid, &status, WUNTRACED) == child.pid && WIFSTOPPED(status)) {
                // What it sent may still wait in the server's queue; stopped,
                // it draws nothing more.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                picture = display.grab(*window);
            }
        } else {
            std::this_thread::sleep_until(started + kSettle);
            picture = display.grab(*window);
        }
    }
    if (size && picture)
        *size = std::to_string(picture->width) + "x" + std::to_string(picture->height);
    stop(program, child);
    return picture;
}

struct Spread {
    double q1, median, q3;
};

Spread spread(std::vector<double> v)
{
    v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return std::isnan(x); }), v.end());
    if (v.empty())
        return { NAN, NAN, NAN };
    std::sort(v.begin(), v.end());
    auto at = [&v](double p) {
        const double i = p * double(v.size() - 1);
        const auto lo = size_t(std::floor(i));
        const auto hi = std::min(lo + 1, v.size() - 1);
        return v[lo] + (v[hi] - v[lo]) * (i - double(lo));
    };
    return { at(0.25), at(0.5), at(0.75) };
}

template<class F> std::vector<double> column(const std::vector<Launch> &launches, F f)
{
    std::vector<double> v;
    for (const Launch &l : launches)
        v.push_back(f(l));
    return v;
}

void printRow(const char *what, const Spread &s, const char *unit)
{
    std::printf("  %-52s %8.1f  [%6.1f - %6.1f] %s\n", what, s.median, s.q1, s.q3, unit);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: startup_x ROUNDS EMPTY_WINDOW HOME_GAME BOARD_GAME\n");
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    XWatcher display;
    if (!display) {
        std::fprintf(stderr, "startup_x: no display\n");
        return 1;
    }
    const std::string homeLock = lockBeside(argv[3]), boardLock = lockBeside(argv[4]);
    Program home { { argv[3] }, { "CQ_FRAME_REPORT=1" }, kHomePictures, {}, homeLock };
    Program homeStopped { { argv[3] }, { "CQ_FRAME_REPORT=stop" }, {}, {}, homeLock };
    Program board { { argv[4] }, { "CQ_FRAME_REPORT=1" }, kBoardPictures, {}, boardLock };
    Program boardStopped { { argv[4] }, { "CQ_FRAME_REPORT=stop" }, {}, {}, boardLock };

    // First launches settle the disk cache and take each settled window.
    std::string size;
    home.settled = settledPicture(display, home, false, &size);
    const auto x = size.find('x');
    if (!home.settled || x == std::string::npos) {
        std::fprintf(stderr, "startup_x: the game showed no window\n");
        return 1;
    }
    Program empty { { argv[2], size.substr(0, x), size.substr(x + 1) }, {}, {}, {}, {} };
    empty.settled = settledPicture(display, empty, false, nullptr);
    board.settled = settledPicture(display, boardStopped, true, nullptr);
    if (!empty.settled || !board.settled) {
        std::fprintf(stderr, "startup_x: the empty window or the game in progress showed no window\n");
        return 1;
    }

    std::vector<Launch> e, h, b;
    int whole = 0;
    for (int i = 0; i < rounds; ++i) {
        e.push_back(run(display, empty));
        h.push_back(run(display, home));
        b.push_back(run(display, board));
        // The home page's first frame, pixel for pixel: the game stops itself there.
        const auto first = settledPicture(display, homeStopped, true, nullptr);
        const bool ok = first && *first == *home.settled && h.back().reportedWholeFrame == 1;
        whole += ok;
        if (!ok)
            std::printf("round %d: home page whole in frame %d, %s the settled page\n  %s\n", i + 1,
                h.back().reportedWholeFrame, first && *first == *home.settled ? "equal to" : "unlike",
                h.back().firstFrameLine.c_str());
    }
    const auto map = [](const Launch &l) { return l.map; };
    const auto onScreen = [](const Launch &l) { return l.whole; };
    const auto reported = [](const Launch &l) { return l.reportedFrame; };
    const auto memory = [](const Launch &l) { return l.vmHwmMiB; };
    const Spread emptyWhole = spread(column(e, onScreen)), homeWhole = spread(column(h, onScreen)),
                 boardWhole = spread(column(b, onScreen));

    std::printf("%d interleaved rounds, window %s; milliseconds after launch, median [quartiles]\n", rounds,
        size.c_str());
    std::printf("seen from outside (mapped; pixels equal to the settled window):\n");
    printRow("empty window: map", spread(column(e, map)), "ms");
    printRow("empty window: on screen whole", emptyWhole, "ms");
    printRow("game, home page: map", spread(column(h, map)), "ms");
    printRow("game, home page: on screen whole", homeWhole, "ms");
    printRow("game in progress: map", spread(column(b, map)), "ms");
    printRow("game in progress: on screen whole with the board", boardWhole, "ms");
    std::printf("reported by the program (the frame with every watched picture, once sent):\n");
    printRow("game, home page: frame with every home picture", spread(column(h, reported)), "ms");
    printRow("game in progress: frame with the board", spread(column(b, reported)), "ms");
    std::printf("peak memory:\n");
    printRow("empty window: VmHWM over 2 s", spread(column(e, memory)), "MiB");
    printRow("game, home page: VmHWM over 2 s", spread(column(h, memory)), "MiB");
    printRow("game in progress: VmHWM over 2 s", spread(column(b, memory)), "MiB");
    std::printf("ratio, home page whole / empty window whole (medians): %.2f (target: at most 1.1)\n",
        homeWhole.median / emptyWhole.median);
    std::printf("ratio, game in progress whole / empty window whole (medians): %.2f (target: at most 2)\n",
        boardWhole.median / emptyWhole.median);
    std::printf("home page whole in the first frame, pixel for pixel: %d of %d rounds\n", whole, rounds);
    return whole == rounds ? 0 : 1;
}
