/*
 * Builds a dialog of selectors and a result column, and turns each selection into a request for
 * the best score. The opener sets the public fields, then calls FormShow, which puts the texts in
 * and copies fields to selectors; from then on a click copies the selectors back to the fields and
 * emits meilleurScoreDemande. The answer returns through AfficheMeilleurScore, which fills the
 * column and decides whether BtnValider can be pressed. The dialog sends nothing itself: its
 * signals carry no data, so a receiver reads the public fields.
 */
#include "window/formparties.h"

#include "game/clocktext.h"
#include "game/gamemodel.h"
#include "online/dialoglook.h"
#include "online/onlinetexts.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace cq
{

namespace
{

    // Put in all five values when a reply reports that there is no result, whatever the language.
    const QString kAucun = QStringLiteral("NONE");

    QFrame *panneau(QWidget *parent, const char *nom, QRect place)
    {
        auto *p = new QFrame(parent);
        p->setObjectName(QString::fromLatin1(nom));
        p->setFrameStyle(QFrame::Panel | QFrame::Raised);
        p->setGeometry(place);
        return p;
    }

    // One maker serves radio buttons, check boxes and push buttons; the type is named at the call
    // since it can't be deduced from the arguments.
    template<typename Bouton> Bouton *selecteur(QWidget *parent, const char *nom, QRect place)
    {
        auto *b = new Bouton(parent);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(place);
        return b;
    }

    // A result title at the left of the result panel, its value at the right.
    constexpr int kTitreResultat = 28;
    // Also sets the room left for a value, worked out in creeResultat.
    constexpr int kValeurResultat = 178;

} // namespace

// occupe is called without a test at each validation or close, so it must hold a function and stay
// valid as long as the dialog.
TFormParties::TFormParties(QWidget *parent, std::function<bool()> occupe)
    : QDialog(parent)
    , m_occupe(std::move(occupe))
{
    setObjectName(QStringLiteral("FormParties"));
    setAttribute(Qt::WA_DeleteOnClose);
    appliqueAspectDialogue(this, kClient);
    creeControles();
}

// Qt's default tab order follows the order of creation, so changing this sequence changes how the
// Tab key moves through the dialog.
void TFormParties::creeControles()
{
    creeCategories();
    creeOptions();
    creeResultat();
    creeBoutons();
}

void TFormParties::creeCategories()
{
    LblCategorie = etiquette(this, "LblCategorie", 15, 16, Style::Titre);
    Panel1 = panneau(this, "Panel1", QRect(19, 43, 176, 212));
    // One height per category: the loop runs over cxRadioButton, so a new category needs a new
    // entry here.
    const int hauts[] = { 12, 45, 80, 114, 149, 183 };
    for (std::size_t i = 0; i < cxRadioButton.size(); ++i) {
        // Object names count from 1 while the array counts from 0: cxRadioButton[0] is named
        // "cxRadioButton1".
        const QByteArray nom = "cxRadioButton" + QByteArray::number(int(i) + 1);
        cxRadioButton[i] = selecteur<QRadioButton>(Panel1, nom.constData(), QRect(12, hauts[i], 142, 20));
        // The clicked signal, unlike toggled, is not raised by setChecked, so setting a selector
        // from code asks for nothing.
        connect(cxRadioButton[i], &QRadioButton::clicked, this, &TFormParties::ControlesClick);
    }
    cxRadioButton[0]->setChecked(true);
}

void TFormParties::creeOptions()
{
    LblOptions = etiquette(this, "LblOptions", 206, 16, Style::Titre);
    chkSansTrous = selecteur<QCheckBox>(this, "chkSansTrous", QRect(216, 53, 131, 20));
    chkSansDoublons = selecteur<QCheckBox>(this, "chkSansDoublons", QRect(216, 86, 131, 20));
    LblCritere = etiquette(this, "LblCritere", 206, 124, Style::Titre);
    // Radio buttons exclude each other within one parent. With a panel of their own, the two
    // criteria can be chosen without unchecking the category in Panel1.
    Panel2 = panneau(this, "Panel2", QRect(197, 140, 164, 92));
    rbTemps = selecteur<QRadioButton>(Panel2, "rbTemps", QRect(23, 17, 138, 20));
    rbEssais = selecteur<QRadioButton>(Panel2, "rbEssais", QRect(23, 52, 138, 20));
    rbTemps->setChecked(true);
    for (QAbstractButton *b :
        std::initializer_list<QAbstractButton *> { chkSansTrous, chkSansDoublons, rbTemps, rbEssais })
        connect(b, &QAbstractButton::clicked, this, &TFormParties::ControlesClick);
}

void TFormParties::creeResultat()
{
    LblMeilleurScore = etiquette(this, "LblMeilleurScore", 367, 16, Style::Titre);
    Panel3 = panneau(this, "Panel3", QRect(354, 37, 342, 186));
    // The label members are held by reference, so the loop below sets the dialog's own pointers
    // through the table.
    const struct {
        QLabel *&titre;
        const char *nomTitre;
        QLabel *&valeur;
        const char *nomValeur;
        int haut;
        const char *texte;
    } lignes[] = {
        { LblPseudoTitre, "LblPseudoTitre", LblPseudo, "LblPseudo", 18, "XXXXXXXX" },
        { LblEmailTitre, "LblEmailTitre", LblEmail, "LblEmail", 51, "XXXXXXXX" },
        { LblTempsTitre, "LblTempsTitre", LblTemps, "LblTemps", 86, "00:00:00" },
        { LblNbCoupsTitre, "LblNbCoupsTitre", LblNbCoups, "LblNbCoups", 120, "00" },
        { LblPartieTitre, "LblPartieTitre", LblPartie, "LblPartie", 155, "" },
    };
    // The panel is 342 wide: 342 - 178 - 6 leaves 158 for a value, with a margin of 6 at the
    // right.
    const int largeur = Panel3->width() - kValeurResultat - 6;
    for (const auto &l : lignes) {
        l.titre = etiquette(Panel3, l.nomTitre, kTitreResultat, l.haut);
        // Nicknames and addresses run up to 50 characters: what the column cannot hold ends in "...".
        l.valeur = new EtiquetteCoupee(
            Panel3, l.nomValeur, QRect(kValeurResultat, l.haut, largeur, 18), Style::Gras);
        l.valeur->setText(QString::fromLatin1(l.texte));
    }
}

void TFormParties::creeBoutons()
{
    BtnValider = selecteur<QPushButton>(this, "BtnValider", QRect(455, 226, 138, 27));
    BtnAnnuler = selecteur<QPushButton>(this, "BtnAnnuler", QRect(607, 226, 86, 27));
    // No game to show until a reply has named one.
    BtnValider->setEnabled(false);
    connect(BtnValider, &QPushButton::clicked, this, &TFormParties::BtnValiderClick);
    connect(BtnAnnuler, &QPushButton::clicked, this, &TFormParties::reject);
}

// Call it after the public fields are set. A language without texts leaves the captions as they
// are, but the selectors are still set from the fields.
void TFormParties::FormShow(int indexLangue)
{
    if (const TextesParties *t = textesParties(indexLangue)) {
        const auto texte = [](const char *s) { return QString::fromUtf8(s); };
        setWindowTitle(texte(t->titre));
        LblPseudoTitre->setText(texte(t->pseudo));
        LblEmailTitre->setText(texte(t->email));
        LblTempsTitre->setText(texte(t->temps));
        LblNbCoupsTitre->setText(texte(t->nbCoups));
        LblCategorie->setText(texte(t->categorie));
        LblOptions->setText(texte(t->options));
        LblCritere->setText(texte(t->critere));
        LblMeilleurScore->setText(texte(t->meilleurScore));
        LblPartieTitre->setText(texte(t->partie));
        chkSansTrous->setText(texte(t->sansTrous));
        chkSansDoublons->setText(texte(t->sansDoublons));
        BtnValider->setText(texte(t->valider));
        BtnAnnuler->setText(texte(t->annuler));
        Oui = texte(t->oui);
        Non = texte(t->non);
        for (int i = 1; i <= kNbCategories; ++i) {
            // Categories run from 1 to kNbCategories, and categorieDe must know each of them: its
            // result is used unchecked.
            const auto c = categorieDe(i);
            cxRadioButton[std::size_t(i - 1)]->setText(nomCategorie(*t, c->nbPions, c->nbCouleurs));
        }
        rbTemps->setText(texte(t->temps));
        rbEssais->setText(texte(t->nbCoups));
    }
    LblPartie->clear();
    ajusteEtiquettes();
    InitControles();
}

void TFormParties::ajusteEtiquettes()
{
    // The value labels keep their fixed width, without which a long text would no longer be cut;
    // the others grow or shrink to their translated text.
    for (QLabel *l : findChildren<QLabel *>()) {
        if (!qobject_cast<EtiquetteCoupee *>(l))
            l->adjustSize();
    }
}

// An indexJeu outside 1 to kNbCategories leaves the checked category alone, which at first is the
// first one.
void TFormParties::InitControles()
{
    // Checked from here, the selectors raise no click: the request of the
    // activation carries the fields as the opener set them.
    if (indexJeu >= 1 && indexJeu <= kNbCategories)
        cxRadioButton[std::size_t(indexJeu - 1)]->setChecked(true);
    chkSansTrous->setChecked(SansTrous);
    chkSansDoublons->setChecked(SansDoublons);
}

// Any click reads every selector again, so the fields agree with each other before the request
// goes out. With the third category checked, i stops matching except at 3, and indexJeu becomes 3.
void TFormParties::ControlesClick()
{
    for (int i = 1; i <= kNbCategories; ++i) {
        if (!cxRadioButton[std::size_t(i - 1)]->isChecked())
            continue;
        const auto c = categorieDe(i);
        NbPions = c->nbPions;
        NbCouleurs = c->nbCouleurs;
        indexJeu = i;
    }
    SansTrous = chkSansTrous->isChecked();
    SansDoublons = chkSansDoublons->isChecked();
    TypeScore = rbTemps->isChecked() ? Critere::Temps : Critere::NbCoups;
    DemandeMeilleurScore();
}

void TFormParties::DemandeMeilleurScore()
{
    emit meilleurScoreDemande();
}

// A reply with neither a result nor aucun changes nothing: the last result and the button stay as
// they were.
void TFormParties::AfficheMeilleurScore(const ReponseMeilleurScore &reponse)
{
    if (const auto &m = reponse.trouve) {
        LblPseudo->setText(m->PseudoStr);
        LblEmail->setText(m->EmailStr);
        // Read before the time, count and game labels are touched: on a bad number these keep
        // their former texts, while the nickname and address are already the new ones.
        const auto temps = LitEntier(m->TempsStr);
        if (!temps) {
            // The reply stops at a time that is no number, and the game it
            // names is not the one shown: there is nothing to show.
            BtnValider->setEnabled(false);
            return;
        }
        LblTemps->setText(QString::fromStdString(SecondesEnTemps(*temps)));
        LblNbCoups->setText(m->NbCoupsStr);
        // A result can come without its game: the column then shows Non and BtnValider stays
        // disabled.
        LblPartie->setText(m->PartieStr.isEmpty() ? Non : Oui);
        BtnValider->setEnabled(!m->PartieStr.isEmpty());
    }
    if (reponse.aucun) {
        for (QLabel *l : { LblPseudo, LblEmail, LblTemps, LblNbCoups, LblPartie })
            l->setText(kAucun);
        BtnValider->setEnabled(false);
    }
}

void TFormParties::BtnValiderClick()
{
    if (!m_occupe())
        emit partieDemandee();
}

// Escape and the window's close button come here too, through QDialog. When the call is refused
// the dialog stays visible, and Qt then ignores the close.
void TFormParties::reject()
{
    if (!m_occupe())
        QDialog::reject();
}

void TFormParties::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // ActivationChange comes both when the window gains and when it loses activation; the test
    // keeps the gain. The best is thus asked for at opening and again each time the player comes
    // back to the dialog.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        DemandeMeilleurScore();
}

} // namespace cq
