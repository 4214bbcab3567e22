// The best score reply and its line: from any page, the best taken is the
// first marked line's six fields, none of which spans a "<br>"; from a page
// the server writes, every field comes back as stored, whatever a player put
// in the nickname and the e-mail address the dialog and the server accept.
#include "fuzz/fuzztarget.h"
#include "fuzz/gameinputs.h"
#include "online/freetext.h"
#include "online/markers.h"
#include "online/recordtext.h"
#include "online/replies.h"
#include "server/pages.h"

#include <algorithm>

namespace
{

// The input: 's', the category (byte % 6 + 1), the time's two bytes, then the
// nickname and the e-mail address split by kSeparateur, for a page the server
// writes; any other first byte makes the rest a page as any server may send it.
constexpr char kServeur = 's';
constexpr char kSeparateur = '\x1f';
constexpr std::size_t kEntete = 4;

void pageQuelconque(const QByteArray &page)
{
    using namespace cq;
    const QStringList lignes = LignesReponse(page);
    const ReponseMeilleurScore r = LitReponseMeilleurScore(lignes);
    const auto premiere = std::find_if(lignes.begin(), lignes.end(),
        [](const QString &l) { return l.contains(QLatin1String(marker::kMeilleurScoreTrouve)); });
    fuzz::require(r.trouve.has_value() == (premiere != lignes.end()), "a best is read from a marked line");
    if (!r.trouve)
        return;
    const MeilleurScore &m = *r.trouve;
    const MeilleurScore d = DecodeMeilleurScore(*premiere);
    fuzz::require(m.PseudoStr == d.PseudoStr && m.EmailStr == d.EmailStr && m.DateStr == d.DateStr
            && m.TempsStr == d.TempsStr && m.NbCoupsStr == d.NbCoupsStr && m.PartieStr == d.PartieStr,
        "the first marked line is the best");
    for (const QString *champ :
        { &m.PseudoStr, &m.EmailStr, &m.DateStr, &m.TempsStr, &m.NbCoupsStr, &m.PartieStr })
        fuzz::require(!champ->contains(QLatin1String("<br>")), "no field spans a separator");
    fuzz::require(m.PartieStr == m.PartieStr.trimmed(), "the record comes without blanks around it");
}

void pageDuServeur(const std::uint8_t *data, std::size_t size)
{
    using namespace cq;
    const int indexJeu = data[1] % 6 + 1;
    const int temps = data[2] * 256 + data[3];
    const QByteArray reste(reinterpret_cast<const char *>(data + kEntete), qsizetype(size - kEntete));
    const qsizetype coupure = reste.indexOf(kSeparateur);
    const QString pseudo = QString::fromUtf8(reste.left(coupure < 0 ? reste.size() : coupure));
    const QString email = coupure < 0 ? QString() : QString::fromUtf8(reste.mid(coupure + 1));
    // Only what the score dialog sends and the server stores.
    if (cleanPseudo(pseudo) != pseudo || cleanEmail(email) != email)
        return;
    const GameModel partie = fuzz::playedGame(indexJeu, 3, true, unsigned(temps));
    const BestScore stocke { pseudo, email, QStringLiteral("2026-12-14 01:02:03"), temps, partie.tour,
        QString::fromStdString(TextePartie(partie)) };
    const ReponseMeilleurScore r = LitReponseMeilleurScore(LignesReponse(bestPage(stocke)));
    fuzz::require(r.trouve && !r.aucun, "a stored best is found");
    const MeilleurScore &m = *r.trouve;
    fuzz::require(m.PseudoStr == stocke.pseudo, "the nickname comes back as stored");
    fuzz::require(m.EmailStr == maskEmail(stocke.email), "the e-mail address comes back masked");
    fuzz::require(m.DateStr == stocke.date, "the date comes back");
    fuzz::require(LitEntier(m.TempsStr) == stocke.temps && LitEntier(m.NbCoupsStr) == stocke.nbCoups,
        "the time and the tries come back");
    fuzz::require(m.PartieStr == stocke.partie, "the record comes back");
}

} // namespace

namespace cq::fuzz
{

std::vector<std::string> seeds()
{
    std::vector<std::string> inputs {
        std::string { kServeur, 0, 0, 90 } + "Jane" + kSeparateur + "jane@example.org",
        std::string { kServeur, 5, 1, 2 } + "a=b<br" + kSeparateur,
        std::string { kServeur, 3, 0, 7 } + "Zoë ☺" + kSeparateur + "z@x",
    };
    const GameModel m = playedGame(2, 4, true, 11);
    inputs.push_back(bestPage(BestScore { "Max", "max@example.org", "2026-01-02 03:04:05", 75, 4,
                                  QString::fromStdString(TextePartie(m)) })
                         .toStdString());
    inputs.push_back(bestPage(std::nullopt).toStdString());
    return inputs;
}

std::vector<std::string> dictionary()
{
    std::vector<std::string> mots { "<br>", "=", "\r\n",
        "pseudo=", "email=", "date=", "temps=", "nbcoups=", "partie=", std::string(1, kSeparateur) };
    for (const char *m : marker::kAll)
        mots.emplace_back(m);
    return mots;
}

} // namespace cq::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size >= kEntete && data[0] == kServeur)
        pageDuServeur(data, size);
    else
        pageQuelconque(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
