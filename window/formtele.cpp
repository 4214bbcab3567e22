#include "window/formtele.h"

#include "environment/environment.h"
#include "game/commandline.h"
#include "game/version.h"
#include "online/fichiersmiseajour.h"
#include "online/programmelance.h"
#include "online/progressiontele.h"
#include "online/receptionbornee.h"
#include "online/signaturemiseajour.h"
#include "online/textestele.h"
#include "online/transfert.h"
#include "settings/extrasettings.h"
#include "settings/inifile.h"
#include "ui/controls/control.h"
#include "ui/couleurs.h"
#include "ui/langues.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <climits>
#include <utility>

namespace cq
{

namespace
{

    constexpr int kPolice = 13;

    QLabel *etiquette(QWidget *parent, const char *nom, QRect place)
    {
        auto *l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(nom));
        l->setGeometry(place);
        return l;
    }

} // namespace

TFormTele::TFormTele(QWidget *fenetre, Environment &env, int indexLangue, VersionOfferte versionOfferte)
    : QDialog(fenetre)
    , m_versionOfferte(std::move(versionOfferte))
    , m_env(env)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FormTele"));
    m_t = textesTele(indexLangue);
    if (!m_t)
        m_t = textesTele(kIndexAnglais);
    Rep = QFileInfo(m_env.cheminExecutable()).absolutePath() + QLatin1Char('/');
    creeControles();
}

TFormTele::~TFormTele()
{
    // The transfer writes into this dialog's file: it goes first, then
    // whatever it left.
    delete m_transfert;
    supprimeTelechargement();
    // Closed while the new game had yet to report: the old one takes its
    // place back, as when the new one fails.
    if (m_programme) {
        m_programme->arrete();
        if (!m_ancien.isEmpty())
            remetAncien(m_env.fichiers(), Rep, m_ancien, m_env.cheminExecutable());
    }
}

void TFormTele::creeControles()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClient);
    QPalette p = palette();
    p.setColor(QPalette::Window, kGrisPanneau);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    setFont(policeJeu(kPolice));
    LblTaille = etiquette(this, "LblTaille", QRect(9, 24, 449, 20));
    LblDelai = etiquette(this, "LblDelai", QRect(9, 52, 449, 20));
    LblTempsRestant = etiquette(this, "LblTempsRestant", QRect(9, 80, 449, 20));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setGeometry(9, 122, 449, 18);
    ProgressBar->setTextVisible(false);
    BtnTele = new QPushButton(this);
    BtnTele->setObjectName(QStringLiteral("BtnTele"));
    BtnTele->setGeometry(350, 159, 108, 27);
    BtnTele->setDefault(true);
    connect(BtnTele, &QPushButton::clicked, this, &TFormTele::BtnTeleClick);
    // The status bar: one centred panel, 300 wide, along the bottom.
    auto *barre = new QWidget(this);
    barre->setGeometry(0, kClient.height() - 22, kClient.width(), 22);
    barre->setAutoFillBackground(true);
    QPalette pb = barre->palette();
    pb.setColor(QPalette::Window, kGrisPanneau.darker(115));
    barre->setPalette(pb);
    StatusBar = etiquette(barre, "StatusBar", QRect(0, 0, 300, 22));
    StatusBar->setAlignment(Qt::AlignCenter);
}

void TFormTele::FormShow()
{
    // The version reply is anybody's text: the title names a version only
    // once its signed statement holds.
    setWindowTitle(QString::fromUtf8(m_t->telechargement));
    FinTelechargement();
    StatusBar->clear();
}

void TFormTele::FinTelechargement()
{
    ProgressBar->setValue(0);
    Stop = false;
    TeleEnCours = false;
    StatusBar->setText(QString::fromUtf8(m_t->termine));
    BtnTele->setText(QString::fromUtf8(m_t->telecharger));
    LblTaille->setText(QString::fromUtf8(m_t->quantite));
    LblDelai->setText(QString::fromUtf8(m_t->temps));
    LblTempsRestant->setText(QString::fromUtf8(m_t->tempsRestant));
}

void TFormTele::BtnTeleClick()
{
    if (TeleEnCours)
        annule();
    else
        demarre();
}

void TFormTele::demarre()
{
    TeleEnCours = true;
    BtnTele->setText(QString::fromUtf8(m_t->annuler));
    StatusBar->setText(QString::fromUtf8(m_t->enCours));
    Stop = false;
    m_refuse = false;
    TaillePrevue = -1;
    TailleTele = 0;
    m_declaration.reset();
    m_tamponDeclaration.close();
    m_texteDeclaration.clear();
    m_tamponDeclaration.setBuffer(&m_texteDeclaration);
    m_tamponDeclaration.open(QIODevice::WriteOnly);
    m_reception = std::make_unique<ReceptionBornee>(m_tamponDeclaration, kTailleDeclarationMax);
    m_transfert = m_env.telecharge(adresse(PageServeur::Signature), *m_reception, this);
    connect(m_transfert, &Transfert::termine, this, &TFormTele::finDeclaration);
}

void TFormTele::annule()
{
    Stop = true;
    ProgressBar->setValue(0);
    TeleEnCours = false;
    BtnTele->setText(QString::fromUtf8(m_t->telecharger));
    StatusBar->setText(QString::fromUtf8(m_t->interrompu));
    // At once rather than at the next piece: a server that stalls sends none.
    if (m_transfert)
        m_transfert->arrete();
    if (m_programme) {
        m_programme->arrete();
        m_programme->deleteLater();
        m_programme = nullptr;
    }
    supprimeTelechargement();
}

void TFormTele::finDeclaration(bool erreur)
{
    m_transfert->deleteLater();
    if (Stop)
        return;
    if (erreur || m_reception->refusee())
        return echoue(m_t->erreurTelechargement);
    const auto declaration = litDeclaration(m_texteDeclaration, m_env.clePubliqueMiseAJour());
    if (!declaration || refusDeclaration(*declaration, attentes()) != RefusMiseAJour::Aucun)
        return echoue(m_t->erreurTelechargement);
    retiensVersionVerifiee(declaration->version);
    setWindowTitle(QString::fromUtf8(m_t->telechargement) + declaration->version);
    m_declaration = declaration;
    chargeExecutable();
}

void TFormTele::chargeExecutable()
{
    const QString nom
        = libereNom(m_env.fichiers(), Rep, FichierMiseAJour::Telecharge, m_env.cheminExecutable());
    m_fichier = nom.isEmpty() ? nullptr : m_env.fichiers().creeExclusif(nom);
    if (!m_fichier)
        return echoue(m_t->erreurTelechargement);
    m_telecharge = nom;
    // Hashed as it is written, and never a byte past the signed size.
    m_reception = std::make_unique<ReceptionBornee>(*m_fichier, m_declaration->taille);
    m_debit.emplace(m_env.maintenant());
    m_transfert = m_env.telecharge(adresse(PageServeur::Executable), *m_reception, this);
    connect(m_transfert, &Transfert::debut, this, &TFormTele::IdHTTP1WorkBegin);
    connect(m_transfert, &Transfert::progression, this, &TFormTele::IdHTTP1Work);
    connect(m_transfert, &Transfert::termine, this, &TFormTele::IdHTTP1WorkEnd);
}

void TFormTele::IdHTTP1WorkBegin(qint64 taille)
{
    // A size announced other than the signed one ends the transfer at once;
    // without one, the signed size is what is expected.
    if (taille >= 0 && taille != m_declaration->taille) {
        m_refuse = true;
        return m_transfert->arrete();
    }
    taille = m_declaration->taille;
    ProgressBar->setRange(0, int(std::clamp<qint64>(taille / 1024, 0, INT_MAX)));
    ProgressBar->setValue(0);
    DateDebut = m_env.maintenant();
    TaillePrevue = taille;
}

void TFormTele::IdHTTP1Work(qint64 recus)
{
    if (Stop || m_refuse) {
        m_transfert->arrete();
        return;
    }
    // The bar counts kilobytes: a program's size overflows no int then.
    ProgressBar->setValue(int(std::min<qint64>(recus / 1024, ProgressBar->maximum())));
    TailleTele = recus;
    DateCour = m_env.maintenant();
    const LignesProgression l
        = lignesProgression(*m_t, recus, TaillePrevue, DateDebut.msecsTo(DateCour), m_env.localeSysteme());
    if (l.quantite)
        LblTaille->setText(*l.quantite);
    LblDelai->setText(l.delai);
    LblTempsRestant->setText(l.tempsRestant);
    if (!m_debit->suffisant(DateCour, recus)) {
        m_refuse = true;
        m_transfert->arrete();
    }
}

void TFormTele::IdHTTP1WorkEnd(bool erreur)
{
    m_transfert->deleteLater();
    if (Stop)
        return;
    // Only the whole signed body goes on: its size and its hash, taken as it
    // was written.
    if (erreur || m_refuse || m_reception->refusee() || m_reception->recus() != m_declaration->taille
        || m_reception->empreinte() != m_declaration->sha256)
        return echoue(m_t->erreurTelechargement);
    essaie();
}

void TFormTele::essaie()
{
    // Made executable through the open file, for the player alone.
    const bool executable
        = m_fichier->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_fichier->close();
    if (!executable)
        return echoue(m_t->erreurOuverture);
    m_programme
        = m_env.lanceProgramme(m_telecharge, { QString::fromLatin1(kOptionAutoTest) }, kLimiteAutoTest, this);
    connect(m_programme, &ProgrammeLance::fini, this, &TFormTele::finEssai);
}

void TFormTele::finEssai(int code)
{
    m_programme->deleteLater();
    m_programme = nullptr;
    // Only a program that says it works, by exit code 0, goes on: one that
    // cannot run here, crashes, or hangs is never put in place.
    if (code != 0)
        return echoue(m_t->erreurOuverture);
    installe();
}

void TFormTele::installe()
{
    FinTelechargement();
    const QString ouverture = QString::fromUtf8(m_t->erreurOuverture);
    const Echange echange = remplaceExecutable(
        m_env.fichiers(), Rep, std::exchange(m_telecharge, QString()), m_env.cheminExecutable());
    switch (echange.resultat) {
    case Remplacement::Fait:
        break;
    case Remplacement::NomIndisponible:
        return message(ouverture);
    case Remplacement::RenommageEchoue:
    case Remplacement::OriginalDeplace:
        return message(QString::fromUtf8(kMiseAJourEchouee), [this, ouverture] { message(ouverture); });
    }
    m_ancien = echange.ancien;
    // The new game reads the settings and the game at its start: they are
    // written before it runs. This one stays, hidden, until it knows the new
    // one works.
    hide();
    emit remplacementPret();
    m_programme = m_env.lanceProgramme(cheminFichier(Rep, FichierMiseAJour::Executable),
        m_env.argumentsDuJeu() << QString::fromLatin1(kOptionApresMiseAJour), kLimiteDemarrage, this);
    connect(m_programme, &ProgrammeLance::ligne, this, &TFormTele::rapportNouveau);
    connect(m_programme, &ProgrammeLance::fini, this, &TFormTele::reprendPlace);
}

void TFormTele::rapportNouveau(const QByteArray &ligne)
{
    if (ligne != kRapportDemarrage)
        return;
    m_programme->laisse();
    m_programme->deleteLater();
    m_programme = nullptr;
    supprimeAvecInsistance(m_env.fichiers(), std::exchange(m_ancien, QString()));
    close();
    emit nouveauDemarre();
    // A window closed while hidden does not end the program by itself.
    QCoreApplication::quit();
}

void TFormTele::reprendPlace()
{
    // The new game ended, or said nothing in time: it goes, and the old one
    // takes back its name, its settings and its window.
    m_programme->deleteLater();
    m_programme = nullptr;
    const bool remis
        = remetAncien(m_env.fichiers(), Rep, std::exchange(m_ancien, QString()), m_env.cheminExecutable());
    emit ancienRepris();
    show();
    const QString ouverture = QString::fromUtf8(m_t->erreurOuverture);
    if (remis)
        message(ouverture);
    else
        message(QString::fromUtf8(kMiseAJourEchouee), [this, ouverture] { message(ouverture); });
}

AttentesMiseAJour TFormTele::attentes() const
{
    const ExtraSettings extras(cheminExtraSettings(m_env.fichiersSettings().lu));
    return { QString::fromLatin1(kVersion), m_versionOfferte(), extras.newestVerifiedUpdate(),
        systemePropre(), m_env.maintenant() };
}

void TFormTele::retiensVersionVerifiee(const QString &version)
{
    ExtraSettings extras(cheminExtraSettings(m_env.fichiersSettings().ecrit));
    if (compareVersions(version, extras.newestVerifiedUpdate()).value_or(1) > 0) {
        extras.setNewestVerifiedUpdate(version);
        extras.sync();
    }
}

void TFormTele::echoue(const char *texte)
{
    FinTelechargement();
    StatusBar->setText(QString::fromUtf8(m_t->interrompu));
    supprimeTelechargement();
    message(QString::fromUtf8(texte));
}

void TFormTele::supprimeTelechargement()
{
    if (m_fichier)
        m_fichier->close();
    if (!m_telecharge.isEmpty())
        m_env.fichiers().supprime(std::exchange(m_telecharge, QString()));
}

QUrl TFormTele::adresse(PageServeur page) const
{
    return QUrl(m_env.adresseServeur().toString() + QLatin1String(cheminPage(page)));
}

void TFormTele::message(const QString &texte, std::function<void()> ensuite)
{
    auto *boite = new QMessageBox(
        QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), texte, QMessageBox::Ok, this);
    boite->setAttribute(Qt::WA_DeleteOnClose);
    if (ensuite)
        connect(boite, &QMessageBox::finished, this, std::move(ensuite));
    boite->open();
}

void TFormTele::done(int resultat)
{
    // Closed during a transfer: as the cancel button.
    if (TeleEnCours)
        annule();
    QDialog::done(resultat);
}

} // namespace cq
