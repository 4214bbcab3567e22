#pragma once

#include "game/categories.h"
#include "online/replies.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace cq
{

// The best games dialog: the best result stored on the score server for any
// category, options and criterion, and the game itself put on the board. The
// opener fills the public fields; the selectors keep them up to date. It
// reports each selection to ask its best for, and the player's wish to see
// the game; while the opener is busy, told by the function it is given,
// neither that wish nor a close is taken.
class TFormParties : public QDialog
{
    Q_OBJECT
public:
    static constexpr QSize kClient { 707, 264 };

    TFormParties(QWidget *parent, std::function<bool()> occupe);

    int NbPions = kCategorieParDefaut.nbPions;
    int NbCouleurs = kCategorieParDefaut.nbCouleurs;
    int indexJeu = kIndexJeuParDefaut;
    bool SansTrous = true;
    bool SansDoublons = true;
    Critere TypeScore = Critere::Temps;
    QString Oui, Non;

    void FormShow(int indexLangue);
    void InitControles();
    void ControlesClick();
    void DemandeMeilleurScore();
    // A best score reply: the result column, and whether its game can be shown.
    void AfficheMeilleurScore(const ReponseMeilleurScore &reponse);
    void BtnValiderClick();

    QLabel *LblCategorie = nullptr, *LblOptions = nullptr, *LblCritere = nullptr, *LblMeilleurScore = nullptr;
    QFrame *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr;
    std::array<QRadioButton *, kNbCategories> cxRadioButton {};
    QCheckBox *chkSansTrous = nullptr, *chkSansDoublons = nullptr;
    QRadioButton *rbTemps = nullptr, *rbEssais = nullptr;
    QLabel *LblPseudoTitre = nullptr, *LblPseudo = nullptr, *LblEmailTitre = nullptr, *LblEmail = nullptr,
           *LblTempsTitre = nullptr, *LblTemps = nullptr, *LblNbCoupsTitre = nullptr, *LblNbCoups = nullptr,
           *LblPartieTitre = nullptr, *LblPartie = nullptr;
    QPushButton *BtnValider = nullptr, *BtnAnnuler = nullptr;

signals:
    void meilleurScoreDemande();
    void partieDemandee();

public slots:
    // Nothing closes the dialog while its game is being put on the board.
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void creeControles();
    void creeCategories();
    void creeOptions();
    void creeResultat();
    void creeBoutons();
    void ajusteEtiquettes();

    std::function<bool()> m_occupe;
};

} // namespace cq
