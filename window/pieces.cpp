// The pieces of the board: built once per category, freed on a change of it.
#include "assets/imagecollection.h"
#include "board/layout.h"
#include "ui/controls/control.h"
#include "window/frmmain.h"

namespace cq
{

void TfrmMain::ChargeImage(Control *control, const QString &name)
{
    chargeImage(*m_images, control, name);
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
    m_plateau->selection()->hide();
    m_plateau->selectionBande()->hide();
    m_session.prendCategorieChoisie();
    m_nomPlateau = QStringLiteral("colorquesthd%1").arg(jeu().nbPions);
    ChargeImage(m_plateau->cache(), QStringLiteral("cache%1").arg(jeu().nbPions));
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
    for (QWidget *panel :
        { static_cast<QWidget *>(m_plateau->panneau()), static_cast<QWidget *>(m_plateau->bande()) }) {
        const QList<Control *> list = enfants(panel);
        for (auto it = list.crbegin(); it != list.crend(); ++it)
            if ((*it)->tag() > 0)
                delete *it;
    }
    m_pieces.oublie();
}

ImageControl *TfrmMain::creePiece(QWidget *parent, const Piece &p, const QRect &bounds)
{
    auto *piece = new ImageControl(parent, NomPiece(p), TagPiece(p.role));
    piece->setGeometry(bounds);
    piece->show();
    m_pieces.ajoute(p, piece);
    return piece;
}

void TfrmMain::CreePionsJoueur()
{
    const Layout l(mesures, echelle(mesures, m_plateau->image()->size()));
    for (int k = 1; k <= jeu().nbCouleurs; ++k) {
        for (const Piece p :
            { Piece { RolePiece::Palette, 0, k }, Piece { RolePiece::PaletteBande, 0, k } }) {
            const bool surPlateau = p.role == RolePiece::Palette;
            ImageControl *pion = creePiece(
                surPlateau ? static_cast<QWidget *>(m_plateau->panneau()) : m_plateau->bande(), p,
                surPlateau ? l.rectPalettePlateau(k) : l.rectPaletteBande(k, m_plateau->bande()->height()));
            AffichePion(pion, k);
            connect(pion, &Control::clicked, this, [this, p] { PionJoueurClick(p); });
        }
    }
    m_plateau->selection()->raise();
    m_plateau->selectionBande()->raise();
}

void TfrmMain::CreeCasesPlateau()
{
    const Layout l(mesures, echelle(mesures, m_plateau->image()->size()));
    // Cells, key pegs (answered by the player in the computer's game) and
    // code cells (composed by the player there) report their presses.
    const auto creeCase = [&](const Piece &p, const QRect &bounds) {
        ImageControl *cell = creePiece(m_plateau->panneau(), p, bounds);
        AffichePion(cell, 0);
        connect(cell, &Control::mouseUp, this,
            [this, p](Qt::MouseButton button) { PionPlateauClick(p, button); });
    };
    for (int row = 1; row <= jeu().nbRangees; ++row) {
        for (int col = 1; col <= jeu().nbPions; ++col)
            creeCase({ RolePiece::Case, row, col }, l.rectCase(row, col));
        for (int j = 1; j <= jeu().nbPions; ++j)
            creeCase({ RolePiece::Cle, row, j }, l.rectCle(row, j));
    }
    for (int col = 1; col <= jeu().nbPions; ++col)
        creeCase({ RolePiece::Code, 0, col }, l.rectCode(col));
}

} // namespace cq
