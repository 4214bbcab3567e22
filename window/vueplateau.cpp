#include "window/vueplateau.h"

#include "board/layout.h"
#include "ui/controls/control.h"
#include "ui/couleurs.h"
#include "window/chargeimage.h"

namespace cq
{

VuePlateau::VuePlateau(QWidget *parent, const ImageCollection &images)
    : QObject(parent)
{
    m_defilement = new ScrollBox(parent, QStringLiteral("ScrollBoxPlateau"));
    m_defilement->setColor(kNoir);
    m_panneau = new Panel(nullptr, QStringLiteral("PnlPlateau"));
    m_defilement->setContent(m_panneau);
    m_defilement->hide();
    m_panneau->hide();

    m_image = new ImageControl(m_panneau, QStringLiteral("ImagePlateau"));
    connect(m_image, &Control::mouseDown, this,
        [this](Qt::MouseButton, QPoint globalPos) { emit imagePressee(globalPos); });
    connect(m_image, &Control::mouseMoved, this, &VuePlateau::imageGlissee);
    connect(m_image, &Control::mouseUp, this, &VuePlateau::glissementFini);

    m_selection = new ImageControl(m_panneau, QStringLiteral("ImagePionSelection"));
    m_selection->hide();
    connect(m_selection, &Control::clicked, this, &VuePlateau::selectionCliquee);
    m_cache = new ImageControl(m_panneau, QStringLiteral("ImageCache"));
    m_cache->hide();
    m_curseur = new ImageControl(m_panneau, QStringLiteral("ImageCurseur"));
    m_curseur->hide();
    chargeImage(images, m_curseur, QStringLiteral("curseur"));

    m_bande = new Panel(parent, QStringLiteral("PnlPionsJoueur"));
    m_bande->setColor(kNoir);
    m_bande->hide();
    m_selectionBande = new ImageControl(m_bande, QStringLiteral("ImagePionSelection2"));
    m_selectionBande->hide();
    connect(m_selectionBande, &Control::clicked, this, &VuePlateau::selectionCliquee);

    m_barre = new Panel(parent, QStringLiteral("PnlScrollBar"));
    m_barre->setColor(QColor(128, 128, 128));
    m_barre->hide();
    m_ascenseur = new Control(m_barre, QStringLiteral("ShapeScrollBar"));
    m_ascenseur->setColor(kGrisPanneau);
    m_ascenseur->setRadius(6);
    connect(m_ascenseur, &Control::mouseDown, this,
        [this](Qt::MouseButton, QPoint globalPos) { emit ascenseurPresse(globalPos); });
    connect(m_ascenseur, &Control::mouseMoved, this, &VuePlateau::ascenseurGlisse);
    connect(m_ascenseur, &Control::mouseUp, this, &VuePlateau::glissementFini);
}

ImageControl *VuePlateau::marqueDe(RolePiece palette) const
{
    return palette == RolePiece::PaletteBande ? m_selectionBande : m_selection;
}

void VuePlateau::creePieces(
    const Layout &l, int nbCouleurs, int nbRangees, int nbPions, const PeintrePion &peintre)
{
    const auto creePiece = [this](QWidget *parent, const Piece &p, const QRect &bounds) {
        auto *piece = new ImageControl(parent, NomPiece(p), TagPiece(p.role));
        piece->setGeometry(bounds);
        piece->show();
        m_pieces.ajoute(p, piece);
        return piece;
    };
    for (int k = 1; k <= nbCouleurs; ++k) {
        for (const Piece p :
            { Piece { RolePiece::Palette, 0, k }, Piece { RolePiece::PaletteBande, 0, k } }) {
            const bool surPlateau = p.role == RolePiece::Palette;
            ImageControl *pion = creePiece(surPlateau ? static_cast<QWidget *>(m_panneau) : m_bande, p,
                surPlateau ? l.rectPalettePlateau(k) : l.rectPaletteBande(k, m_bande->height()));
            peintre(pion, k);
            connect(pion, &Control::clicked, this, [this, p] { emit paletteCliquee(p); });
        }
    }
    m_selection->raise();
    m_selectionBande->raise();
    // Cells, key pegs (answered by the player in the computer's game) and
    // code cells (composed by the player there) report their presses.
    const auto creeCase = [&](const Piece &p, const QRect &bounds) {
        ImageControl *cell = creePiece(m_panneau, p, bounds);
        peintre(cell, 0);
        connect(cell, &Control::mouseUp, this,
            [this, p](Qt::MouseButton button) { emit pieceRelachee(p, button); });
    };
    for (int row = 1; row <= nbRangees; ++row) {
        for (int col = 1; col <= nbPions; ++col)
            creeCase({ RolePiece::Case, row, col }, l.rectCase(row, col));
        for (int j = 1; j <= nbPions; ++j)
            creeCase({ RolePiece::Cle, row, j }, l.rectCle(row, j));
    }
    for (int col = 1; col <= nbPions; ++col)
        creeCase({ RolePiece::Code, 0, col }, l.rectCode(col));
}

void VuePlateau::detruitPieces()
{
    m_pieces.pourChaque([](const Piece &, ImageControl *c) { delete c; });
    m_pieces.oublie();
}

void VuePlateau::placePieces(const Layout &l, int hauteurBande, int couleur)
{
    // The marks end on the palette peg of the selected colour, on the board
    // and in the strip.
    const QSize marque = l.tailleSelection();
    m_pieces.pourChaque([&](const Piece &p, ImageControl *c) {
        c->setGeometry(l.rectPiece(p, hauteurBande));
        if (estPalette(p.role) && p.colonne == couleur)
            marqueDe(p.role)->move(centreSur(c->geometry(), marque));
    });
}

} // namespace cq
