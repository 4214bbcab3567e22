#include "game/systemenvironment.h"

#include "assets/soundoutput.h"
#include "game/randomsource.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QThread>

namespace cq
{

double enJours(const QDateTime &moment)
{
    constexpr double kMsParJour = 86'400'000.0;
    return double(moment.toMSecsSinceEpoch() + qint64(moment.offsetFromUtc()) * 1000) / kMsParJour;
}

SystemEnvironment::SystemEnvironment(const QUrl &serveur)
    : m_hasard(std::make_unique<ClockRandomSource>())
    , m_sons(std::make_unique<EmbeddedSoundOutput>())
    , m_serveur(serveur)
{
}

SystemEnvironment::~SystemEnvironment() = default;

QString SystemEnvironment::dossierSettings() const
{
    return QCoreApplication::applicationDirPath();
}

QDateTime SystemEnvironment::maintenant() const
{
    return QDateTime::currentDateTime();
}

RandomSource &SystemEnvironment::hasard()
{
    return *m_hasard;
}

SoundOutput &SystemEnvironment::sons()
{
    return *m_sons;
}

QRect SystemEnvironment::zoneTravail() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QString SystemEnvironment::langueSysteme() const
{
    // "fr_CA" -> "FR": the two letters of the language, whatever the country.
    return QLocale::system().name().left(2).toUpper();
}

QUrl SystemEnvironment::adresseServeur() const
{
    return m_serveur;
}

void SystemEnvironment::attend(int millisecondes)
{
    QDeadlineTimer fin(millisecondes);
    while (!fin.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(std::max<qint64>(1, fin.remainingTime())));
        QThread::msleep(1);
    }
}

void SystemEnvironment::traiteEvenements()
{
    QCoreApplication::processEvents();
}

} // namespace cq
