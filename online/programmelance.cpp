/*
 * Runs a child program through QProcess and turns its output into lines and its end into a single
 * notice. Output, exit, failed start and time limit all arrive as signals, so an event loop must
 * be running. m_fini is the shared latch: whichever ending comes first sets it, and later ones are
 * dropped.
 */
#include "online/programmelance.h"

#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <algorithm>
#include <utility>

namespace cq
{

ProgrammeSysteme::ProgrammeSysteme(
    const QString &chemin, const QStringList &arguments, std::chrono::milliseconds limite, QObject *parent)
    : ProgrammeLance(parent)
    , m_process(new QProcess(this))
{
    m_process->setProgram(chemin);
    m_process->setArguments(arguments);
    m_process->setWorkingDirectory(QFileInfo(chemin).absolutePath());
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &ProgrammeSysteme::lit);
    // The last output is read before the end is reported, so its lines come ahead of fini().
    connect(m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus etat) {
        lit();
        termine(etat == QProcess::NormalExit ? code : -1);
    });
    // Other errors are left alone here: a crash also raises finished, but a program that never
    // started does not.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError erreur) {
        if (erreur == QProcess::FailedToStart)
            termine(-1);
    });
    m_limite.setSingleShot(true);
    connect(&m_limite, &QTimer::timeout, this, [this] {
        // fini() is emitted directly because arrete() has set m_fini, which would make termine()
        // return without a word.
        arrete();
        emit fini(-1);
    });
    m_limite.start(limite);
    m_process->start();
}

ProgrammeSysteme::~ProgrammeSysteme()
{
    arrete();
}

void ProgrammeSysteme::arrete()
{
    m_fini = true;
    m_limite.stop();
    if (!m_process)
        return;
    // Disconnected before the kill, or the finished signal raised during the wait would come back
    // into this object.
    m_process->disconnect(this);
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

void ProgrammeSysteme::laisse()
{
    m_fini = true;
    m_limite.stop();
    if (!m_process)
        return;
    m_process->disconnect(this);
    // Destroying the process object would kill the program: it is kept
    // until this one ends, and the program outlives it. It no longer writes
    // on the pipe once it has reported.
    static auto *const laisses = new QList<QProcess *>;
    // Without this the parent's destructor would delete the process object, and the program with
    // it.
    m_process->setParent(nullptr);
    laisses->append(std::exchange(m_process, nullptr));
}

void ProgrammeSysteme::lit()
{
    while (m_process && m_process->bytesAvailable() > 0) {
        const QByteArray morceau = m_process->readAll();
        // With 65000 bytes already counted, a chunk of 1000 keeps 536 and the count goes to 66000;
        // later chunks keep nothing but are still drained, so the child does not block on a full
        // pipe.
        const QByteArray lu = morceau.left(std::max<qint64>(0, kSortieLue - m_lus));
        m_lus += morceau.size();
        for (const char c : lu) {
            if (c != '\n') {
                if (m_ligne.size() < kLigneMax)
                    m_ligne += c;
                continue;
            }
            emit ligne(std::exchange(m_ligne, QByteArray()));
            // A receiver may have stopped or let go of the program.
            if (m_fini)
                return;
        }
    }
}

void ProgrammeSysteme::termine(int code)
{
    if (m_fini)
        return;
    m_fini = true;
    m_limite.stop();
    emit fini(code);
}

} // namespace cq
