/*
 * Entry point of the server program. It reads the command line and the configuration, then either
 * serves inside Qt's event loop until a signal ends it, or runs one "scores" command and exits.
 * The exit code is 2 for a configuration that does not load or an unknown command, and 1 when
 * serving cannot start.
 */
#include "server/scorescommand.h"
#include "server/scoreserver.h"
#include "server/serverconfig.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

// onSignal() writes to end 1 and the notifier reads end 0. The pair is global because a signal
// handler receives no context of its own.
int g_signalPipe[2] = { -1, -1 };

// Runs in the middle of whatever the signal interrupted, so it may call only async-signal-safe
// functions such as write(); taking a lock or allocating here could deadlock.
void onSignal(int signal)
{
    const char byte = signal == SIGHUP ? 'h' : 's';
    [[maybe_unused]] const auto written = ::write(g_signalPipe[1], &byte, 1);
}

// Signals reach the event loop through a pipe. SIGTERM and SIGINT end it, so
// the serving threads finish their requests and close the database before the
// process exits; SIGHUP opens the access log again after log rotation.
bool watchSignals(QCoreApplication &app, cq::ScoreServer &server)
{
    // The pair must exist before the handlers are installed below, since they write to it at once.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return false;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&server] {
        char byte = 0;
        // One byte is one signal; if more are waiting, the notifier is activated again.
        if (::read(g_signalPipe[0], &byte, 1) != 1)
            return;
        if (byte == 'h')
            server.reopenLog();
        else
            QCoreApplication::quit();
    });
    struct sigaction action {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Lets interrupted system calls that support it resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0
        && ::sigaction(SIGHUP, &action, nullptr) == 0;
}

int serve(QCoreApplication &app, const cq::ServerConfig &config)
{
    cq::ScoreServer server(config);
    QString error;
    // Signals are watched before the server starts: one that arrives during start() waits in the
    // socket pair until exec() runs the loop.
    if (!watchSignals(app, server) || !server.start(&error)) {
        qCritical("cqroyale-server: %s", qPrintable(error));
        return 1;
    }
    qInfo("cqroyale-server: listening on %s port %u", qPrintable(config.address.toString()), server.port());
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cqroyale-server"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The score server of Colorquest Royale."));
    parser.addHelpOption();
    const QCommandLineOption configOption(QStringList { QStringLiteral("c"), QStringLiteral("config") },
        QStringLiteral("Configuration file (INI)."), QStringLiteral("file"));
    parser.addOption(configOption);
    parser.addPositionalArgument(QStringLiteral("scores"),
        QStringLiteral("Instead of serving: scores list [category] or scores delete <category> "
                       "temps_nbcoups=0|1, on the configured database."),
        QStringLiteral("[scores list|delete ...]"));
    // Answers --help and unknown options itself by ending the process, so the code below sees only
    // a valid command line.
    parser.process(app);

    QString error;
    const auto config = cq::loadServerConfig(parser.value(configOption), &error);
    if (!config) {
        qCritical("cqroyale-server: %s", qPrintable(error));
        return 2;
    }
    const QStringList command = parser.positionalArguments();
    if (command.isEmpty())
        return serve(app, *config);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (command.front() != QLatin1String("scores")) {
        err << "cqroyale-server: unknown command " << command.front() << "\n";
        return 2;
    }
    // The word "scores" is dropped: "scores list 3" passes on "list 3".
    return cq::runScoresCommand(*config, command.mid(1), out, err);
}
