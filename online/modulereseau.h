#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>

namespace cq
{

// What the network library carried inside the executable gives the game (see
// online/reseau/modulereseau.cpp): HTTP loads and the local sockets of the
// one-game-per-file check. Qt Network, with the libraries it brings, is
// loaded with the first of them, never before the first frame. The game and
// the library share nothing but these classes' tables and Qt Core's types.
// The version changes with these classes.
inline constexpr int kVersionModuleReseau = 1;

// One GET in flight. Deleting it ends the load without a word: no callback
// comes after.
class ChargementHttp
{
public:
    virtual ~ChargementHttp() = default;
    virtual qint64 disponible() const = 0;
    virtual QByteArray lit(qint64 max) = 0;
    virtual qint64 saute(qint64 max) = 0;
    // Ends the load: the end callback follows, the load failed.
    virtual void abandonne() = 0;
    virtual bool enCours() const = 0;
    // Known once the answer's head came: the size it announces (-1 without)
    // and its HTTP status (0 before).
    virtual qint64 tailleAnnoncee() const = 0;
    virtual int statut() const = 0;
    // Ended without the whole answer: the network, the server or an abandon.
    virtual bool echoue() const = 0;
};

struct DemandeHttp {
    QUrl adresse;
    // What the network side may read ahead of the game; 0 without bound.
    qint64 tamponLecture = 0;
    // A load quiet for this long fails; zero: no bound.
    std::chrono::milliseconds silenceMax { 0 };
    // The whole load, however it trickles, fails past this; zero: no bound.
    std::chrono::milliseconds dureeMax { 0 };
};

// Each client has connections of its own: nothing of another client's loads
// reaches its loads.
class ClientHttp
{
public:
    virtual ~ClientHttp() = default;
    // Starts the GET at once, always from the network: no cache answers it.
    // lisible: bytes came; fin: the load ended, once.
    virtual std::unique_ptr<ChargementHttp> charge(
        const DemandeHttp &demande, std::function<void()> lisible, std::function<void()> fin)
        = 0;
};

// A local socket listening for one-line asks; deleting it stops listening.
class EcouteLocale
{
public:
    virtual ~EcouteLocale() = default;
};

struct ModuleReseau {
    int version;
    ClientHttp *(*creeClient)();
    // Asks the game listening on that socket name: sends the line, and
    // returns what came back up to its first new line, or what came before
    // the connection closed or the patience ran out. Each step (connecting,
    // sending) takes at most etapeMs of it.
    QByteArray (*demande)(const QString &nom, const QByteArray &ligne, qint64 etapeMs, qint64 patienceMs);
    // Listens on that socket name, reachable by this user only, taking it
    // over from a game that crashed. Each ask's line, read up to longueurMax
    // bytes or its new line, gets repond's answer, and the connection then
    // closes. nullptr when it cannot listen, erreur saying why.
    EcouteLocale *(*ecoute)(const QString &nom, qsizetype longueurMax,
        std::function<QByteArray(const QByteArray &ligne)> repond, QString &erreur);
};

// The network library, loaded at the first call from the bytes the
// executable carries; nullptr when it cannot be loaded (the game then plays
// offline, and says why once on the terminal).
const ModuleReseau *moduleReseau();

} // namespace cq
