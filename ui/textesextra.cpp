/*
 * Supplies the wordings for hints, peg marks, records and the games where the computer breaks the
 * player's code. One constant table holds a row per language, and textesExtra hands out a pointer
 * to the row for a language number starting at 1. The strings are raw UTF-8 and some carry %1 or
 * %2 markers, so decoding them and filling in the values is left to whoever displays them.
 */
#include "ui/textesextra.h"

#include "ui/textes.h"

#include <array>

namespace cq
{

namespace
{

    // Rows follow the order German, English, Spanish, French, Italian, and their strings follow
    // the fields of TextesExtra by position. The records wording appears twice in a row because
    // the menu item and the dialog title are separate fields. A missing string would still
    // compile: the later ones would shift by one field and the last would be null. Translations
    // have to keep the markers and their meaning: in the text for a broken code %1 is the number
    // of tries and %2 the time, while in the one for a kept code %1 is the time.
    constexpr std::array<TextesExtra, kNbLangues> kTextes { {
        { "Tipp", "Meine Rekorde", "Symbole auf den Steinen", "Meine Rekorde", "Spiel", "Optionen", "Partien",
            "Gewonnen", "Beste Zeit", "Wenigste Versuche", "Versuche im Schnitt", "ohne Lücken",
            "ohne Wiederholung", "mit Tipp", "Lücken und Wiederholungen", "Gewonnene Partien nach Versuchen",
            "Versuche", "Noch keine beendete Partie.", "Schließen",
            "Die Partie und die Einstellungen konnten nicht gespeichert werden. Diese Datei lässt sich "
            "nicht beschreiben:\n%1",
            "Der Computer knackt meinen Code", "Computer: schwach", "Computer: mittel", "Computer: stark",
            "Ich setze die Bewertungsstifte selbst", "Partien des Computers", "Ihr Code oben", "Ihre Antwort",
            "Unmögliche Antwort", "Kein Code ergibt diese Stifte\nmit den früheren Antworten.",
            "Code geknackt", "Geknackt in %1 Versuchen.\nZeit: %2", "Code gehalten",
            "Ihr Code hat gehalten.\nZeit: %1" },
        { "Hint", "My records", "Marks on the pegs", "My records", "Game", "Options", "Games", "Won",
            "Best time", "Fewest tries", "Average tries", "no holes", "no repeats", "with hints",
            "holes and repeats", "Games won by tries", "Tries", "No finished game yet.", "Close",
            "The game and the settings could not be saved. This file cannot be written:\n%1",
            "The computer breaks my code", "Computer: low strength", "Computer: medium strength",
            "Computer: high strength", "I give the key pegs", "computer's games", "Your code on top",
            "Your answer", "Impossible answer", "No code gives these key pegs\nwith the earlier answers.",
            "Code broken", "Broken in %1 tries.\nTime: %2", "Code kept", "Your code held.\nTime: %1" },
        { "Pista", "Mis récords", "Símbolos en las fichas", "Mis récords", "Juego", "Opciones", "Partidas",
            "Ganadas", "Mejor tiempo", "Menos ensayos", "Ensayos de media", "sin huecos", "sin repeticiones",
            "con pistas", "huecos y repeticiones", "Partidas ganadas por ensayos", "Ensayos",
            "Aún no hay partidas terminadas.", "Cerrar",
            "No se han podido guardar la partida ni los ajustes. No se puede escribir en este archivo:\n%1",
            "El ordenador descifra mi código", "Ordenador: fuerza baja", "Ordenador: fuerza media",
            "Ordenador: fuerza alta", "Pongo yo las fichas de respuesta", "partidas del ordenador",
            "Tu código arriba", "Tu respuesta", "Respuesta imposible",
            "Ningún código da estas fichas\ncon las respuestas anteriores.", "Código descifrado",
            "Descifrado en %1 ensayos.\nTiempo: %2", "Código a salvo",
            "Tu código ha resistido.\nTiempo: %1" },
        { "Indice", "Mes records", "Symboles sur les pions", "Mes records", "Jeu", "Options", "Parties",
            "Gagnées", "Meilleur temps", "Moins d'essais", "Essais en moyenne", "sans trous", "sans doublons",
            "avec indices", "trous et doublons", "Parties gagnées par essais", "Essais",
            "Aucune partie terminée.", "Fermer",
            "La partie et les réglages n'ont pas pu être enregistrés. Impossible d'écrire ce fichier:\n%1",
            "L'ordinateur cherche mon code", "Ordinateur: force faible", "Ordinateur: force moyenne",
            "Ordinateur: force élevée", "Je place les pions de réponse", "parties de l'ordinateur",
            "Votre code en haut", "Votre réponse", "Réponse impossible",
            "Aucun code ne donne ces pions\navec les réponses précédentes.", "Code trouvé",
            "Trouvé en %1 essais.\nTemps: %2", "Code gardé", "Votre code a tenu.\nTemps: %1" },
        { "Suggerimento", "I miei record", "Simboli sulle pedine", "I miei record", "Gioco", "Opzioni",
            "Partite", "Vinte", "Tempo migliore", "Meno tentativi", "Tentativi in media", "senza buchi",
            "senza ripetizioni", "con suggerimenti", "buchi e ripetizioni", "Partite vinte per tentativi",
            "Tentativi", "Ancora nessuna partita finita.", "Chiudi",
            "Non è stato possibile salvare la partita e le impostazioni. Impossibile scrivere questo "
            "file:\n%1",
            "Il computer decifra il mio codice", "Computer: forza bassa", "Computer: forza media",
            "Computer: forza alta", "Metto io le pedine di risposta", "partite del computer",
            "Il tuo codice in alto", "La tua risposta", "Risposta impossibile",
            "Nessun codice dà queste pedine\ncon le risposte precedenti.", "Codice decifrato",
            "Decifrato in %1 tentativi.\nTempo: %2", "Codice al sicuro",
            "Il tuo codice ha resistito.\nTempo: %1" },
    } };

} // namespace

// Callers have to test the result before reading a field, since an unknown number gives no row and
// no default language is chosen here. The row is shared and constant, so it is neither copied nor
// freed.
const TextesExtra *textesExtra(int indexLangue)
{
    // Both ends matter: 0 would wrap to a huge index after the subtraction and the cast below, and
    // a number above kNbLangues would read past the last row.
    if (indexLangue < 1 || indexLangue > kNbLangues)
        return nullptr;
    // Language 1 is row 0, so 4 reads row 3, the French one. The table lasts as long as the
    // program, so the pointer stays valid after a change of language, but it still leads to the
    // old row; the new wordings need a new call.
    return &kTextes[std::size_t(indexLangue - 1)];
}

} // namespace cq
