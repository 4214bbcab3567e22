/*
 * Holds the interface wordings in five languages and builds the composed lines from them. Each
 * table has one row per language, and the accessors reach it through ligne, which turns a language
 * number starting at 1 into a row or a null pointer. The functions that return a QString go
 * through those accessors and handle the null themselves, so an unknown language gives empty words
 * or an empty string. langueDepuisSysteme goes the other way, from a system code to a language
 * number.
 */
#include "ui/textes.h"

#include "game/version.h"

#include <array>

namespace cq
{

namespace
{

    // Rows are filled by position and every field is a const char *, so two swapped captions
    // compile without complaint. A new field in the struct needs its wording at the same place in
    // all five rows.
    constexpr std::array<TextesControles, kNbLangues> kControles { {
        { "Versuch", "Zeit", "Validation", "Start", "Stop", "Optionen", "Größe", "Zurück" },
        { "Try", "Time", "Validation", "Start", "Stop", "Options", "Size", "Back" },
        { "Ensayo", "Tiempo", "Validación", "Start", "Stop", "Opciones", "Tamaño", "Volver" },
        { "Essai", "Temps", "Valider", "Jouer", "Arrêter", "Options", "Taille", "Retour" },
        { "Tentativo", "Tempo", "Validazione", "Start", "Stop", "Opzioni", "Dimensioni", "Indietro" },
    } };

    constexpr std::array<TextesMenu, kNbLangues> kMenus { {
        { "Hilfe", "Anzeige", "Sehen Sie das gesamte Spiel", "Highscores", "Sehen Sie die besten Spiele",
            "Neue Version", "Laden Sie die neue Version" },
        { "Help", "Display", "View the entire game", "Highscores", "Show the best games", "New version",
            "Download the new version" },
        { "Ayuda", "Mostrar", "Ver todo el juego", "Puntuaciones más altas", "Ver los mejores juegos",
            "Nueva versión", "Descarga la nueva versión" },
        { "Aide", "Affichage", "Afficher le jeu entier", "Meilleurs scores", "Afficher les meilleurs jeux",
            "Nouvelle version", "Télécharger la nouvelle version" },
        { "Aiuti", "Mostrare", "Guarda l'intero gioco", "Punteggi più alti", "Guarda i migliori giochi",
            "Nuova versione", "Scarica la nuova versione" },
    } };

    constexpr std::array<TextesTitres, kNbLangues> kTitres { {
        { "Wahl des Spiels", "Spiel-Einstellungen", "Sprache", "Über CQ Royale" },
        { "Choice of game", "Game settings", "Language", "About CQ Royale" },
        { "selección del juego", "configuración del juego", "Idioma", "Acerca CQ Royale" },
        { "Choix du jeu", "Paramètres du jeu", "Langue", "A propos de CQ Royale" },
        { "Scelta di gioco", "Impostazioni di gioco", "Lingua", "Chi CQ Royale" },
    } };

    // Some entries are fragments that texteGagne and textePerdu join to numbers, so their edge
    // spaces count: without the one that opens " tries", the line would read "5tries".
    constexpr std::array<TextesMessage, kNbLangues> kMessages { {
        { "Bitte bestätigen", "Das aktuelle Spiel verloren.", "Wollen Sie das Spiel ändern?", "Sie aufgeben?",
            "Sie gewann", "Gelöst in: ", " Studien", "Zeit: ", "Sie verloren" },
        { "Please confirm", "The current game will be lost.", "Do you want to change the game?",
            "You give up?", "You won", "Solved in: ", " tries", "Time: ", "You lost" },
        { "Por favor confirmar", "El juego actual se perderá.", "¿Quieres cambiar el juego?", "Te rindes?",
            "Te has ganado", "Solucionado en: ", " ensayos", "Tiempo: ", "Perdiste" },
        { "Veuillez confirmer", "La partie en cours sera perdue.", "Voulez-vous changer le jeu?",
            "Vous abandonnez?", "Vous gagnez", "Résolu en: ", " essais", "Temps: ", "Vous perdez" },
        { "Si prega di confermare", "Il gioco in corso verrà perso.", "Vuoi cambiare il gioco?",
            "Ti arrendi?", "Hai vinto", "Risolto in: ", " studi", "Tempo: ", "Avete perso" },
    } };

    // The inner braces fill options[4], whose order is the row order of the options panel;
    // reordering them would put a label beside the wrong setting.
    constexpr std::array<TextesChoix, kNbLangues> kChoix { {
        { "Pionen", "Farben", { "Keine Löcher", "Keine Duplikate", "Ohne Ton", "Bauern Luxus" } },
        { "pawns", "colors", { "No holes", "No duplicates", "No sound", "Pawns ViRevi" } },
        { "piones", "colores", { "Sin agujeros", "Sin duplicados", "Sin audio", "Peones de lujo" } },
        { "pions", "couleurs", { "Sans trous", "Sans doublons", "Sans son", "Pions de luxe" } },
        { "pioni", "colori", { "Senza buchi", "Senza duplicati", "Senza suono", "Pedine di lusso" } },
    } };

    constexpr std::array<TextesAPropos, kNbLangues> kAPropos { {
        { "Kontakt zum Autor", "Webseite", "Laden CQ Royale" },
        { "Contact the author", "Website", "Download CQ Royale" },
        { "Contacta con el autor", "Sitio web", "Descarga CQ Royale" },
        { "Contacter l'auteur", "Site Internet", "Télécharger CQ Royale" },
        { "Contatta l'autore", "Sito", "Scarica CQ Royale" },
    } };

    // Shared lookup behind the accessors. The range is tested before 1 is subtracted, as 0 would
    // otherwise wrap to a huge index. The pointer leads into a constant table, so callers neither
    // free it nor have to copy the row.
    template<typename T> const T *ligne(const std::array<T, kNbLangues> &table, int indexLangue)
    {
        if (indexLangue < 1 || indexLangue > kNbLangues)
            return nullptr;
        return &table[std::size_t(indexLangue - 1)];
    }

} // namespace

const Langue *langue(int indexLangue)
{
    // The only lookup whose table is not defined here: kLangues comes from ui/langues.h, and its
    // order sets the row order of all the others.
    return ligne(kLangues, indexLangue);
}
const TextesControles *textesControles(int indexLangue)
{
    return ligne(kControles, indexLangue);
}
const TextesMenu *textesMenu(int indexLangue)
{
    return ligne(kMenus, indexLangue);
}
const TextesTitres *textesTitres(int indexLangue)
{
    return ligne(kTitres, indexLangue);
}
const TextesMessage *textesMessage(int indexLangue)
{
    return ligne(kMessages, indexLangue);
}

const TextesChoix *textesChoix(int indexLangue)
{
    return ligne(kChoix, indexLangue);
}
const TextesAPropos *textesAPropos(int indexLangue)
{
    return ligne(kAPropos, indexLangue);
}

QString texteChoixJeu(int indexLangue, int indexJeu)
{
    // An unknown game number ends here with an empty string, since without a category there are no
    // numbers to show, whatever the language.
    const auto categorie = categorieDe(indexJeu);
    if (!categorie)
        return {};
    const TextesChoix *t = textesChoix(indexLangue);
    // A null row only empties the two words. The numbers and separators stay, so 4 pegs and 6
    // colours give "4", two spaces, "- 6" and a final space.
    const QString pions = t ? QString::fromUtf8(t->pions) : QString();
    const QString couleurs = t ? QString::fromUtf8(t->couleurs) : QString();
    return QString::number(categorie->nbPions) + QLatin1Char(' ') + pions + QStringLiteral(" - ")
        + QString::number(categorie->nbCouleurs) + QLatin1Char(' ') + couleurs;
}

QString texteVersionAPropos(const QString &dateSortie)
{
    // Title and version are read as Latin-1, so neither may hold UTF-8 accents; the date is
    // already a QString and goes in as given.
    return QString::fromLatin1(kApplicationTitle) + QLatin1Char(' ') + QString::fromLatin1(kVersion)
        + QLatin1Char('\n') + dateSortie;
}

int langueDepuisSysteme(const QString &codeSysteme)
{
    // Only the first two letters count, compared exactly: "FR" of any French locale.
    const QString code = codeSysteme.left(2);
    // The prefix is put in capitals but the system code is not: "FRA" is cut to "FR" and can
    // match, while "fr" never does and falls through to English. The loop counts from 1 because
    // its counter is the language number returned.
    for (int i = 1; i <= kNbLangues; ++i)
        if (code == QString::fromLatin1(kLangues[std::size_t(i - 1)].prefixe).toUpper())
            return i;
    return kIndexAnglais;
}

QString texteGagne(int indexLangue, int tour, const QString &temps)
{
    const TextesMessage *t = textesMessage(indexLangue);
    if (!t)
        return {};
    // For English, 5 tries and a time of "1:23" give "Solved in: 5 tries", then "Time: 1:23" on
    // the second line. The wording after the number is the same for every count, 1 included.
    return QString::fromUtf8(t->gagneAvant) + QString::number(tour) + QString::fromUtf8(t->gagneApres)
        + QLatin1Char('\n') + QString::fromUtf8(t->tempsAvant) + temps;
}

QString textePerdu(int indexLangue, const QString &temps)
{
    const TextesMessage *t = textesMessage(indexLangue);
    // Only the time line, with the same caption as a win; the number of tries is left out.
    return t ? QString::fromUtf8(t->tempsAvant) + temps : QString();
}

QString texteConfirmation(int indexLangue, TypeMessage kind)
{
    const TextesMessage *t = textesMessage(indexLangue);
    if (!t)
        return {};
    // Giving up is the one kind with its own question; any other value gets the two lines about
    // changing the game, so a new kind needs a branch here to say something else.
    if (kind == TypeMessage::Abandon)
        return QString::fromUtf8(t->abandon);
    return QString::fromUtf8(t->changementLigne1) + QLatin1Char('\n')
        + QString::fromUtf8(t->changementLigne2);
}

} // namespace cq
