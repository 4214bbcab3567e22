// The settings file written the way the game writes it at close, under the
// faults of the settings tests:
//   settingswriter full-disk PATH BYTES  no file may pass BYTES: exits 0 when
//                                        saved, 2 when the save failed
//   settingswriter killed PATH BYTES     the same limit, but its signal kills
//                                        the program in the middle of writing
//   settingswriter loop PATH             saves the two games in turn until
//                                        killed, a line on stdout after each
#include "settingsofgame.h"

#include <QString>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

namespace
{

void limitFileSize(const char *bytes)
{
    const rlim_t limite = std::strtoull(bytes, nullptr, 10);
    const rlimit r { limite, limite };
    if (setrlimit(RLIMIT_FSIZE, &r) != 0) {
        std::perror("setrlimit");
        std::exit(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return 1;
    const std::string mode = argv[1];
    const QString chemin = QString::fromLocal8Bit(argv[2]);
    if ((mode == "full-disk" || mode == "killed") && argc == 4) {
        // A full disk answers a write with an error; the size limit's signal
        // stands for a kill that comes while the file is half written.
        if (mode == "full-disk")
            std::signal(SIGXFSZ, SIG_IGN);
        limitFileSize(argv[3]);
        return cq::test::settingsOfGame(1).save(chemin) ? 0 : 2;
    }
    if (mode == "loop") {
        const cq::IniFile jeux[] = { cq::test::settingsOfGame(0), cq::test::settingsOfGame(1) };
        for (int i = 0;; i = 1 - i) {
            if (!jeux[i].save(chemin))
                return 2;
            std::printf("saved %d\n", i);
            std::fflush(stdout);
        }
    }
    return 1;
}
