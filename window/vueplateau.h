#pragma once

#include "board/piece.h"
#include "window/piecesplateau.h"

#include <QObject>
#include <QPoint>
#include <functional>

namespace cq
{

class Control;
class ImageCollection;
class Layout;
class ImageControl;
class Panel;
class ScrollBox;

// The board's view: the viewport that scrolls the board, the board's picture,
// the shield over the code, the cursor beside the current row, the selection
// marks over the two palettes, the strip that holds the palette when the
// board scrolls, and the scroll bar with its thumb. It owns these controls and
// reports the presses and drags on the picture and the thumb and a click on a
// selection mark. It also owns the pieces of the category (the palette pegs on
// the board and in the strip, the cells, the key pegs and the code cells) and
// reports a click on a palette peg and a release on any other piece; the
// window lays the view out and tells each piece which peg it shows.
class VuePlateau : public QObject
{
    Q_OBJECT
public:
    VuePlateau(QWidget *parent, const ImageCollection &images);

    ScrollBox *defilement() const { return m_defilement; }
    Panel *panneau() const { return m_panneau; }
    ImageControl *image() const { return m_image; }
    ImageControl *cache() const { return m_cache; }
    ImageControl *curseur() const { return m_curseur; }
    // The selection mark over the board's palette, and over the strip's.
    ImageControl *selection() const { return m_selection; }
    ImageControl *selectionBande() const { return m_selectionBande; }
    Panel *bande() const { return m_bande; }
    Panel *barre() const { return m_barre; }
    Control *ascenseur() const { return m_ascenseur; }
    // The selection mark over the board's palette, or over the strip's.
    ImageControl *marqueDe(RolePiece palette) const;

    // Paints a piece: the peg of a code, or nothing for 0.
    using PeintrePion = std::function<void(ImageControl *piece, int code)>;
    // The pieces of a category, where the layout puts them: every palette
    // peg shows its colour, every other piece is empty.
    void creePieces(const Layout &l, int nbCouleurs, int nbRangees, int nbPions, const PeintrePion &peintre);
    void detruitPieces();
    const PiecesPlateau &pieces() const { return m_pieces; }
    ImageControl *piece(const Piece &piece) const { return m_pieces.piece(piece); }
    // Every piece where the layout puts it; the selection marks on the palette
    // pegs of this colour.
    void placePieces(const Layout &l, int hauteurBande, int couleur);

signals:
    void imagePressee(QPoint globalPos);
    void imageGlissee(QPoint globalPos);
    void ascenseurPresse(QPoint globalPos);
    void ascenseurGlisse(QPoint globalPos);
    // The button let go over the picture or the thumb.
    void glissementFini();
    void selectionCliquee();
    void paletteCliquee(Piece pion);
    void pieceRelachee(Piece piece, Qt::MouseButton button);

private:
    ScrollBox *m_defilement = nullptr;
    Panel *m_panneau = nullptr;
    ImageControl *m_image = nullptr, *m_cache = nullptr, *m_curseur = nullptr;
    ImageControl *m_selection = nullptr, *m_selectionBande = nullptr;
    Panel *m_bande = nullptr, *m_barre = nullptr;
    Control *m_ascenseur = nullptr;
    PiecesPlateau m_pieces;
};

} // namespace cq
