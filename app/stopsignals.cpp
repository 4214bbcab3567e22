#include "app/stopsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <algorithm>
#include <csignal>
#include <iterator>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cq
{

namespace
{

    int g_tube[2] = { -1, -1 };

    // The session ending, Ctrl+C, and the terminal the game was started from closing.
    constexpr int kSignauxDArret[] = { SIGTERM, SIGINT, SIGHUP };

    // Only a write is safe inside a signal handler: the event loop does the rest.
    void signalDArret(int)
    {
        const char octet = 1;
        [[maybe_unused]] const auto ecrit = ::write(g_tube[1], &octet, 1);
    }

    sigset_t signauxDArret()
    {
        sigset_t signaux;
        sigemptyset(&signaux);
        for (const int signal : kSignauxDArret)
            sigaddset(&signaux, signal);
        return signaux;
    }

} // namespace

void retientSignauxDArret()
{
    const sigset_t signaux = signauxDArret();
    pthread_sigmask(SIG_BLOCK, &signaux, nullptr);
}

bool fermeSurSignalDArret(QWidget &fenetre)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_tube) != 0)
        return false;
    auto *veille = new QSocketNotifier(g_tube[0], QSocketNotifier::Read, &fenetre);
    QObject::connect(veille, &QSocketNotifier::activated, &fenetre, [&fenetre, veille] {
        // A second signal, should closing hang, ends the program at once.
        veille->setEnabled(false);
        for (const int signal : kSignauxDArret)
            std::signal(signal, SIG_DFL);
        fenetre.close();
        // Also ends a dialog's own loop, which would otherwise keep the program alive.
        QCoreApplication::quit();
    });
    struct sigaction action {
    };
    action.sa_handler = signalDArret;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    const bool installes = std::all_of(std::begin(kSignauxDArret), std::end(kSignauxDArret),
        [&](int signal) { return ::sigaction(signal, &action, nullptr) == 0; });
    // A signal held back meanwhile comes now, to the handler.
    const sigset_t signaux = signauxDArret();
    pthread_sigmask(SIG_UNBLOCK, &signaux, nullptr);
    return installes;
}

} // namespace cq
