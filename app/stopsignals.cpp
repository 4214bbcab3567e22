#include "app/stopsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace cq
{

namespace
{

    int g_tube[2] = { -1, -1 };

    // Only a write is safe inside a signal handler: the event loop does the rest.
    void signalDArret(int)
    {
        const char octet = 1;
        [[maybe_unused]] const auto ecrit = ::write(g_tube[1], &octet, 1);
    }

} // namespace

bool fermeSurSignalDArret(QWidget &fenetre)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_tube) != 0)
        return false;
    auto *veille = new QSocketNotifier(g_tube[0], QSocketNotifier::Read, &fenetre);
    QObject::connect(veille, &QSocketNotifier::activated, &fenetre, [&fenetre, veille] {
        // A second signal, should closing hang, ends the program at once.
        veille->setEnabled(false);
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
        fenetre.close();
        // Also ends a dialog's own loop, which would otherwise keep the program alive.
        QCoreApplication::quit();
    });
    struct sigaction action {
    };
    action.sa_handler = signalDArret;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

} // namespace cq
