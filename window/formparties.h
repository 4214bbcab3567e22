#pragma once

#include "game/categories.h"
#include "online/replies.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace cq
{

class TfrmMain;

// The best games dialog: the best result stored on the score server for any
// category, options and criterion, and the game itself put on the board. The
// opener fills the public fields; the selectors keep them up to date.
class TFormParties : public QDialog
{
    Q_OBJECT
public:
    static constexpr QSize kClient { 707, 264 };

    explicit TFormParties(TfrmMain &fenetre);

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

    TfrmMain &m_fenetre;
};

} // namespace cq
