/*
 * Declares the Environment used when the game runs on a real system, as opposed to one that could
 * stand in behind the same interface. It owns its services through unique_ptr and lends some out
 * by reference, so what hasard(), sons() and fichiers() return lasts no longer than the
 * environment itself.
 */
#pragma once

#include "environment/environment.h"

#include <memory>

namespace cq
{

// Declared only: the headers of both classes are needed just where the constructor and destructor
// are defined.
class InstanceUnique;
class NetworkChannels;

class SystemEnvironment : public Environment
{
public:
    // serveur: the score server's base address, from the command line;
    // apresMiseAJour: started by an older game's update.
    explicit SystemEnvironment(const QUrl &serveur, bool apresMiseAJour = false);
    // Defined in the .cpp, where the types held by unique_ptr are complete; a destructor defaulted
    // here would not compile.
    ~SystemEnvironment() override;

    QString dossierSettings() const override;
    QString dossierConfiguration() const override;
    void journal(const QString &ligne) override;
    Reservation reserveSettings() override;
    void libereSettings() override;
    QDateTime maintenant() const override;
    RandomSource &hasard() override;
    SoundOutput &sons() override;
    QList<Ecran> ecrans() const override;
    QString langueSysteme() const override;
    QString dateCourte(const QDate &date) const override;
    QUrl adresseServeur() const override;
    void ouvreUrl(const QUrl &adresse) override;
    void attend(int millisecondes) override;
    void traiteEvenements() override;
    void chargeReponse(TypeRequete type, const QUrl &adresse) override;
    void envoie(const QUrl &adresse) override;
    void ouvreCanaux() override;
    QString cheminExecutable() const override;
    ProgrammeLance *lanceProgramme(const QString &chemin, const QStringList &arguments,
        std::chrono::milliseconds limite, QObject *parent) override;
    QStringList argumentsDuJeu() const override;
    bool apresMiseAJour() const override;
    OperationsFichiers &fichiers() override;
    QLocale localeSysteme() const override;
    QByteArray clePubliqueMiseAJour() const override;
    Transfert *telecharge(const QUrl &adresse, QIODevice &destination, QObject *parent) override;

private:
    std::unique_ptr<RandomSource> m_hasard;
    std::unique_ptr<SoundOutput> m_sons;
    std::unique_ptr<OperationsFichiers> m_fichiers;
    QUrl m_serveur;
    bool m_apresMiseAJour = false;
    std::unique_ptr<NetworkChannels> m_canaux;
    // Last declared, so first destroyed: the lock and socket go before the network channels do.
    std::unique_ptr<InstanceUnique> m_instance;
};

} // namespace cq
