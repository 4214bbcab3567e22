/*
 * Converts pieces to names and back, and reads the code a piece stands for from the game model. A
 * name is a prefix and one number that packs row and column, so reading it means finding the
 * number's range first and then dividing. For pieces within the board's limits, NomPiece and
 * LitNomPiece undo each other.
 */
#include "board/piece.h"

namespace cq
{

namespace
{

    constexpr int kPremierCode = 160;
    constexpr int kParRangee = 10;
    constexpr int kParRangeeCle = 1000;

    // Plain decimal digits without a leading zero: the only numbers the names hold.
    std::optional<int> nombre(QStringView texte)
    {
        // Five digits are enough for the largest key peg number and cannot overflow an int.
        // Refusing a leading zero also refuses 0 itself and gives each number a single spelling.
        if (texte.isEmpty() || texte.size() > 5 || texte.front() == u'0')
            return std::nullopt;
        int n = 0;
        for (QChar c : texte) {
            // Tested before digitValue, which would also accept the digits of other scripts.
            if (c < u'0' || c > u'9')
                return std::nullopt;
            n = 10 * n + c.digitValue();
        }
        return n;
    }

    bool dans(int v, int min, int max)
    {
        return v >= min && v <= max;
    }

    // 156 gives row 15, column 6, and 3002 gives row 3, place 2. The final range check rejects the
    // gaps, such as 20, whose column would be 0.
    std::optional<Piece> pieceDuPlateau(int n)
    {
        if (dans(n, 1, kMaxCouleurs))
            return Piece { RolePiece::Palette, 0, n };
        if (dans(n - kPremierCode, 1, kMaxPions))
            return Piece { RolePiece::Code, 0, n - kPremierCode };
        const bool cle = n > kParRangeeCle;
        const int pas = cle ? kParRangeeCle : kParRangee;
        const Piece p { cle ? RolePiece::Cle : RolePiece::Case, n / pas, n % pas };
        if (dans(p.rangee, 1, kMaxRangees) && dans(p.colonne, 1, kMaxPions))
            return p;
        return std::nullopt;
    }

} // namespace

QString NomPiece(const Piece &piece)
{
    switch (piece.role) {
    case RolePiece::Palette:
        return QStringLiteral("P%1").arg(piece.colonne);
    case RolePiece::PaletteBande:
        return QStringLiteral("PP%1").arg(piece.colonne);
    case RolePiece::Case:
        return QStringLiteral("P%1").arg(kParRangee * piece.rangee + piece.colonne);
    case RolePiece::Code:
        return QStringLiteral("P%1").arg(kPremierCode + piece.colonne);
    case RolePiece::Cle:
        return QStringLiteral("P%1").arg(kParRangeeCle * piece.rangee + piece.colonne);
    }
    return {};
}

std::optional<Piece> LitNomPiece(QStringView nom)
{
    // The longer prefix goes first: after a single P, the second one would be refused as a digit.
    if (nom.startsWith(u"PP")) {
        const auto k = nombre(nom.mid(2));
        // No lower bound is needed, since nombre never returns 0.
        if (k && *k <= kMaxCouleurs)
            return Piece { RolePiece::PaletteBande, 0, *k };
        return std::nullopt;
    }
    if (!nom.startsWith(u'P'))
        return std::nullopt;
    const auto n = nombre(nom.mid(1));
    return n ? pieceDuPlateau(*n) : std::nullopt;
}

int TagPiece(RolePiece role)
{
    switch (role) {
    case RolePiece::Palette:
    case RolePiece::PaletteBande:
        return 1;
    case RolePiece::Case:
        return 2;
    case RolePiece::Code:
        return 3;
    case RolePiece::Cle:
        return 4;
    }
    return 0;
}

// Row and column index the model's arrays unchecked, so the piece must lie within the board's
// limits.
std::optional<int> CodeDuModele(const GameModel &m, const Piece &p)
{
    switch (p.role) {
    case RolePiece::Case:
        if (m.partieEnCours && p.rangee == m.tour)
            return m.coup[p.colonne];
        return m.partie[p.rangee][p.colonne];
    case RolePiece::Cle:
        // A row stores its pegs first and its key pegs after them: if pionsBornes gives 4, place 2
        // is read at index 6.
        return m.partie[p.rangee][pionsBornes(m.nbPions) + p.colonne];
    case RolePiece::Code:
        return m.combinaison[p.colonne];
    case RolePiece::Palette:
    case RolePiece::PaletteBande:
        break;
    }
    return std::nullopt;
}

} // namespace cq
