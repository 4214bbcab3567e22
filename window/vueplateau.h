#pragma once

#include "board/layout.h"
#include "board/metrics.h"
#include "board/piece.h"
#include "window/piecesplateau.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <optional>

class QTimer;

namespace cq
{

class Control;
class Environment;
class ImageCollection;
class ImageControl;
class Panel;
class ScrollBox;
class Session;

// The board's view: the viewport that scrolls the board, the board's picture,
// the shield over the code, the cursor beside the current row, the selection
// marks over the two palettes, the strip that holds the palette when the
// board scrolls, the scroll bar with its thumb, and the pieces of the
// category (the palette pegs on the board and in the strip, the cells, the
// key pegs and the code cells). It owns these controls and what it takes to
// show them: the category's measures and the scale of the picture, the
// scroll and its drags, the cursor's climb and the peg marks. It shows the
// session's game and reports a click on a selection mark or a palette peg
// and a release on any other piece.
class VuePlateau : public QObject
{
    Q_OBJECT
public:
    VuePlateau(QWidget *parent, Environment &env, const ImageCollection &images, const Session &session);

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

    // --- the category
    // The measures of the session's category; the last good ones are kept
    // for a category without a board.
    void DefinitMesures();
    const Mesures &mesures() const { return m_mesures; }
    // The board picture and the shield of the session's category, and its
    // pieces: every palette peg shows its colour, every other piece is empty.
    void prendCategorie();
    void detruitPieces();
    const PiecesPlateau &pieces() const { return m_pieces; }
    ImageControl *piece(const Piece &piece) const { return m_pieces.piece(piece); }
    // The name of the category's board picture.
    const QString &nomImage() const { return m_nomPlateau; }

    // --- layout
    // Lays the view out in the client area, less the control column; tells
    // the scroll it chose, for the column's width.
    Defilement ajuste(QSize client, int largeurVue);
    // The layout in the scale of the picture shown.
    Layout layoutCourant() const;
    const Echelle &echelle() const { return m_echelle; }

    // --- scrolling: 0 shows the board's top
    int positionDefilement() const;
    void PositionneAscenseur(int value);
    void ShapeScrollBarMouseDown(QPoint globalPos);
    void ShapeScrollBarMouseMove(QPoint globalPos);
    void ImagePlateauMouseDown(QPoint globalPos);
    void ImagePlateauMouseMove(QPoint globalPos);
    void FinDefilement();
    void FormMouseWheel(int wheelDelta);

    // --- the cursor beside the game's row
    void montreCurseur();
    // Scrolls to the cursor's row.
    void defileVersCurseur();
    // The cursor climbs to the game's row in a few steps that let events run.
    void monteCurseur();

    // --- pegs
    // Paints a piece: the peg of a code (with its mark while the marks are
    // on), or nothing for 0.
    void AffichePion(Control *control, int code);
    // The code a piece shows: its colour for a palette peg, the game's for a
    // cell, the player's answer on the computer's row; nothing for other pieces.
    std::optional<int> codeAffiche(const Piece &piece) const;
    // Every piece from the game.
    void AffichePartie();
    // Every peg and selection mark painted again, with or without its mark.
    void repeintPions();
    bool marquesPions() const { return m_marquesPions; }
    void montreMarquesPions(bool montre) { m_marquesPions = montre; }
    // The peg of a colour on the board's palette or the strip's.
    ImageControl *TrouvePionCouleur(RolePiece palette, int couleurCherchee) const;
    // The selection marks on the palette pegs of the game's colour; placed
    // from the palette peg pressed when there is one.
    void montreSelection(const std::optional<Piece> &pion = std::nullopt);
    void cacheSelection();

    // --- the keyboard cursor: a column of the row being played, shown by a
    // ring over its cell
    // The piece under it, on the game's row.
    std::optional<Piece> pieceClavier();
    // A step left (negative) or right, within the row.
    void deplaceClavier(int pas);
    void placeAnneauClavier();
    // The ring follows the game's row, and goes with the game.
    void actualiseAnneauClavier();
    // Back to the first column, as each game starts.
    void remetCurseurClavier();

signals:
    void selectionCliquee();
    void paletteCliquee(Piece pion);
    void pieceRelachee(Piece piece, Qt::MouseButton button);

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void creePieces(const Layout &l);
    void placePieces(const Layout &l, int hauteurBande);
    Layout ajusteImagePlateau(int largeurVue);
    void chargeImagePlateau(int largeur);
    void placeDefilement(const Defilement &d, int largeurVue);
    void placeMarquesCacheCurseur(const Layout &l);
    // The cursor where the game, or the climb under way, has it.
    QRect rectCurseur(const Layout &l) const;
    int cibleDefilement(const Layout &l) const;
    void chargePion(Control *control, int code);
    void placeMarques(const Piece &pion);
    const GameModel &jeu() const;

    Environment &m_env;
    const ImageCollection &m_images;
    const Session &m_session;
    ScrollBox *m_defilement = nullptr;
    Panel *m_panneau = nullptr;
    ImageControl *m_image = nullptr, *m_cache = nullptr, *m_curseur = nullptr;
    bool m_premierePeinture = false; // shown, not yet painted
    ImageControl *m_selection = nullptr, *m_selectionBande = nullptr;
    Panel *m_bande = nullptr, *m_barre = nullptr;
    Control *m_ascenseur = nullptr;
    PiecesPlateau m_pieces;
    Mesures m_mesures {};
    Echelle m_echelle {};
    QString m_nomPlateau; // the board picture of the category
    QString m_plateauAffiche; // the one the view shows
    // Decodes the sharper board picture once a resize has settled.
    QTimer *m_timerImage = nullptr;
    // A drag of the thumb or the board: where the pointer and the scroll
    // were when it began.
    bool IsScrolling = false;
    int PosScroll = 0, PosBar = 0;
    double CoeffScroll = 0;
    int m_etapeMontee = 0; // 1..5 while the cursor climbs
    bool m_marquesPions = false;
    int colonneClavier = 1; // the keyboard cursor on the current row
    int rangeeClavier = 0; // the row it was last placed on
    QPointer<QWidget> m_anneau; // lies on the cell under the keyboard cursor
};

} // namespace cq
