#pragma once

#include "board/piece.h"

#include <map>

namespace cq
{

class ImageControl;

// The pieces of the board and of the palette strip, by what each one is: the
// board's view finds a piece by its row and column, and never reads them back
// from its name.
class PiecesPlateau
{
public:
    void ajoute(const Piece &piece, ImageControl *control) { m_pieces[piece] = control; }
    // Nothing for a piece the category does not have.
    ImageControl *piece(const Piece &piece) const
    {
        const auto it = m_pieces.find(piece);
        return it == m_pieces.end() ? nullptr : it->second;
    }
    // Palette pegs first (the board's, then the strip's), then the cells,
    // the code cells and the key pegs.
    template<typename F> void pourChaque(F &&f) const
    {
        for (const auto &[p, c] : m_pieces)
            f(p, c);
    }
    // The controls were freed with their category.
    void oublie() { m_pieces.clear(); }

private:
    std::map<Piece, ImageControl *> m_pieces;
};

} // namespace cq
