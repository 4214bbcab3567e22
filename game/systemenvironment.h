/*
 * Declares the Environment that stands on the real system, with the objects that must last as long
 * as it does. The accessors returning references lend these objects, so what they return is valid
 * only while this one lives.
 */
#pragma once

#include "game/environment.h"

#include <memory>

namespace cq
{

class InstanceUnique;
class NetworkChannels;

class SystemEnvironment : public Environment
{
public:
    // serveur: the score server's base address, from the command line.
    explicit SystemEnvironment(const QUrl &serveur);
    // Defined in the source file, because destroying a unique_ptr needs the complete type and
    // NetworkChannels is only declared here.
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
    bool demarreProgramme(const QString &chemin) override;
    OperationsFichiers &fichiers() override;
    QLocale localeSysteme() const override;
    QByteArray clePubliqueMiseAJour() const override;
    Transfert *telecharge(const QUrl &adresse, QIODevice &destination, QObject *parent) override;

private:
    std::unique_ptr<RandomSource> m_hasard;
    std::unique_ptr<SoundOutput> m_sons;
    std::unique_ptr<OperationsFichiers> m_fichiers;
    QUrl m_serveur;
    // Members are destroyed in reverse order, so the channels go before the address, files, sounds
    // and random source declared above them.
    std::unique_ptr<NetworkChannels> m_canaux;
    std::unique_ptr<InstanceUnique> m_instance;
};

} // namespace cq
