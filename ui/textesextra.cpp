#include "ui/textesextra.h"

#include "ui/textes.h"

#include <array>

namespace cq
{

namespace
{

    constexpr std::array<TextesExtra, kNbLangues> kTextes { {
        { "Tipp", "Meine Rekorde", "Symbole auf den Steinen", "Meine Rekorde", "Spiel", "Optionen", "Partien",
            "Gewonnen", "Beste Zeit", "Wenigste Versuche", "Versuche im Schnitt", "ohne Lücken",
            "ohne Wiederholung", "mit Tipp", "Lücken und Wiederholungen", "Gewonnene Partien nach Versuchen",
            "Versuche", "Noch keine beendete Partie.", "Schließen",
            "Die Partie und die Einstellungen konnten nicht gespeichert werden. Diese Datei lässt sich "
            "nicht beschreiben:\n%1" },
        { "Hint", "My records", "Marks on the pegs", "My records", "Game", "Options", "Games", "Won",
            "Best time", "Fewest tries", "Average tries", "no holes", "no repeats", "with hints",
            "holes and repeats", "Games won by tries", "Tries", "No finished game yet.", "Close",
            "The game and the settings could not be saved. This file cannot be written:\n%1" },
        { "Pista", "Mis récords", "Símbolos en las fichas", "Mis récords", "Juego", "Opciones", "Partidas",
            "Ganadas", "Mejor tiempo", "Menos ensayos", "Ensayos de media", "sin huecos", "sin repeticiones",
            "con pistas", "huecos y repeticiones", "Partidas ganadas por ensayos", "Ensayos",
            "Aún no hay partidas terminadas.", "Cerrar",
            "No se han podido guardar la partida ni los ajustes. No se puede escribir en este archivo:\n%1" },
        { "Indice", "Mes records", "Symboles sur les pions", "Mes records", "Jeu", "Options", "Parties",
            "Gagnées", "Meilleur temps", "Moins d'essais", "Essais en moyenne", "sans trous", "sans doublons",
            "avec indices", "trous et doublons", "Parties gagnées par essais", "Essais",
            "Aucune partie terminée.", "Fermer",
            "La partie et les réglages n'ont pas pu être enregistrés. Impossible d'écrire ce fichier:\n%1" },
        { "Suggerimento", "I miei record", "Simboli sulle pedine", "I miei record", "Gioco", "Opzioni",
            "Partite", "Vinte", "Tempo migliore", "Meno tentativi", "Tentativi in media", "senza buchi",
            "senza ripetizioni", "con suggerimenti", "buchi e ripetizioni", "Partite vinte per tentativi",
            "Tentativi", "Ancora nessuna partita finita.", "Chiudi",
            "Non è stato possibile salvare la partita e le impostazioni. Impossibile scrivere questo "
            "file:\n%1" },
    } };

} // namespace

const TextesExtra *textesExtra(int indexLangue)
{
    if (indexLangue < 1 || indexLangue > kNbLangues)
        return nullptr;
    return &kTextes[std::size_t(indexLangue - 1)];
}

} // namespace cq
