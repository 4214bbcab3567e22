/*
 * Answers the program's questions about its surroundings from the real system: clock, screens,
 * locale, folders, event loop, other programs and network. Many calls go straight to Qt and keep
 * nothing. The random source, sounds, file operations and network channels are objects made by the
 * constructor, kept for the whole run and used through this class. Requests leave through the
 * channels, and their answers come back through the callback given to them, which ends in
 * termineReponse.
 */
#include "game/systemenvironment.h"

#include "assets/soundoutput.h"
#include "game/buildconfig.h"
#include "game/randomsource.h"
#include "online/fichiersmiseajour.h"
#include "online/networkchannels.h"
#include "online/signaturemiseajour.h"
#include "online/transfert.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>

namespace cq
{

// The channels hold a callback on this object, so they must not outlive it; owning them through
// m_canaux sees to that.
SystemEnvironment::SystemEnvironment(const QUrl &serveur)
    : m_hasard(std::make_unique<ClockRandomSource>())
    , m_sons(std::make_unique<EmbeddedSoundOutput>())
    , m_fichiers(std::make_unique<FichiersSysteme>())
    , m_serveur(serveur)
    , m_canaux(std::make_unique<NetworkChannels>(
          [this](
              TypeRequete type, const std::optional<QStringList> &lignes) { termineReponse(type, lignes); }))
{
}

SystemEnvironment::~SystemEnvironment()
{
    // A result filed just before the window closed is still on its way.
    m_canaux->termineEnvois(std::chrono::seconds(3));
}

QString SystemEnvironment::dossierSettings() const
{
    return QCoreApplication::applicationDirPath();
}

// Qt builds this path from the organisation and application names, so both must be set before the
// first call. It does not create the folder.
QString SystemEnvironment::dossierConfiguration() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

// The text is passed as an argument, not as the format, so a percent sign in it is printed as it
// stands.
void SystemEnvironment::journal(const QString &ligne)
{
    std::fprintf(stderr, "cqroyale: %s\n", qPrintable(ligne));
    std::fflush(stderr);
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

// Sizes are in Qt's device-independent pixels: a panel 1920 pixels wide at ratio 1.5 is listed as
// 1280 wide. The list has at least one entry.
QList<Ecran> SystemEnvironment::ecrans() const
{
    QList<Ecran> ecrans;
    for (const QScreen *screen : QGuiApplication::screens())
        ecrans.append({ screen->geometry(), screen->availableGeometry(), screen->devicePixelRatio() });
    // A process without a display still gets a screen to lay the window out on.
    if (ecrans.isEmpty())
        ecrans.append({ QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768), 1.0 });
    return ecrans;
}

QString SystemEnvironment::langueSysteme() const
{
    // "fr_CA" -> "FR": the two letters of the language, whatever the country.
    return QLocale::system().name().left(2).toUpper();
}

QString SystemEnvironment::dateCourte(const QDate &date) const
{
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

void SystemEnvironment::ouvreUrl(const QUrl &adresse)
{
    QDesktopServices::openUrl(adresse);
}

QUrl SystemEnvironment::adresseServeur() const
{
    return m_serveur;
}

// Waits while the event loop goes on, so slots and timers can run, and call back into the caller,
// before this returns. With 0 it returns at once without handling an event; -1 makes a deadline
// that does not expire.
void SystemEnvironment::attend(int millisecondes)
{
    QDeadlineTimer fin(millisecondes);
    while (!fin.hasExpired()) {
        // The time left can fall to 0 between the test above and this call, hence the minimum of
        // 1.
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(std::max<qint64>(1, fin.remainingTime())));
        // processEvents returns at once when nothing is pending; without this pause the loop would
        // keep a processor busy.
        QThread::msleep(1);
    }
}

void SystemEnvironment::traiteEvenements()
{
    QCoreApplication::processEvents();
}

void SystemEnvironment::chargeReponse(TypeRequete type, const QUrl &adresse)
{
    m_canaux->chargeReponse(type, adresse);
}

void SystemEnvironment::envoie(const QUrl &adresse)
{
    m_canaux->envoie(adresse);
}

void SystemEnvironment::ouvreCanaux()
{
    m_canaux->ouvre();
}

QString SystemEnvironment::cheminExecutable() const
{
    return QCoreApplication::applicationFilePath();
}

// True means the program was started, not that it went on well. It runs in its own folder and
// outlives this process; mid(1) drops this program's own name from the arguments.
bool SystemEnvironment::demarreProgramme(const QString &chemin)
{
    // The same server as this run's, when it was given one.
    return QProcess::startDetached(
        chemin, QCoreApplication::arguments().mid(1), QFileInfo(chemin).absolutePath());
}

OperationsFichiers &SystemEnvironment::fichiers()
{
    return *m_fichiers;
}

QLocale SystemEnvironment::localeSysteme() const
{
    return QLocale::system();
}

// A built-in key that cannot be read comes back as an empty array rather than an error.
QByteArray SystemEnvironment::clePubliqueMiseAJour() const
{
    return litClePublique(QByteArray(kClePubliqueMiseAJour)).value_or(QByteArray());
}

// Nothing here keeps the pointer: the transfer's life is a matter for the caller and parent.
Transfert *SystemEnvironment::telecharge(const QUrl &adresse, QIODevice &destination, QObject *parent)
{
    return new Transfert(adresse, destination, parent);
}

} // namespace cq
