// The settings file written the way the game writes it at close, under the
// faults of the settings tests:
//   settingswriter full-disk PATH BYTES  no file may pass BYTES: exits 0 when
//                                        saved, 2 when the save failed
//   settingswriter killed PATH BYTES     the same limit, but its signal kills
//                                        the program in the middle of writing
//   settingswriter loop PATH             saves the two games in turn until
//                                        killed, a line on stdout after each
// and under the folders' and files' modes, as an ordinary user even when
// started by the super-user (whose writes pass every permission):
//   settingswriter save PATH             saves the second game: exits 0 when
//                                        saved, 2 with the reason on stderr
//   settingswriter choose GAMEDIR USERDIR  prints the file read and the file
//                                        written, then saves as above
#include "online/fichiersmiseajour.h"
#include "settings/fichierssettings.h"
#include "settingsofgame.h"

#include <QString>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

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

// Nobody's user and group, which own the tests' folders when they run as root.
constexpr uid_t kPersonne = 65534;

void commeUtilisateurOrdinaire()
{
    if (::geteuid() != 0)
        return;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kPersonne) != 0 || ::setuid(kPersonne) != 0) {
        std::perror("dropping privileges");
        std::exit(1);
    }
}

int sauve(const QString &chemin)
{
    QString raison;
    if (cq::remplaceFichier(chemin, QByteArray::fromStdString(cq::test::settingsOfGame(1).text()), &raison))
        return 0;
    std::fprintf(stderr, "%s\n", qPrintable(raison));
    return 2;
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
    if (mode == "save") {
        commeUtilisateurOrdinaire();
        return sauve(chemin);
    }
    if (mode == "choose" && argc == 4) {
        commeUtilisateurOrdinaire();
        const cq::FichiersSysteme systeme;
        const cq::FichiersSettings f = cq::choisitFichiersSettings(
            systeme, chemin, QString::fromLocal8Bit(argv[3]), cq::EmplacementSettings::PresDeLExecutable);
        std::printf("%s\n%s\n", qPrintable(f.lu), qPrintable(f.ecrit));
        std::fflush(stdout);
        return sauve(f.ecrit);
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
