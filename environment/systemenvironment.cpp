/*
 * Serves the game's Environment interface from Qt, the operating system and a few helper objects
 * owned for the whole run. Control starts at reserveSettings, which takes the lock of the settings
 * file; ouvreCanaux then answers later starts and opens the network channels. That order matters,
 * because the socket's name is only known once the lock is held. Replies and calls from later
 * starts come back through two callbacks to the handlers the game has registered. The hold ends
 * with libereSettings, or at the latest when this object is destroyed.
 */
#include "environment/systemenvironment.h"

#include "assets/soundoutput.h"
#include "environment/instanceunique.h"
#include "game/buildconfig.h"
#include "game/commandline.h"
#include "game/operationsfichiers.h"
#include "game/randomsource.h"
#include "online/networkchannels.h"
#include "online/programmelance.h"
#include "online/signaturemiseajour.h"
#include "online/transfert.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>

namespace cq
{

namespace
{

    // How long a second start waits for the game on its settings file to
    // answer: a game just started answers once its window is up.
    constexpr std::chrono::seconds kPatienceAutreJeu(5);

} // namespace

// Both callbacks look up the base class's handlers when they run, not now, so the game may
// register them after construction; until then a reply or a call is dropped. They capture this, so
// the object has to stay at one address.
SystemEnvironment::SystemEnvironment(const QUrl &serveur, bool apresMiseAJour)
    : m_hasard(std::make_unique<ClockRandomSource>())
    , m_sons(std::make_unique<EmbeddedSoundOutput>())
    , m_fichiers(std::make_unique<FichiersSysteme>())
    , m_serveur(serveur)
    , m_apresMiseAJour(apresMiseAJour)
    , m_canaux(std::make_unique<NetworkChannels>(
          [this](
              TypeRequete type, const std::optional<QStringList> &lignes) { termineReponse(type, lignes); }))
    , m_instance(std::make_unique<InstanceUnique>([this] { appelle(); }))
{
}

// The body runs before any member is destroyed, so unless libereSettings came first, the settings
// lock stays held during this wait.
SystemEnvironment::~SystemEnvironment()
{
    // A result filed just before the window closed is still on its way.
    m_canaux->termineEnvois(std::chrono::seconds(3));
}

QString SystemEnvironment::dossierSettings() const
{
    return QCoreApplication::applicationDirPath();
}

QString SystemEnvironment::dossierConfiguration() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

void SystemEnvironment::journal(const QString &ligne)
{
    std::fprintf(stderr, "cqroyale: %s\n", qPrintable(ligne));
    std::fflush(stderr);
}

// Four outcomes of the lock become three: having no lock counts as Obtenue, and the reason goes to
// the terminal. Blocks the calling thread, without running events, for about five seconds at
// worst.
Reservation SystemEnvironment::reserveSettings()
{
    const QString chemin = QDir::toNativeSeparators(fichiersSettings().ecrit);
    switch (m_instance->reserve(fichiersSettings().ecrit, kPatienceAutreJeu)) {
    case InstanceUnique::Resultat::Obtenue:
        break;
    case InstanceUnique::Resultat::AutreJeuAuPremierPlan:
        journal(QStringLiteral("the game already runs on %1: its window comes to the front").arg(chemin));
        return Reservation::AutreJeuAuPremierPlan;
    case InstanceUnique::Resultat::AutreJeuMuet:
        journal(m_instance->raison());
        return Reservation::AutreJeuMuet;
    case InstanceUnique::Resultat::SansVerrou:
        // A game that cannot lock its file still plays: its save is whole anyway.
        journal(m_instance->raison());
        break;
    }
    return Reservation::Obtenue;
}

// Also closes the local socket. From here another start can take the file, so the last write must
// be over. A second call finds nothing held and does nothing.
void SystemEnvironment::libereSettings()
{
    m_instance->libere();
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

// Handlers run inside this call, so the caller's state may have changed when it returns. A wait of
// 0 returns without running any event.
void SystemEnvironment::attend(int millisecondes)
{
    QDeadlineTimer fin(millisecondes);
    while (!fin.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(std::max<qint64>(1, fin.remainingTime())));
        // processEvents returns as soon as nothing is pending; without this pause the loop would
        // keep a processor busy until the deadline.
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

// Without a held lock ecouteDemarrages returns true at once, so a game playing unlocked logs no
// second message here.
void SystemEnvironment::ouvreCanaux()
{
    // Playing all the same when no later start can find the game.
    if (!m_instance->ecouteDemarrages())
        journal(m_instance->raison());
    m_canaux->ouvre();
}

QString SystemEnvironment::cheminExecutable() const
{
    return QCoreApplication::applicationFilePath();
}

ProgrammeLance *SystemEnvironment::lanceProgramme(
    const QString &chemin, const QStringList &arguments, std::chrono::milliseconds limite, QObject *parent)
{
    return new ProgrammeSysteme(chemin, arguments, limite, parent);
}

QStringList SystemEnvironment::argumentsDuJeu() const
{
    // The command line as Qt left it, its own options taken out.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    // The option describes this start only; passed on, it would make the next program believe an
    // update had just launched it.
    arguments.removeAll(QString::fromLatin1(kOptionApresMiseAJour));
    return arguments;
}

bool SystemEnvironment::apresMiseAJour() const
{
    return m_apresMiseAJour;
}

OperationsFichiers &SystemEnvironment::fichiers()
{
    return *m_fichiers;
}

QLocale SystemEnvironment::localeSysteme() const
{
    return QLocale::system();
}

QByteArray SystemEnvironment::clePubliqueMiseAJour() const
{
    // A key that cannot be read becomes an empty one, which callers take as no key at all.
    return litClePublique(QByteArray(kClePubliqueMiseAJour)).value_or(QByteArray());
}

Transfert *SystemEnvironment::telecharge(const QUrl &adresse, QIODevice &destination, QObject *parent)
{
    return new Transfert(adresse, destination, parent);
}

} // namespace cq
