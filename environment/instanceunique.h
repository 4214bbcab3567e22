#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace cq
{

class EcouteLocale;

// One game per settings file. The first start on a file holds a lock file
// beside it and, once its window is up, listens on a local socket named after
// it; a later start finds the lock held, asks the running game through the
// socket to come to the front, and leaves. The hold is the system's, and ends
// with the game's process: a lock file left by a game that crashed holds
// nothing, and the next start takes it.
class InstanceUnique : public QObject
{
public:
    enum class Resultat {
        Obtenue, // this game now holds the file
        AutreJeuAuPremierPlan, // another game holds it and answered
        AutreJeuMuet, // another game holds it and did not answer in time
        SansVerrou, // no lock can be made there: nothing holds the file
    };

    // appel: a later start asked this game to come to the front.
    explicit InstanceUnique(std::function<void()> appel);
    ~InstanceUnique() override;

    // Tries the lock, and asks the game holding it, until one of them answers
    // or the patience runs out: a game just started takes a moment before it
    // answers, and one closing lets the lock go.
    Resultat reserve(const QString &cheminSettings, std::chrono::milliseconds patience);
    // Holding the file, answers the later starts from now on. Until then a
    // later start waits, within its patience: the game calls it once its
    // first frame is on the screen, which the socket need not hold back.
    // False when the socket cannot be made, raison() saying why; without the
    // file held, it does nothing.
    bool ecouteDemarrages();
    // Lets the lock and the socket go, for the next start.
    void libere();
    // Why the last reservation ended without the lock, for the terminal.
    QString raison() const { return m_raison; }

private:
    std::function<void()> m_appel;
    // The lock file, open and held, while the file is ours.
    int m_verrou = -1;
    QString m_cheminVerrou;
    QString m_nom; // the local socket's, while the file is held
    std::unique_ptr<EcouteLocale> m_ecoute;
    QString m_raison;
};

// The lock file of the settings file at that path, and the local socket's name,
// the same for every start of the same user on the same file.
QString cheminVerrou(const QString &cheminSettings);
QString nomServeurLocal(const QString &cheminSettings);

} // namespace cq
