#pragma once

#include "game/codeoptions.h"
#include "game/solver.h"

#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

namespace cq
{

// What the stored game carries beyond the settings file's own section.
struct StoredGameExtras {
    bool assisted = false; // a hint was used
    // Those the code was drawn with; nothing when not known.
    std::optional<CodeOptions> options;
    bool operator==(const StoredGameExtras &) const = default;
};

// The computer's games: how hard it thinks, and whether the player gives the
// key pegs of its rows.
struct ComputerGameSettings {
    Strength strength = Strength::Medium;
    bool playerGivesKeys = false;
    bool operator==(const ComputerGameSettings &) const = default;
};

// The state of the game's additions, in a file of their own beside the settings
// file, whose sections and keys stay exactly as they always were. The stored
// game's extras are tied to its code, so a game stored by a program that knows
// nothing of them never inherits the marks of an older one.
class ExtraSettings
{
public:
    explicit ExtraSettings(const QString &path);
    ~ExtraSettings();

    bool pegMarks() const;
    void setPegMarks(bool on);

    ComputerGameSettings computerGame() const;
    void setComputerGame(const ComputerGameSettings &c);

    // Defaults unless written for the game whose code is these letters ("Combinaison").
    StoredGameExtras storedGame(const QString &code) const;
    void setStoredGame(const QString &code, const StoredGameExtras &extras);

    // The newest version of the game a signed update statement ever named
    // here, so that a server can never hand out an older one again; empty
    // when none was verified.
    QString newestVerifiedUpdate() const;
    void setNewestVerifiedUpdate(const QString &version);

    // Writes to the file now (QSettings also writes when destroyed); false when it cannot be written.
    bool sync();

private:
    std::optional<bool> booleen(const QString &cle) const;

    // None when the path names the game's own settings file.
    std::unique_ptr<QSettings> m_settings;
};

// "CQRoyale-extra.ini" in the folder of the settings file at that path.
QString cheminExtraSettings(const QString &cheminSettings);

} // namespace cq
