#pragma once

#include <array>
#include <span>
#include <string_view>

namespace cq
{

// The score server's side of the game: every address it answers and every key
// of their queries, written once for the game that asks and the server that
// answers. The old names stay: servers and links already out there use them.

// The keys of the queries.
enum class CleRequete {
    NbPions,
    NbCouleurs,
    Doublons,
    Trous,
    NbCoups,
    Temps,
    TempsNbCoups,
    Pseudo,
    Email,
    Partie,
    Lang
};

constexpr const char *nomCle(CleRequete cle)
{
    switch (cle) {
    case CleRequete::NbPions:
        return "nbpions";
    case CleRequete::NbCouleurs:
        return "nbcouleurs";
    case CleRequete::Doublons:
        return "doublons";
    case CleRequete::Trous:
        return "trous";
    case CleRequete::NbCoups:
        return "nbcoups";
    case CleRequete::Temps:
        return "temps";
    case CleRequete::TempsNbCoups:
        return "temps_nbcoups";
    case CleRequete::Pseudo:
        return "pseudo";
    case CleRequete::Email:
        return "email";
    case CleRequete::Partie:
        return "partie";
    case CleRequete::Lang:
        return "lang";
    }
    return "";
}

// What the server's pages are for.
enum class PageServeur {
    Accueil, // the home page, for people
    Version, // the latest version's number
    VerificationScore, // whether a won game makes a record
    MeilleurScore, // the best of a category and criterion
    InsertionScore, // a first result of its category
    MiseAJourScore, // a result that beats the stored one
    TableScores, // the public table of the bests, for people
    Executable, // the game's latest executable
    Signature, // its signed statement
};

// The folder of the game's pages: "/cqroyale" answers as the home page does.
inline constexpr char kDossierServeur[] = "/cqroyale";

// The four keys that name a category with its options.
inline constexpr std::array<CleRequete, 4> kClesCategorie { CleRequete::NbPions, CleRequete::NbCouleurs,
    CleRequete::Doublons, CleRequete::Trous };

namespace detail
{
    using enum CleRequete;
    inline constexpr std::array<CleRequete, 6> kClesVerification { NbPions, NbCouleurs, Doublons, Trous,
        NbCoups, Temps };
    inline constexpr std::array<CleRequete, 5> kClesMeilleurScore { NbPions, NbCouleurs, Doublons, Trous,
        TempsNbCoups };
    inline constexpr std::array<CleRequete, 10> kClesScore { Pseudo, Email, Temps, NbCoups, NbPions,
        NbCouleurs, Doublons, TempsNbCoups, Trous, Partie };
    inline constexpr std::array<CleRequete, 1> kClesTable { Lang };
} // namespace detail

struct AdressePage {
    PageServeur page;
    const char *chemin; // from the server's root
    // Every key, in the order the game writes them; the server takes no other.
    // The table's "lang" alone may be left out (a link typed by hand).
    std::span<const CleRequete> cles;
};

inline constexpr std::array<AdressePage, 9> kPagesServeur { {
    { PageServeur::Accueil, "/cqroyale/", {} },
    { PageServeur::Version, "/cqroyale/cqroyale_sendversion.php", {} },
    { PageServeur::VerificationScore, "/cqroyale/cqroyale_meilleur_temps.php", detail::kClesVerification },
    { PageServeur::MeilleurScore, "/cqroyale/cqroyale_recupere_scores.php", detail::kClesMeilleurScore },
    { PageServeur::InsertionScore, "/cqroyale/cqroyale_insert_score.php", detail::kClesScore },
    { PageServeur::MiseAJourScore, "/cqroyale/cqroyale_update_score.php", detail::kClesScore },
    { PageServeur::TableScores, "/cqroyale/cqroyale_affiche_scores.php", detail::kClesTable },
    { PageServeur::Executable, "/cqroyale/telechargement/CQRoyale.exe", {} },
    { PageServeur::Signature, "/cqroyale/telechargement/CQRoyale.exe.sig", {} },
} };

constexpr const AdressePage &adressePage(PageServeur page)
{
    for (const AdressePage &a : kPagesServeur) {
        if (a.page == page)
            return a;
    }
    return kPagesServeur[0];
}

constexpr const char *cheminPage(PageServeur page)
{
    return adressePage(page).chemin;
}

constexpr std::span<const CleRequete> clesPage(PageServeur page)
{
    return adressePage(page).cles;
}

// The last part of a page's address: a download's file name in the server's folder.
constexpr std::string_view nomFichierPage(PageServeur page)
{
    const std::string_view chemin = cheminPage(page);
    return chemin.substr(chemin.rfind('/') + 1);
}

} // namespace cq
