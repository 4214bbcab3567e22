#pragma once

#include "online/fichiersmiseajour.h"

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace cq::test
{

// The real file operations, except those a test makes fail: as the
// super-user, permissions would stop none of them.
class FichiersScriptes : public FichiersSysteme
{
public:
    bool supprime(const QString &chemin) override
    {
        return !suppressionsRefusees.count(nom(chemin)) && FichiersSysteme::supprime(chemin);
    }
    bool renomme(const QString &ancien, const QString &nouveau) override
    {
        renommages.push_back({ nom(ancien), nom(nouveau) });
        return !renommagesRefuses.count(nom(ancien)) && FichiersSysteme::renomme(ancien, nouveau);
    }
    bool dossierInscriptible(const QString &dossier) const override
    {
        return inscriptible && FichiersSysteme::dossierInscriptible(dossier);
    }
    bool aLuiSeul(const QString &chemin) const override
    {
        return !aAutrui.count(nom(chemin)) && FichiersSysteme::aLuiSeul(chemin);
    }
    bool ecritEntier(const QString &chemin, const QByteArray &contenu, QString &raison) override
    {
        if (ecrituresRefusees.count(nom(chemin))) {
            raison = QStringLiteral("No space left on device");
            return false;
        }
        return FichiersSysteme::ecritEntier(chemin, contenu, raison);
    }
    std::unique_ptr<QFile> creeExclusif(const QString &chemin) override
    {
        if (avantCreation)
            avantCreation(chemin);
        return FichiersSysteme::creeExclusif(chemin);
    }
    static QString nom(const QString &chemin) { return chemin.section(QLatin1Char('/'), -1); }

    // File names (without folder) whose deletion fails, and those whose
    // rename fails.
    std::set<QString> suppressionsRefusees, renommagesRefuses;
    // File names whose whole write fails, as on a full disk.
    std::set<QString> ecrituresRefusees;
    bool inscriptible = true;
    // Names of files or folders that seem to belong to another user.
    std::set<QString> aAutrui;
    // Runs just before a file is made: another program gets there first.
    std::function<void(const QString &chemin)> avantCreation;
    // Every rename tried, from name to name.
    std::vector<std::pair<QString, QString>> renommages;
};

} // namespace cq::test
