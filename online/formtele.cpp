/*
 * Runs an update from a single button: download, signature, checks, swap, start of the new
 * program. Control passes from demarre() to the IdHTTP1 slots, then to chargeSignature(),
 * finSignature() and installe(), each step beginning only when the one before it ended well. One
 * m_transfert pointer serves both transfers in turn. TeleEnCours stays true through both, so the
 * button cancels either; Stop tells the slots that the end was asked for. FinTelechargement() puts
 * the dialog back to rest and resets both flags, so a slot that needs Stop reads it first.
 */
#include "online/formtele.h"

#include "game/environment.h"
#include "game/frmmain.h"
#include "game/version.h"
#include "online/fichiersmiseajour.h"
#include "online/progressiontele.h"
#include "online/signaturemiseajour.h"
#include "online/textestele.h"
#include "online/transfert.h"
#include "ui/controls/control.h"

#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <climits>

namespace cq
{

namespace
{

    const QColor kGris(98, 98, 98);
    constexpr int kPolice = 13;
    // A signature file is a few lines: a longer answer is no signature.
    constexpr qint64 kTailleSignatureMax = 4096;

    constexpr int kAnglais = 2;

    QLabel *etiquette(QWidget *parent, const char *nom, QRect place)
    {
        auto *l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(nom));
        l->setGeometry(place);
        return l;
    }

} // namespace

TFormTele::TFormTele(TfrmMain &fenetre)
    : QDialog(&fenetre)
    , m_fenetre(fenetre)
    , m_env(fenetre.env())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FormTele"));
    // The other methods use m_t without a test, so a language with no texts falls back here.
    m_t = textesTele(fenetre.indexLangue);
    if (!m_t)
        m_t = textesTele(kAnglais);
    Rep = QFileInfo(m_env.cheminExecutable()).absolutePath() + QLatin1Char('/');
    creeControles();
}

// Members such as m_fichier and m_tamponSignature die before QObject deletes the children, too
// late for a transfer still writing to them. With no transfer left, the delete does nothing.
TFormTele::~TFormTele()
{
    // The transfer writes into this dialog's file: it goes first.
    delete m_transfert;
}

void TFormTele::creeControles()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClient);
    QPalette p = palette();
    p.setColor(QPalette::Window, kGris);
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
    // A plain child widget shows its parent's background unless it fills its own.
    barre->setAutoFillBackground(true);
    QPalette pb = barre->palette();
    pb.setColor(QPalette::Window, kGris.darker(115));
    barre->setPalette(pb);
    StatusBar = etiquette(barre, "StatusBar", QRect(0, 0, 300, 22));
    StatusBar->setAlignment(Qt::AlignCenter);
}

void TFormTele::FormShow()
{
    setWindowTitle(QString::fromUtf8(m_t->telechargement) + m_fenetre.NewVersion);
    FinTelechargement();
    // FinTelechargement() has just written the finished text, which makes no sense before a first
    // download.
    StatusBar->clear();
}

// Leaves the finished text in the status bar: callers whose attempt did not succeed write theirs
// over it afterwards.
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
    // No announced size yet: the test in IdHTTP1WorkEnd() refuses a negative one, so an earlier
    // attempt's figures cannot let a new body through.
    TaillePrevue = -1;
    TailleTele = 0;
    const QString nom
        = libereNom(m_env.fichiers(), Rep, FichierMiseAJour::Telecharge, m_env.cheminExecutable());
    m_fichier.setFileName(nom);
    if (nom.isEmpty() || !m_fichier.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return echoue(false);
    const QUrl adresse(
        m_env.adresseServeur().toString() + QStringLiteral("/cqroyale/telechargement/CQRoyale.exe"));
    m_transfert = m_env.telecharge(adresse, m_fichier, this);
    connect(m_transfert, &Transfert::debut, this, &TFormTele::IdHTTP1WorkBegin);
    connect(m_transfert, &Transfert::progression, this, &TFormTele::IdHTTP1Work);
    connect(m_transfert, &Transfert::termine, this, &TFormTele::IdHTTP1WorkEnd);
}

void TFormTele::annule()
{
    // Set before arrete(), so that an end signalled from there on counts as a cancel and brings no
    // error box.
    Stop = true;
    ProgressBar->setValue(0);
    TeleEnCours = false;
    BtnTele->setText(QString::fromUtf8(m_t->telecharger));
    StatusBar->setText(QString::fromUtf8(m_t->interrompu));
    // At once rather than at the next piece: a server that stalls sends none.
    if (m_transfert)
        m_transfert->arrete();
}

void TFormTele::IdHTTP1WorkBegin(qint64 taille)
{
    // In kilobytes: 5,000,000 bytes give a maximum of 4882, and 2,500,000 received put the bar at
    // 2441. A negative size gives 0.
    ProgressBar->setRange(0, int(std::clamp<qint64>(taille / 1024, 0, INT_MAX)));
    ProgressBar->setValue(0);
    DateDebut = m_env.maintenant();
    TaillePrevue = taille;
}

void TFormTele::IdHTTP1Work(qint64 recus)
{
    // A piece may still come in after the cancel; it must not move the bar or the labels again.
    if (Stop) {
        m_transfert->arrete();
        return;
    }
    // The bar counts kilobytes: a program's size overflows no int then.
    ProgressBar->setValue(int(std::min<qint64>(recus / 1024, ProgressBar->maximum())));
    TailleTele = recus;
    DateCour = m_env.maintenant();
    const LignesProgression l
        = lignesProgression(*m_t, recus, TaillePrevue, DateDebut.msecsTo(DateCour), m_env.localeSysteme());
    // Without a new quantity line the label keeps the one it shows.
    if (l.quantite)
        LblTaille->setText(*l.quantite);
    LblDelai->setText(l.delai);
    LblTempsRestant->setText(l.tempsRestant);
}

void TFormTele::IdHTTP1WorkEnd(bool erreur)
{
    // Closing writes out what is still buffered, before installe() reads the file back by its
    // name.
    m_fichier.close();
    // Before chargeSignature() puts the second transfer in the same pointer. Deletion waits for
    // the event loop, since this slot runs from the transfer's own signal.
    m_transfert->deleteLater();
    // Only a body of exactly the announced size goes on to its checks.
    if (!erreur && !Stop && TaillePrevue >= 0 && TailleTele == TaillePrevue)
        return chargeSignature();
    // Kept aside because FinTelechargement() clears Stop. A body of the wrong size without an
    // error gets the interrupted line only, no box.
    const bool arrete = Stop;
    FinTelechargement();
    StatusBar->setText(QString::fromUtf8(m_t->interrompu));
    if (erreur && !arrete)
        message(QString::fromUtf8(m_t->erreurTelechargement));
}

void TFormTele::chargeSignature()
{
    m_signature.clear();
    m_tamponSignature.setBuffer(&m_signature);
    m_tamponSignature.open(QIODevice::WriteOnly);
    const QUrl adresse(
        m_env.adresseServeur().toString() + QStringLiteral("/cqroyale/telechargement/CQRoyale.exe.sig"));
    m_transfert = m_env.telecharge(adresse, m_tamponSignature, this);
    connect(m_transfert, &Transfert::progression, this, [this](qint64 recus) {
        // 4096 bytes still pass, 4097 stop the transfer; finSignature() checks the size again on
        // what was really stored.
        if (recus > kTailleSignatureMax)
            m_transfert->arrete();
    });
    connect(m_transfert, &Transfert::termine, this, &TFormTele::finSignature);
}

void TFormTele::finSignature(bool erreur)
{
    m_tamponSignature.close();
    m_transfert->deleteLater();
    // Tested before the error, so a cancel during the signature stays silent too.
    if (Stop) {
        FinTelechargement();
        StatusBar->setText(QString::fromUtf8(m_t->interrompu));
        return;
    }
    if (erreur || m_signature.size() > kTailleSignatureMax)
        return echoue(true);
    installe();
}

void TFormTele::installe()
{
    const QString telecharge = m_fichier.fileName();
    const auto signature = litSignature(m_signature);
    QFile fichier(telecharge);
    // The order matters: the signature is known to exist before it is dereferenced, and the file
    // is open before empreinte() reads it. The fingerprint comes from the file on disk, the one
    // that will be run.
    if (!signature || !fichier.open(QIODevice::ReadOnly)
        || verifieMiseAJour(
               *signature, empreinte(fichier), m_env.clePubliqueMiseAJour(), QString::fromLatin1(kVersion))
            != Verification::Valide)
        return echoue(true);
    // Windows does not rename a file held open this way, and the replacement below moves it.
    fichier.close();
    FinTelechargement();
    const QString ouverture = QString::fromUtf8(m_t->erreurOuverture);
    // Done while nothing has moved yet: on failure only the download has to go.
    if (!m_env.fichiers().rendExecutable(telecharge)) {
        m_env.fichiers().supprime(telecharge);
        return message(ouverture);
    }
    switch (remplaceExecutable(m_env.fichiers(), Rep, telecharge, m_env.cheminExecutable())) {
    case Remplacement::Fait:
        break;
    case Remplacement::NomIndisponible:
        return message(ouverture);
    case Remplacement::RenommageEchoue:
    case Remplacement::OriginalDeplace:
        // The second box opens once the first is closed. The text is captured by copy, as this
        // method has returned by then.
        return message(QString::fromUtf8(kMiseAJourEchouee), [this, ouverture] { message(ouverture); });
    }
    // The new program reads the settings and the game at its start: they are
    // written before it runs.
    m_fenetre.enregistrePourMiseAJour();
    // The new program has the standard name, whatever the running one was called: a game run as
    // CQRoyaleOld.exe starts its successor as CQRoyale.exe.
    if (!m_env.demarreProgramme(cheminFichier(Rep, FichierMiseAJour::Executable))) {
        m_fenetre.reprendEnregistrement();
        return message(ouverture);
    }
    // TeleEnCours is already false, so done() cancels nothing. The dialog's deletion is deferred,
    // which keeps m_fenetre usable on the next line.
    close();
    m_fenetre.close();
}

void TFormTele::echoue(bool supprimeTelechargement)
{
    FinTelechargement();
    StatusBar->setText(QString::fromUtf8(m_t->interrompu));
    // An executable that did not pass its checks is never left behind.
    if (supprimeTelechargement)
        m_env.fichiers().supprime(m_fichier.fileName());
    message(QString::fromUtf8(m_t->erreurTelechargement));
}

// open() returns at once, so the caller goes on while the box is still up; what must wait for the
// player goes in ensuite. It is dropped if the dialog is destroyed first.
void TFormTele::message(const QString &texte, std::function<void()> ensuite)
{
    auto *boite = new QMessageBox(
        QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), texte, QMessageBox::Ok, this);
    boite->setAttribute(Qt::WA_DeleteOnClose);
    if (ensuite)
        connect(boite, &QMessageBox::finished, this, std::move(ensuite));
    boite->open();
}

// Escape and the title bar's close button come through here as well, by way of reject().
void TFormTele::done(int resultat)
{
    // Closed during a transfer: as the cancel button.
    if (TeleEnCours)
        annule();
    QDialog::done(resultat);
}

} // namespace cq
