#pragma once

#include "assets/soundoutput.h"
#include "environment/environment.h"
#include "game/randomsource.h"
#include "online/networkchannels.h"
#include "online/programmelance.h"
#include "online/replies.h"
#include "online/transfert.h"
#include "tests/online/fichiersscriptes.h"
#include "tests/online/printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace cq::test
{

// A random source that plays back a script of values, then counts up (a
// constant would make a code without repeats draw forever).
class ScriptedRandom : public RandomSource
{
public:
    void reseed() override { ++reseeds; }
    int random(int n) override
    {
        if (n <= 0)
            return 0;
        if (values.empty())
            return suivant++ % n;
        const int v = values.front();
        values.pop_front();
        return v % n;
    }
    std::deque<int> values;
    int reseeds = 0;
    int suivant = 0;
};

struct SonJoue {
    QString nom;
    qint64 ms; // on the test clock
};

class SoundRecorder : public SoundOutput
{
public:
    explicit SoundRecorder(const std::function<qint64()> &horloge)
        : m_horloge(horloge)
    {
    }
    void JoueSon(const QString &nom) override { joues.push_back({ nom, m_horloge() }); }
    QStringList noms() const
    {
        QStringList l;
        for (const auto &s : joues)
            l << s.nom;
        return l;
    }
    std::vector<SonJoue> joues;

private:
    std::function<qint64()> m_horloge;
};

// The test world: a clock that moves only when told (or when the game waits),
// a scripted random source, recorded sounds and a fresh settings folder.
class TestEnvironment : public Environment
{
public:
    TestEnvironment()
        : sons_(([this] { return horloge.toMSecsSinceEpoch() - debut.toMSecsSinceEpoch(); }))
    {
    }

    QString dossierSettings() const override { return dossier.path(); }
    QString dossierConfiguration() const override { return dossier.filePath(QStringLiteral("config")); }
    void journal(const QString &ligne) override { lignesJournal.push_back(ligne); }
    // No lock and no socket: the tests open many windows on one folder, one
    // after the other. The reservation's own tests use the real thing.
    Reservation reserveSettings() override
    {
        ++reservations;
        settingsReserves = reservation == Reservation::Obtenue;
        return reservation;
    }
    void libereSettings() override { settingsReserves = false; }
    // Another start of the game knocks.
    void secondDemarrage() { appelle(); }
    // The next window is a new start of the program: it chooses its settings
    // files again, and holds the one it writes, as the program does before
    // making its window.
    void redemarre()
    {
        Environment::redemarre();
        settingsReserves = true;
    }
    QDateTime maintenant() const override { return horloge; }
    RandomSource &hasard() override { return random; }
    SoundOutput &sons() override { return sons_; }
    QList<Ecran> ecrans() const override { return { { workArea, workArea, 1.0 } }; }
    QString langueSysteme() const override { return langue; }
    QString dateCourte(const QDate &date) const override { return date.toString(formatDate); }
    QUrl adresseServeur() const override { return serveur; }
    void ouvreUrl(const QUrl &adresse) override { urlsOuvertes.push_back(adresse); }
    QString cheminRecords() const override { return dossier.filePath(QStringLiteral("records.sqlite")); }
    void attend(int ms) override
    {
        horloge = horloge.addMSecs(ms);
        if (pendantAttente)
            pendantAttente();
    }
    void traiteEvenements() override
    {
        if (pendantTraitement)
            pendantTraitement();
    }
    // The scripted server: every request is recorded, and the reply channel's
    // load waits for repond() or sansReponse(). With reseau set, the loads
    // also go out to a real server.
    void chargeReponse(TypeRequete type, const QUrl &adresse) override
    {
        requetes.push_back({ type, adresse });
        enAttente = type;
        if (reseau)
            reseau->chargeReponse(type, adresse);
    }
    void envoie(const QUrl &adresse) override
    {
        requetes.push_back({ TypeRequete::Aucune, adresse });
        if (reseau)
            reseau->envoie(adresse);
    }
    void ouvreCanaux() override { ++canauxOuverts; }
    // The pending load completes with this page, or with no answer.
    void repond(const QByteArray &page) { termine(LignesReponse(page)); }
    void sansReponse() { termine(std::nullopt); }
    // Real channels to a real server, in place of the script.
    void brancheReseau()
    {
        reseau = std::make_unique<NetworkChannels>(
            [this](TypeRequete type, const std::optional<QStringList> &lignes) {
                termineReponse(type, lignes);
            });
        reseau->ouvre();
    }
    QString cheminExecutable() const override { return dossier.filePath(QStringLiteral("CQRoyale")); }
    // Real programs, each recorded with the time limit it was given, which a
    // test may shorten.
    ProgrammeLance *lanceProgramme(const QString &chemin, const QStringList &arguments,
        std::chrono::milliseconds limite, QObject *parent) override
    {
        settingsReservesAuDemarrage.push_back(settingsReserves);
        programmesLances.push_back({ chemin, arguments, limite });
        return new ProgrammeSysteme(chemin, arguments, limiteProgrammes.value_or(limite), parent);
    }
    QStringList argumentsDuJeu() const override { return argumentsJeu; }
    bool apresMiseAJour() const override { return demarreParMiseAJour; }
    OperationsFichiers &fichiers() override { return disque; }
    QLocale localeSysteme() const override { return locale; }
    QByteArray clePubliqueMiseAJour() const override { return clePublique; }
    // Real downloads, from the test's own server.
    Transfert *telecharge(const QUrl &adresse, QIODevice &destination, QObject *parent) override
    {
        telechargements.push_back(adresse);
        return new Transfert(adresse, destination, parent, silenceTelechargement);
    }

    void avance(int secondes) { horloge = horloge.addSecs(secondes); }
    QString cheminIni() const { return dossier.filePath(QStringLiteral("Colorquest.ini")); }
    // The copy kept in the user's configuration folder.
    QString cheminIniUtilisateur() const
    {
        return QDir(dossierConfiguration()).filePath(QStringLiteral("Colorquest.ini"));
    }

    QTemporaryDir dossier;
    QDateTime debut = QDateTime(QDate(2026, 3, 14), QTime(9, 0, 0));
    QDateTime horloge = debut;
    ScriptedRandom random;
    SoundRecorder sons_;
    QRect workArea = QRect(0, 0, 1280, 1024);
    QString langue = QStringLiteral("EN");
    QString formatDate = QStringLiteral("dd/MM/yyyy");
    std::function<void()> pendantAttente;
    // Runs where the game lets pending events run.
    std::function<void()> pendantTraitement;
    QUrl serveur = QUrl(QStringLiteral("http://127.0.0.1:1"));
    // What the game handed to the system's mail program or browser.
    std::vector<QUrl> urlsOuvertes;
    // Every request on the two channels, in order; the send channel's have no kind.
    struct Requete {
        TypeRequete type;
        QUrl adresse;
    };
    std::vector<Requete> requetes;
    std::optional<TypeRequete> enAttente;
    int canauxOuverts = 0;
    std::unique_ptr<NetworkChannels> reseau;
    // The files the game downloaded, and the programs it started.
    std::vector<QUrl> telechargements;
    // A download stalls after this long without a byte.
    std::chrono::milliseconds silenceTelechargement { 1500 };
    struct ProgrammeTest {
        QString chemin;
        QStringList arguments;
        std::chrono::milliseconds limite;
    };
    std::vector<ProgrammeTest> programmesLances;
    std::optional<std::chrono::milliseconds> limiteProgrammes;
    QStringList argumentsJeu;
    bool demarreParMiseAJour = false;
    // Whether this game still held its settings file as each program started.
    std::vector<bool> settingsReservesAuDemarrage;
    // What the game told the player's terminal.
    std::vector<QString> lignesJournal;
    Reservation reservation = Reservation::Obtenue;
    int reservations = 0;
    // Whether the game holds its settings file.
    bool settingsReserves = true;
    FichiersScriptes disque;
    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
    // None: as a build given no key.
    QByteArray clePublique;

private:
    void termine(const std::optional<QStringList> &lignes)
    {
        if (const auto type = std::exchange(enAttente, std::nullopt))
            termineReponse(*type, lignes);
    }
};

} // namespace cq::test
