/*
 * Holds the words of the two score dialogs in two constant tables, one row per language, and hands
 * out a pointer to the row asked for. Both lookups go through the same bounds check, so a bad
 * language number gives nullptr and never a wrong row. The two line builders take a row already
 * looked up, by reference, so the caller must have ruled out nullptr first. Strings stay as UTF-8
 * bytes in the tables and become QString only when a line is built.
 */
#include "online/onlinetexts.h"

#include <array>

namespace cq
{

namespace
{

    // The German holes word is the English one, and the Italian category title
    // begins with a small letter: the dialog has always read so.
    constexpr std::array<TextesScore, 5> kScore { {
        { "Beste Zeit", "Beste Anzahl der Versuche", "Spitznamen:", "Email (optional):", "Zeit:",
            "Anzahl der Versuche:", "Kategorie:", "Anzahl der Stücke", "Anzahl der Farben", "Duplikate",
            "Holes", "Ja", "Nein", "OK", "stornieren", "Falsche Spitznamen", "Falsche E-Mail" },
        { "Best time", "Best number of tries", "Nickname:", "Email (optional):", "Time:", "Number of tries:",
            "Category:", "Number of pieces", "Number of colors", "Duplicates", "Holes", "Yes", "No", "OK",
            "Cancel", "Incorrect nickname", "Incorrect email" },
        { "Mejor tiempo", "Mejor serie de ensayos", "Apodo:", "Correo electrónico (opcional):", "Tiempo:",
            "Número de intentos:", "Categoría:", "Número de piezas", "Número de colores", "Duplicados",
            "Agujeros", "Sí", "No", "OK", "Cancelar", "Apodo incorrecta", "Correo electrónico incorrecto" },
        { "Meilleur temps", "Meilleur nombre d'essais", "Pseudo:", "Email (facultatif):", "Temps:",
            "Nombre de tentatives:", "Catégorie:", "Nombre de pions", "Nombre de couleurs", "Doublons",
            "Trous", "Oui", "Non", "OK", "Annuler", "Pseudo incorrect", "Email incorrect" },
        { "Miglior tempo", "Miglior numero di tentativi", "Pseudo:", "E-mail (opzionale):", "Tempo:",
            "Numero di tentativi:", "categoria:", "Numero di pezzi", "Numero di colori", "Duplicati", "Fori",
            "Sì", "No", "OK", "Annullare", "Pseudo non corretto", "E-mail non corretta" },
    } };

    // The French titles of the options and of the criterion have no colon.
    constexpr std::array<TextesParties, 5> kParties { {
        { "Sehen Sie die besten Spiele", "Spitznamen:", "Email:", "Zeit:", "Anzahl der Versuche:",
            "Kategorie:", "Optionen:", "Kriterien:", "Beste Punktzahl:", "Kann anzuzeigen:", "Stücke",
            "Farben", "Ohne Löcher", "Ohne Duplikate", "Ja", "Nein", "Spiel anzeigen", "schließen" },
        { "Show the best games", "Nickname:", "Email:", "Time:", "Number of tries:", "Category:", "Options:",
            "Criteria:", "Best score:", "Can display:", "pawns", "colors", "No holes", "No Duplicates", "Yes",
            "No", "View game", "Close" },
        { "Ver los mejores juegos", "Apodo:", "Correo electrónico:", "Tiempo:", "Número de intentos:",
            "Categoría:", "Opciones:", "Criterio:", "Mejor puntaje:", "Puede mostrar:", "piones", "colores",
            "Sin Agujeros", "Sin Duplicados", "Sí", "No", "Ver juegos", "Cerrar" },
        { "Afficher les meilleures parties", "Pseudo:", "Email:", "Temps:", "Nombre d'essais:", "Catégorie:",
            "Options", "Critère", "Meilleur score:", "Affichage possible:", "pions", "couleurs", "Sans trous",
            "Sans doublons", "Oui", "Non", "Afficher le jeu", "Fermer" },
        { "Guarda i migliori giochi", "Pseudo:", "E-mail:", "Tempo:", "Numero di tentativi:", "Categoria:",
            "Opzioni:", "Criteri:", "Miglior punteggio:", "Può visualizzare:", "pioni", "colori",
            "Senza fori", "Senza duplicati", "Sì", "No", "Guarda la partita", "Chiudere" },
    } };

    // Shared by both tables, whose rows are filled by position. Every field is a const char *, so
    // two strings swapped in a row still compile and show up under the wrong label. The array size
    // 5 is part of the parameter type: another language needs a row in each table, the new size
    // here and in both declarations, and a wider range test.
    template<typename T> const T *ligne(const std::array<T, 5> &table, int indexLangue)
    {
        // Language numbers start at 1 and array indexes at 0: 4 (French) reads entry 3, while 0
        // and 6 give nullptr. The range is tested before the subtraction, since 0 - 1 cast to
        // std::size_t would become a huge index.
        return indexLangue >= 1 && indexLangue <= 5 ? &table[std::size_t(indexLangue - 1)] : nullptr;
    }

} // namespace

// The row lives in a constant table for the whole run, so the pointer may be kept and must not be
// freed.
const TextesScore *textesScore(int indexLangue)
{
    return ligne(kScore, indexLangue);
}

const TextesParties *textesParties(int indexLangue)
{
    return ligne(kParties, indexLangue);
}

QString nomCategorie(const TextesParties &t, int nbPions, int nbCouleurs)
{
    // Each arg() fills the lowest numbered marker still left, so the calls must follow the order
    // of the text. With the French row, 5 and 8 give "5 pions - 8 couleurs".
    return QStringLiteral("%1 %2 - %3 %4")
        .arg(nbPions)
        .arg(QString::fromUtf8(t.motPions))
        .arg(nbCouleurs)
        .arg(QString::fromUtf8(t.motCouleurs));
}

QString ligneOption(const char *mot, bool permis, const TextesScore &t)
{
    // The word comes from the caller and the answer from t, so both should be taken from the same
    // language: "Trous" with permis false and the French row gives "Trous: Non".
    return QString::fromUtf8(mot) + QStringLiteral(": ") + QString::fromUtf8(permis ? t.oui : t.non);
}

} // namespace cq
