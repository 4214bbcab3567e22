#pragma once

#include <QDateTime>
#include <QRect>
#include <QString>
#include <QUrl>

namespace cq
{

class RandomSource;
class SoundOutput;

// Everything the window takes from outside: the program builds the real one,
// tests build their own so that the real window runs fast and deterministically.
class Environment
{
public:
    virtual ~Environment() = default;

    // The folder that holds the settings file (the executable's own).
    virtual QString dossierSettings() const = 0;
    virtual QDateTime maintenant() const = 0;
    virtual RandomSource &hasard() = 0;
    virtual SoundOutput &sons() = 0;
    // The screen's work area: the desktop less the task bar.
    virtual QRect zoneTravail() const = 0;
    // The two upper-case letters of the user's language ("FR", "EN", ...).
    virtual QString langueSysteme() const = 0;
    // The score server's base address, without a trailing slash: requests
    // append "/cqroyale/..." to it.
    virtual QUrl adresseServeur() const = 0;
    // A wait during which painting, the clock and input go on.
    virtual void attend(int millisecondes) = 0;
    // Lets pending user-interface events run.
    virtual void traiteEvenements() = 0;
};

// Days since the epoch in local time: the date-time form the game stores and
// subtracts; only differences and their time of day matter.
double enJours(const QDateTime &moment);

} // namespace cq
