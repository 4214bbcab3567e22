// The score check's reply, whatever page comes back: the dialogs it opens are
// at most the four, in their order, each once, and only where a marker says
// so. A page the server writes for a won game opens exactly the dialogs its
// stored bests call for.
#include "fuzz/fuzztarget.h"
#include "online/markers.h"
#include "online/replies.h"
#include "server/pages.h"

namespace
{

// The input: 's' then six bytes for a page the server writes (which bests are
// stored, the game's time and tries, the stored time and tries); any other
// first byte makes the rest a page as any server may send it.
constexpr char kServeur = 's';

bool tiensUnMarqueur(const QStringList &lignes)
{
    for (const QString &ligne : lignes) {
        for (const char *m : cq::marker::kAll) {
            if (ligne.contains(QLatin1String(m)))
                return true;
        }
    }
    return false;
}

void pageQuelconque(const QByteArray &page)
{
    using namespace cq;
    const QStringList lignes = LignesReponse(page);
    const auto dialogues = DialoguesVerification(lignes);
    fuzz::require(dialogues.size() <= 4, "at most the four dialogs");
    for (std::size_t i = 0; i < dialogues.size(); ++i) {
        const TypeScore t = dialogues[i].type;
        fuzz::require(i == 0 || int(dialogues[i - 1].type) < int(t), "each dialog once, in their order");
        fuzz::require(dialogues[i].insert == (t == TypeScore::PremierTemps || t == TypeScore::PremierNbCoups),
            "only the first of a category is inserted");
    }
    if (!tiensUnMarqueur(lignes))
        fuzz::require(dialogues.empty(), "a page without a marker opens nothing");
    for (const QString &ligne : lignes)
        fuzz::require(!ligne.contains(u'\n'), "a line holds no line feed");
}

void pageDuServeur(const std::uint8_t *d)
{
    using namespace cq;
    const bool avecTemps = d[0] & 1, avecNbCoups = d[0] & 2, sansBests = d[0] & 4;
    const ScoreCheck check { ScoreKey { 4, 6, false, false }, d[1] % 12 + 1, d[2] };
    std::optional<BestPair> bests;
    if (!sansBests) {
        bests.emplace();
        if (avecTemps)
            bests->time = BestScore { "a", "", "2026-01-01 00:00:00", d[3], d[4] % 12 + 1, "" };
        if (avecNbCoups)
            bests->tries = BestScore { "b", "", "2026-01-01 00:00:00", d[5], d[6] % 12 + 1, "" };
    }
    std::vector<DialogueScore> attendus;
    if (bests && bests->time && check.temps < bests->time->temps)
        attendus.push_back({ TypeScore::MeilleurTemps, false });
    if (bests && bests->tries && check.nbCoups < bests->tries->nbCoups)
        attendus.push_back({ TypeScore::MeilleurNbCoups, false });
    if (bests && !bests->time)
        attendus.push_back({ TypeScore::PremierTemps, true });
    if (bests && !bests->tries)
        attendus.push_back({ TypeScore::PremierNbCoups, true });
    fuzz::require(DialoguesVerification(LignesReponse(checkPage(check, bests))) == attendus,
        "the server's check page opens the dialogs its bests call for");
}

} // namespace

namespace cq::fuzz
{

std::vector<std::string> seeds()
{
    std::vector<std::string> inputs;
    for (const char bests : { 0, 1, 2, 3, 4 })
        inputs.push_back(std::string { kServeur, bests, 5, 100, 90, 120, 4, 6 });
    for (const std::optional<BestPair> &bests :
        { std::optional<BestPair> {}, std::optional<BestPair> { BestPair {} },
            std::optional<BestPair> { BestPair { BestScore { "a", "", "", 100, 5, "" }, std::nullopt } } })
        inputs.push_back(checkPage(ScoreCheck { ScoreKey { 4, 6 }, 3, 50 }, bests).toStdString());
    inputs.push_back("tempsbest\r\nnbcoupsbest tempsvide\r\n");
    return inputs;
}

std::vector<std::string> dictionary()
{
    std::vector<std::string> mots { "\r\n", "\n", "<br>" };
    for (const char *m : marker::kAll)
        mots.emplace_back(m);
    return mots;
}

} // namespace cq::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size >= 8 && data[0] == kServeur)
        pageDuServeur(data + 1);
    else
        pageQuelconque(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
