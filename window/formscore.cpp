/*
 * Shows a won game's result and collects a nickname and an address to send with it. The opener
 * fills the public fields before FormShow, which copies them into the labels, so a later change to
 * a field would not be seen there. Validation checks both entries, then emits scoreValide with
 * everything the sending needs and closes; a refused entry keeps the dialog open with its error in
 * the status bar.
 */
#include "window/formscore.h"

#include "online/dialoglook.h"
#include "online/freetext.h"
#include "online/onlinetexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cq
{

namespace
{

    // Titles in a left column, values in a right one.
    constexpr int kGauche = 17;
    constexpr int kDroite = 198;

    // The length limit stops typing at what the field may hold; the content itself is checked only
    // on validation.
    QLineEdit *champ(QWidget *parent, const char *nom, int y, int longueurMax)
    {
        auto *e = new QLineEdit(parent);
        e->setObjectName(QString::fromLatin1(nom));
        e->setGeometry(kDroite, y, 180, 22);
        e->setMaxLength(longueurMax);
        return e;
    }

    QPushButton *bouton(QWidget *parent, const char *nom, int x)
    {
        auto *b = new QPushButton(parent);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(x, 248, 86, 27);
        return b;
    }

} // namespace

TFormScore::TFormScore(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormScore"));
    // The dialog deletes itself on closing, so it must be made with new and not used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    appliqueAspectDialogue(this, kClient);
    creeControles();
}

void TFormScore::creeControles()
{
    LblPseudo = etiquette(this, "LblPseudo", kGauche, 16);
    EdPseudo = champ(this, "EdPseudo", 13, kMaxPseudoLength);
    LblEmail = etiquette(this, "LblEmail", kGauche, 53);
    EdEmail = champ(this, "EdEmail", 51, kMaxEmailLength);
    LblTempsTitre = etiquette(this, "LblTempsTitre", kGauche, 90);
    LblTemps = etiquette(this, "LblTemps", kDroite, 90);
    LblNbCoupsTitre = etiquette(this, "LblNbCoupsTitre", kGauche, 114);
    LblNbCoups = etiquette(this, "LblNbCoups", kDroite, 114);
    LblCategorie = etiquette(this, "LblCategorie", kGauche, 139);
    LblNbPions = etiquette(this, "LblNbPions", kDroite, 139);
    LblNbCouleurs = etiquette(this, "LblNbCouleurs", kDroite, 159);
    LblTrous = etiquette(this, "LblTrous", kDroite, 180);
    LblDoublons = etiquette(this, "LblDoublons", kDroite, 200);
    BtnAnnuler = bouton(this, "BtnAnnuler", kDroite);
    BtnValider = bouton(this, "BtnValider", 292);
    // The Enter key in either field validates, as a click on this button does.
    BtnValider->setDefault(true);
    StatusBar = new QLabel(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    // The bar fills the bottom 21 pixels: it starts at 313 - 21 = 292, below the buttons, which
    // end at 248 + 27 = 275.
    StatusBar->setGeometry(0, kClient.height() - 21, kClient.width(), 21);
    StatusBar->setAlignment(Qt::AlignCenter);
    StatusBar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnValider, &QPushButton::clicked, this, &TFormScore::BtnValiderClick);
    // Each call places its second widget right after its first, so Tab goes from the nickname to
    // BtnAnnuler, BtnValider, then the address.
    setTabOrder(EdPseudo, BtnAnnuler);
    setTabOrder(BtnAnnuler, BtnValider);
    setTabOrder(BtnValider, EdEmail);
    EdPseudo->setFocus();
}

void TFormScore::FormShow(int indexLangue)
{
    // Kept for refuse, which looks up its error text long after this call.
    m_indexLangue = indexLangue;
    StatusBar->clear();
    const TextesScore *t = textesScore(indexLangue);
    if (!t)
        return;
    const auto texte = [](const char *s) { return QString::fromUtf8(s); };
    // typeScore tells more than the criterion; critereDe reduces it to time or number of tries,
    // which picks the title.
    const bool temps = critereDe(typeScore) == Critere::Temps;
    setWindowTitle(texte(temps ? t->titreTemps : t->titreNbCoups));
    LblPseudo->setText(texte(t->pseudo));
    LblEmail->setText(texte(t->email));
    LblTempsTitre->setText(texte(t->temps));
    LblNbCoupsTitre->setText(texte(t->nbCoups));
    LblCategorie->setText(texte(t->categorie));
    BtnValider->setText(texte(t->valider));
    BtnAnnuler->setText(texte(t->annuler));
    LblTemps->setText(NewTemps);
    LblNbCoups->setText(QString::number(NewNbCoups));
    LblNbPions->setText(texte(t->motPions) + QStringLiteral(": ") + QString::number(NbPions));
    LblNbCouleurs->setText(texte(t->motCouleurs) + QStringLiteral(": ") + QString::number(NbCouleurs));
    // The lines tell what the game allowed: "Holes: Yes" for a game without the option.
    LblTrous->setText(ligneOption(t->motTrous, !SansTrous, *t));
    LblDoublons->setText(ligneOption(t->motDoublons, !SansDoublons, *t));
    // StatusBar is left out: shrunk to its text, it would no longer span the window or centre its
    // messages.
    for (QLabel *l : findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (l != StatusBar)
            l->adjustSize();
    }
}

// Any field other than EdPseudo gets the address error. Without texts for the language no message
// is set, but the focus still moves.
void TFormScore::refuse(QLineEdit *champ)
{
    if (const TextesScore *t = textesScore(m_indexLangue))
        StatusBar->setText(QString::fromUtf8(champ == EdPseudo ? t->erreurPseudo : t->erreurEmail));
    champ->setFocus();
}

void TFormScore::BtnValiderClick()
{
    // The server refuses what this refuses: a result it would drop is never sent.
    if (!cleanPseudo(EdPseudo->text()))
        return refuse(EdPseudo);
    if (!cleanEmail(EdEmail->text()))
        return refuse(EdEmail);
    const PartieGagnee gagnee { { NbPions, NbCouleurs, SansTrous, SansDoublons }, NewNbCoups, NewTemps,
        NewPartie };
    // Emitted before accept, so a directly connected receiver runs while the dialog is still open.
    emit scoreValide({ EdPseudo->text(), EdEmail->text(), gagnee, critereDe(typeScore), NewScore });
    accept();
}

} // namespace cq
