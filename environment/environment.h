#pragma once

#include "game/gamemodel.h"
#include "online/requests.h"
#include "settings/fichierssettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

class QIODevice;
class QObject;

namespace cq
{

class OperationsFichiers;
class ProgrammeLance;
class RandomSource;
class SoundOutput;
class Transfert;

// One screen: its whole area, its work area (the screen less the task bar),
// and how many device pixels make one of the window's pixels.
struct Ecran {
    QRect geometrie;
    QRect zoneTravail;
    double ratioPixels = 1.0;
};

// What a start finds on the settings file it would write.
enum class Reservation {
    Obtenue, // this game plays on it, alone
    AutreJeuAuPremierPlan, // another game plays on it, and came to the front when asked
    AutreJeuMuet, // another game holds it and did not answer
};

// Everything the window takes from outside: the program builds the real one,
// tests build their own so that the real window runs fast and deterministically.
class Environment
{
public:
    virtual ~Environment() = default;

    // The folder that holds the settings file (the executable's own).
    virtual QString dossierSettings() const = 0;
    // The user's configuration folder: the settings' place for an installed
    // game, or when the executable's folder cannot be written.
    virtual QString dossierConfiguration() const = 0;
    // The settings files of this run: chosen at the first ask, from the
    // folders and what they hold then, and kept until the run ends, so that
    // the file read, locked and written is the same all along. The choice is
    // told on the player's terminal when it is not the plain one.
    const FichiersSettings &fichiersSettings();
    // A line for the player's terminal (standard error), about what went wrong
    // outside the game: files that cannot be written, where the settings are.
    virtual void journal(const QString &ligne) = 0;

    // --- one game per settings file
    // Makes this game the one that plays on the settings file it writes, until
    // it gives it up or ends; when another already plays on it, that one is
    // asked to come to the front.
    virtual Reservation reserveSettings() = 0;
    // Gives the file up once the game has written it for the last time.
    virtual void libereSettings() = 0;
    // A later start asked this game to come to the front.
    void recoitAppels(std::function<void()> appel) { m_appel = std::move(appel); }
    virtual QDateTime maintenant() const = 0;
    virtual RandomSource &hasard() = 0;
    virtual SoundOutput &sons() = 0;
    // Every screen, the primary one first; never empty.
    virtual QList<Ecran> ecrans() const = 0;
    // The primary screen's work area: the desktop less the task bar.
    QRect zoneTravail() const;
    // The widest screen in device pixels: no board is ever shown wider.
    int largeurEcranMax() const;
    // The two upper-case letters of the user's language ("FR", "EN", ...).
    virtual QString langueSysteme() const = 0;
    // A date as the player's own short date format writes it.
    virtual QString dateCourte(const QDate &date) const = 0;
    // The score server's base address, without a trailing slash: requests
    // append "/cqroyale/..." to it.
    virtual QUrl adresseServeur() const = 0;
    // Hands an address to the system: a "mailto:" to the mail program, a web
    // page to the browser. A failure is the system's business: nothing is shown.
    virtual void ouvreUrl(const QUrl &adresse) = 0;
    // The player's local records (an SQLite file), in the user's data folder.
    virtual QString cheminRecords() const;
    // A wait during which painting, the clock and input go on.
    virtual void attend(int millisecondes) = 0;
    // Lets pending user-interface events run.
    virtual void traiteEvenements() = 0;

    // The running program's own file.
    virtual QString cheminExecutable() const = 0;
    // Starts a program with exactly these arguments and watches it (see
    // ProgrammeLance): stopped once limite has passed, unless let go before.
    virtual ProgrammeLance *lanceProgramme(const QString &chemin, const QStringList &arguments,
        std::chrono::milliseconds limite, QObject *parent)
        = 0;
    // The arguments this program was started with, its own name apart: a new
    // version of the game takes the same server.
    virtual QStringList argumentsDuJeu() const = 0;
    // Started by the update of an older game, which waits for this one's
    // report and may still put itself back.
    virtual bool apresMiseAJour() const = 0;
    // The deletions and renames of an update and of the clean-up at start-up.
    virtual OperationsFichiers &fichiers() = 0;
    // The user's locale: the separators of the numbers the download shows.
    virtual QLocale localeSysteme() const = 0;
    // The public key (32 bytes) that an update must be signed with; empty when
    // the build has none, and then no update is ever installed.
    virtual QByteArray clePubliqueMiseAJour() const = 0;
    // Starts the download of a file whose body streams into the device; the
    // transfer belongs to the parent.
    virtual Transfert *telecharge(const QUrl &adresse, QIODevice &destination, QObject *parent) = 0;

    // --- the score server's two channels
    // The reply channel: loads the address as a request of this kind. A new
    // load replaces one still pending, whose reply then never comes; the
    // completion comes later, on the user-interface thread, to the handler
    // given to recoitReponses, with the kind the load was started with.
    virtual void chargeReponse(TypeRequete type, const QUrl &adresse) = 0;
    // The send channel: starts the load at once, even beside one still
    // pending, and nobody reads what comes back.
    virtual void envoie(const QUrl &adresse) = 0;
    // The channels take up their connections from here on: a request made
    // before waits for this call, so that nothing competes with the home
    // page's first frame. A later start on the settings file is answered
    // from here on too.
    virtual void ouvreCanaux() = 0;

    // The reply's lines, or nullopt when no answer came (no network, a server
    // error, no reply in time).
    using FinReponse = std::function<void(TypeRequete type, const std::optional<QStringList> &lignes)>;
    void recoitReponses(FinReponse fin) { m_finReponse = std::move(fin); }

protected:
    // For a world that starts the game more than once (the tests' own): the
    // next ask chooses the settings files again, as a new run would.
    void redemarre() { m_fichiersSettings.reset(); }
    // For the reservation: hands a later start's call to the game.
    void appelle() const
    {
        if (const auto appel = m_appel)
            appel();
    }
    // For the channels: hands a completed load to the game.
    void termineReponse(TypeRequete type, const std::optional<QStringList> &lignes) const
    {
        // A copy: the game may give another handler, or none, while it reads.
        if (const FinReponse fin = m_finReponse)
            fin(type, lignes);
    }

private:
    FinReponse m_finReponse;
    std::function<void()> m_appel;
    std::optional<FichiersSettings> m_fichiersSettings;
};

} // namespace cq
