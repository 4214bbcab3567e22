// Start-up on a real display, driven by bench/startup_x.sh inside its own X
// server. Each round launches, one after the other, the empty window, the game
// on its home page and the game with a game in progress, and reads the frames
// each one reports on standard error (ui/controls/framereport.h):
//   startup_x ROUNDS EMPTY_WINDOW HOME_GAME BOARD_GAME REFERENCE_PNG WORK_DIR
// HOME_GAME is the game in a folder without a settings file, BOARD_GAME the
// game beside a settings file holding a game in progress, REFERENCE_PNG the
// screen once the home page has settled. The game on its home page stops
// itself after its first frame: the screen taken then must equal the
// reference, pixel for pixel, in every round.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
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

// Peak memory is read this long after launch (time stopped for the screen
// shot not counted).
constexpr std::chrono::milliseconds kMemoryWindow(2000);
constexpr std::chrono::seconds kFrameTimeout(15);

const std::set<std::string> kHomePictures { "ImageAccueilTitre", "ImageAccueilAide", "ImageAccueilOptions",
    "ImageAccueilJouer", "ImageAccueilQuitter" };
const std::set<std::string> kBoardPictures { "ImagePlateau" };

long long nowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(Clock::now().time_since_epoch()).count();
}

// What one launch showed, in milliseconds after launch.
struct Launch {
    double map = NAN;
    double firstFrame = NAN;
    double wholeFrameAt = NAN; // the first frame by which every picture had shown
    int wholeFrame = 0; // its number, 1 for the first
    std::string firstFrameLine;
    double vmHwmMiB = NAN;
    long long differingPixels = -1; // against the reference; -1 when not taken
    std::string size;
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

long long differingPixels(const std::string &reference, const std::string &shot)
{
    if (std::system(("import -window root " + shot).c_str()) != 0)
        return -1;
    FILE *out = popen(("compare -metric AE " + reference + " " + shot + " null: 2>&1").c_str(), "r");
    if (!out)
        return -1;
    char text[128] = {};
    const bool read = std::fgets(text, sizeof text, out) != nullptr;
    pclose(out);
    return read ? std::atoll(text) : -1;
}

// Reads "cq-map" and "cq-frame" lines until every expected picture has shown.
void readFrames(Child &child, long long launchUs, const std::set<std::string> &expected, Launch &l)
{
    std::set<std::string> shown;
    const auto deadline = Clock::now() + kFrameTimeout;
    while (const auto line = readLine(child, deadline)) {
        std::istringstream in(*line);
        std::string kind;
        long long us = 0;
        in >> kind;
        if (kind == "cq-map") {
            in >> us >> l.size;
            l.map = double(us - launchUs) / 1000.0;
            continue;
        }
        if (kind != "cq-frame")
            continue;
        int frame = 0;
        in >> frame >> us;
        if (frame == 1) {
            l.firstFrame = double(us - launchUs) / 1000.0;
            l.firstFrameLine = *line;
        }
        for (std::string picture; in >> picture;)
            shown.insert(picture.substr(0, picture.find('=')));
        if (std::includes(shown.begin(), shown.end(), expected.begin(), expected.end())) {
            l.wholeFrame = frame;
            l.wholeFrameAt = double(us - launchUs) / 1000.0;
            return;
        }
    }
}

struct Program {
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::set<std::string> expected;
    std::string reference; // when set, the screen after the first frame is checked against it
    std::string shot;
};

Launch run(const Program &program)
{
    Launch l;
    const long long launchUs = nowUs();
    const auto launched = Clock::now();
    Child child = spawn(program.args, program.env);
    if (child.pid < 0)
        return l;
    readFrames(child, launchUs, program.expected, l);
    auto stoppedFor = Clock::duration::zero();
    if (!program.reference.empty()) {
        int status = 0;
        const auto stopped = Clock::now();
        if (waitpid(child.pid, &status, WUNTRACED) == child.pid && WIFSTOPPED(status)) {
            l.differingPixels = differingPixels(program.reference, program.shot);
            kill(child.pid, SIGCONT);
        }
        stoppedFor = Clock::now() - stopped;
    }
    std::this_thread::sleep_until(launched + kMemoryWindow + stoppedFor);
    l.vmHwmMiB = vmHwmMiB(child.pid);
    kill(child.pid, SIGKILL);
    waitpid(child.pid, nullptr, 0);
    close(child.err);
    return l;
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
    if (argc != 7) {
        std::fprintf(
            stderr, "usage: startup_x ROUNDS EMPTY_WINDOW HOME_GAME BOARD_GAME REFERENCE_PNG WORK_DIR\n");
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    const std::string work = argv[6];
    Program home { { argv[3] }, { "CQ_FRAME_REPORT=stop" }, kHomePictures, argv[5],
        work + "/first-frame.png" };
    Program board { { argv[4] }, { "CQ_FRAME_REPORT=1" }, kBoardPictures, {}, {} };

    // A first launch settles the disk cache and gives the game's window size.
    const Launch first = run(home);
    const auto x = first.size.find('x');
    if (x == std::string::npos) {
        std::fprintf(stderr, "startup_x: the game reported no window\n");
        return 1;
    }
    Program empty { { argv[2], first.size.substr(0, x), first.size.substr(x + 1) }, {}, {}, {}, {} };
    run(empty);
    run(board);

    std::vector<Launch> e, h, b;
    for (int i = 0; i < rounds; ++i) {
        e.push_back(run(empty));
        h.push_back(run(home));
        b.push_back(run(board));
    }

    int whole = 0;
    for (size_t i = 0; i < h.size(); ++i) {
        const bool ok = h[i].wholeFrame == 1 && h[i].differingPixels == 0;
        whole += ok;
        if (!ok)
            std::printf("round %zu: home page whole in frame %d, %lld pixels unlike the settled page\n  %s\n",
                i + 1, h[i].wholeFrame, h[i].differingPixels, h[i].firstFrameLine.c_str());
    }
    const auto map = [](const Launch &l) { return l.map; };
    const auto firstFrame = [](const Launch &l) { return l.firstFrame; };
    const auto wholePage = [](const Launch &l) { return l.wholeFrameAt; };
    const auto memory = [](const Launch &l) { return l.vmHwmMiB; };
    const Spread emptyPaint = spread(column(e, firstFrame)), homePaint = spread(column(h, wholePage));

    std::printf("%d interleaved rounds, window %s; milliseconds after launch, median [quartiles]\n", rounds,
        first.size.c_str());
    printRow("empty window: map", spread(column(e, map)), "ms");
    printRow("empty window: first paint", emptyPaint, "ms");
    printRow("game, home page: map", spread(column(h, map)), "ms");
    printRow("game, home page: first paint", spread(column(h, firstFrame)), "ms");
    printRow("game, home page: first paint with every home picture", homePaint, "ms");
    printRow("game in progress: map", spread(column(b, map)), "ms");
    printRow("game in progress: first paint", spread(column(b, firstFrame)), "ms");
    printRow("game in progress: first paint with the board", spread(column(b, wholePage)), "ms");
    printRow("empty window: VmHWM over 2 s", spread(column(e, memory)), "MiB");
    printRow("game, home page: VmHWM over 2 s", spread(column(h, memory)), "MiB");
    printRow("game in progress: VmHWM over 2 s", spread(column(b, memory)), "MiB");
    std::printf("ratio, home page whole / empty window first paint (medians): %.2f (target: at most 1.25)\n",
        homePaint.median / emptyPaint.median);
    std::printf("home page whole in the first frame, pixel for pixel: %d of %d rounds\n", whole, rounds);
    return whole == rounds ? 0 : 1;
}
