// The pieces of the board: built once per category, freed on a change of it.
#include "assets/imagecollection.h"
#include "board/layout.h"
#include "ui/controls/control.h"
#include "window/frmmain.h"

namespace cq
{

void TfrmMain::ChargeImage(Control *control, const QString &name)
{
    auto *image = qobject_cast<ImageControl *>(control);
    if (!image || !m_images->contains(name))
        return;
    const ImageCollection *images = m_images.get();
    image->setPicture(name, [images, name] { return images->image(name); });
}

void TfrmMain::AffichePion(Control *control, int code)
{
    if (!control)
        return;
    if (code == 0) {
        if (auto *image = qobject_cast<ImageControl *>(control))
            image->clearPicture();
    } else {
        chargePion(control, code);
    }
    control->setHint(QString::number(code));
}

void TfrmMain::ConstruitPlateau()
{
    ImagePionSelection->hide();
    ImagePionSelection2->hide();
    m_session.prendCategorieChoisie();
    m_nomPlateau = QStringLiteral("colorquesthd%1").arg(jeu().nbPions);
    ChargeImage(ImageCache, QStringLiteral("cache%1").arg(jeu().nbPions));
    DefinitMesures();
    CreePionsJoueur();
    CreeCasesPlateau();
    AjustePlateau();
    // Before the window first shows, its size is not settled yet: the view is
    // applied then, by the activation that follows.
    if (PlateauEntierX > 0 && !isMaximized() && m_dejaAffiche)
        ActionAffichPlateauCompletExecute();
}

void TfrmMain::DetruitPions()
{
    for (QWidget *panel : { static_cast<QWidget *>(PnlPlateau), static_cast<QWidget *>(PnlPionsJoueur) }) {
        const QList<Control *> list = enfants(panel);
        for (auto it = list.crbegin(); it != list.crend(); ++it)
            if ((*it)->tag() > 0)
                delete *it;
    }
}

ImageControl *TfrmMain::creePiece(QWidget *parent, const Piece &p, const QRect &bounds)
{
    auto *piece = new ImageControl(parent, NomPiece(p), TagPiece(p.role));
    piece->setGeometry(bounds);
    piece->show();
    return piece;
}

void TfrmMain::CreePionsJoueur()
{
    const Layout l(mesures, echelle(mesures, ImagePlateau->size()));
    for (int k = 1; k <= jeu().nbCouleurs; ++k) {
        ImageControl *pion = creePiece(PnlPlateau, { RolePiece::Palette, 0, k }, l.rectPalettePlateau(k));
        AffichePion(pion, k);
        connect(pion, &Control::clicked, this, [this, pion] { PionJoueurClick(pion); });
        ImageControl *jumeau = creePiece(PnlPionsJoueur, { RolePiece::PaletteBande, 0, k },
            l.rectPaletteBande(k, PnlPionsJoueur->height()));
        AffichePion(jumeau, k);
        connect(jumeau, &Control::clicked, this, [this, jumeau] { PionJoueurClick(jumeau); });
    }
    ImagePionSelection->raise();
    ImagePionSelection2->raise();
}

void TfrmMain::CreeCasesPlateau()
{
    const Layout l(mesures, echelle(mesures, ImagePlateau->size()));
    for (int row = 1; row <= jeu().nbRangees; ++row) {
        for (int col = 1; col <= jeu().nbPions; ++col) {
            ImageControl *cell = creePiece(PnlPlateau, { RolePiece::Case, row, col }, l.rectCase(row, col));
            AffichePion(cell, 0);
            connect(cell, &Control::mouseUp, this,
                [this, cell](Qt::MouseButton button) { PionPlateauClick(cell, button); });
        }
        for (int j = 1; j <= jeu().nbPions; ++j) {
            // The player answers the computer's rows with the key pegs.
            ImageControl *cle = creePiece(PnlPlateau, { RolePiece::Cle, row, j }, l.rectCle(row, j));
            AffichePion(cle, 0);
            connect(cle, &Control::mouseUp, this,
                [this, cle](Qt::MouseButton button) { PionPlateauClick(cle, button); });
        }
    }
    for (int col = 1; col <= jeu().nbPions; ++col) {
        // The player composes the code the computer breaks here.
        ImageControl *code = creePiece(PnlPlateau, { RolePiece::Code, 0, col }, l.rectCode(col));
        AffichePion(code, 0);
        connect(code, &Control::mouseUp, this,
            [this, code](Qt::MouseButton button) { PionPlateauClick(code, button); });
    }
}

} // namespace cq
