#pragma once

#include "game/categories.h"
#include "online/replies.h"
#include "online/requests.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace cq
{

// The score dialog: a won game's result is a best, or the first, of its
// category; the player leaves a nickname and files it. The opener fills the
// public fields; the dialog reports the result to send and frees itself when
// it closes.
class TFormScore : public QDialog
{
    Q_OBJECT
public:
    static constexpr QSize kClient { 395, 313 };

    explicit TFormScore(QWidget *parent);

    int NewNbCoups = 0;
    int NbPions = kCategorieParDefaut.nbPions;
    int NbCouleurs = kCategorieParDefaut.nbCouleurs;
    TypeScore typeScore = TypeScore::PremierTemps;
    bool SansTrous = true;
    bool SansDoublons = true;
    bool NewScore = true;
    QString NewTemps;
    QString NewPartie;

    // Sets the texts of the language and the values of the fields above.
    void FormShow(int indexLangue);
    void BtnValiderClick();

    QLineEdit *EdPseudo = nullptr, *EdEmail = nullptr;
    QLabel *LblPseudo = nullptr, *LblEmail = nullptr, *LblTempsTitre = nullptr, *LblTemps = nullptr,
           *LblNbCoupsTitre = nullptr, *LblNbCoups = nullptr, *LblCategorie = nullptr, *LblNbPions = nullptr,
           *LblNbCouleurs = nullptr, *LblTrous = nullptr, *LblDoublons = nullptr, *StatusBar = nullptr;
    QPushButton *BtnAnnuler = nullptr, *BtnValider = nullptr;

signals:
    // A nickname and an address the server takes, with the game.
    void scoreValide(const EnvoiScore &envoi);

private:
    void creeControles();
    // Shows the field's error and puts the focus back into it.
    void refuse(QLineEdit *champ);

    int m_indexLangue = 0;
};

} // namespace cq
