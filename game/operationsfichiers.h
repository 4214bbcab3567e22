#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

namespace cq
{

// Writes the text to a temporary file beside the path, which takes the path's
// place only once whole: a full disk, a refused write or a kill mid-way
// leaves the previous file as it was. On failure the system's reason goes
// into raison, when given.
bool remplaceFichier(const QString &path, const QByteArray &contenu, QString *raison = nullptr);

// The file operations of an update, of the clean-up at start-up and of the
// settings file written at close. Tests put their own in to make any of them
// fail: for the super-user, permissions stop nothing.
class OperationsFichiers
{
public:
    virtual ~OperationsFichiers() = default;
    virtual bool existe(const QString &chemin) const = 0;
    // True when no file is left under that name.
    virtual bool supprime(const QString &chemin) = 0;
    // Refused when a file already has the new name.
    virtual bool renomme(const QString &ancien, const QString &nouveau) = 0;
    // A new file, readable and writable by this program's user alone, open
    // for writing. It is made only where nothing has the name, not even a
    // link, so that nothing planted there is ever written through. None when
    // it cannot be made.
    virtual std::unique_ptr<QFile> creeExclusif(const QString &chemin) = 0;
    // Whether files can be made in the folder: a real file tells, not the
    // permission bits.
    virtual bool dossierInscriptible(const QString &dossier) const = 0;
    // Whether the file or folder belongs to this program's user and neither
    // its group nor others may write to it: no one else could change the game
    // under an update.
    virtual bool aLuiSeul(const QString &chemin) const = 0;
    // The file holds exactly this text afterwards, or, when that fails, the
    // text it held before: never a part of either. On failure raison holds
    // the system's reason.
    virtual bool ecritEntier(const QString &chemin, const QByteArray &contenu, QString &raison) = 0;
};

class FichiersSysteme : public OperationsFichiers
{
public:
    bool existe(const QString &chemin) const override;
    bool supprime(const QString &chemin) override;
    bool renomme(const QString &ancien, const QString &nouveau) override;
    std::unique_ptr<QFile> creeExclusif(const QString &chemin) override;
    bool dossierInscriptible(const QString &dossier) const override;
    bool aLuiSeul(const QString &chemin) const override;
    bool ecritEntier(const QString &chemin, const QByteArray &contenu, QString &raison) override;
};

} // namespace cq
