// The game record text of a best score reply, as any server may send it: the
// reader takes it whole or leaves the board alone, and what it takes is what
// the text says, row for row and letter for letter.
#include "fuzz/fuzztarget.h"
#include "fuzz/gameinputs.h"
#include "game/gametext.h"
#include "online/recordtext.h"

#include <algorithm>

namespace
{

// The input: one byte for the board's category ('1' to '6'; any other byte
// gives nbPions = byte % 8 and nbRangees = byte % 17, for sizes no category
// has), one for the number of rows to read ('a' for none), then the record.
constexpr std::size_t kEntete = 2;

cq::GameModel board(char categorie)
{
    cq::GameModel m;
    if (!m.PrendCategorie(categorie - '0')) {
        m.nbPions = static_cast<unsigned char>(categorie) % 8;
        m.nbRangees = static_cast<unsigned char>(categorie) % 17;
    }
    // What the replay's preparation leaves on the board before reading.
    m.InitPartie();
    return m;
}

// Every cell of rows 1..K and every code position as the text writes them.
bool holdsTheText(const cq::GameModel &m, std::string_view texte, int K)
{
    using namespace cq;
    const int n = m.nbPions;
    for (int r = 1; r <= K; ++r) {
        for (int c = 1; c <= 2 * n; ++c) {
            const std::size_t i = std::size_t((r - 1) * 4 * n + 2 * (c - 1));
            if (m.partie[r][c] != (texte[i] - '0') * 10 + (texte[i + 1] - '0') - 10)
                return false;
        }
    }
    for (int p = 1; p <= n; ++p) {
        if (m.combinaison[p] < 0
            || kLettresCode[std::size_t(m.combinaison[p])] != texte[texte.size() - std::size_t(n - p + 1)])
            return false;
    }
    return true;
}

} // namespace

namespace cq::fuzz
{

std::vector<std::string> seeds()
{
    std::vector<std::string> inputs;
    for (int indexJeu = 1; indexJeu <= 6; ++indexJeu) {
        for (const int rows : { 1, indexJeu + 2 }) {
            const GameModel m = playedGame(indexJeu, rows, true, unsigned(100 * indexJeu + rows));
            inputs.push_back(std::string { char('0' + indexJeu), char('a' + rows) } + TextePartie(m));
        }
    }
    // None of the rows read: only the code counts.
    inputs.push_back("1a" + TextePartie(playedGame(1, 4, true, 7)));
    return inputs;
}

std::vector<std::string> dictionary()
{
    return { std::string(kLettresCode), "10", "21", "22" };
}

} // namespace cq::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace cq;
    if (size < kEntete)
        return 0;
    GameModel m = board(char(data[0]));
    const int K = int(data[1]) - 'a';
    const std::string_view texte = fuzz::text(data + kEntete, size - kEntete);
    const GameModel avant = m;
    if (!LitTextePartie(texte, K, m)) {
        fuzz::require(m.partie == avant.partie && m.combinaison == avant.combinaison,
            "a record refused leaves the board alone");
        return 0;
    }
    fuzz::require(holdsTheText(m, texte, K), "a record read holds what its text says");
    for (int r = K + 1; r <= kMaxRangees; ++r)
        fuzz::require(m.partie[r] == avant.partie[r], "rows after those read are left alone");
    if (K == m.nbRangees)
        fuzz::require(TextePartie(m) == texte, "a whole record read writes back the same text");
    return 0;
}
