// The rules and how to play, as the help shows them in each language. The
// wordings are the game's own, odd spacing included; only the English text
// leaves two empty lines before "How to play".
#include "ui/textes.h"

#include <array>

namespace cq
{

namespace
{

    // One string per language, in the order German, English, Spanish, French, Italian, which has
    // to match the language numbers used by the other text tables. Neighbouring literals are
    // joined by the compiler, so only the comma after a text's last line separates two languages.
    // Losing one would still compile: two texts would run together, the later ones would move up a
    // place and the last entry would be a null pointer. Line breaks in the help come only from the
    // \n escapes; where a literal ends without one, the sentence runs on, so its last space has to
    // stay.
    constexpr std::array<const char *, kNbLangues> kRegles {
        "Regeln\n"
        "\n"
        "Das Ziel des Spiels ist es, Kombination von Farben in einer minimalen Anzahl von Versuchen zu "
        "erraten.\n"
        "A jeder Test, erhält der Spieler eine Antwort wie diese:\n"
        "-Eine kleine schwarze Bauer entspricht einem gut platzierten Bauer (gute Farbe, gute Lage).\n"
        "-Eine kleine weiße Bauer ist ein Bauer verlegt (gute Farbe, falsche Position).\n"
        "Die Position kleine Stücke passen nicht gespielt Bauern.\n"
        "\n"
        "Wie zu spielen\n"
        "\n"
        "Fragen Sie nach einem Stück, wählen Sie einfach die Farbe, indem Sie auf jedem Stück und dann auf "
        "die "
        "gewünschte Position.\n"
        "Um ein Stück zu entfernen, klicken Sie einfach darauf mit der rechten Maustaste.",

        "Rules of game\n"
        "\n"
        "The goal of the game is to duplicate the exact colors and positions of the secret code.\n"
        "For each try, the player obtains an answer as following:\n"
        "- A small black pawn is a pawn positioned (good color, good position).\n"
        "- A small white pawn is a pawn misplaced (good color, wrong position).\n"
        "The position of small pawns don't match the position of played pawns.\n"
        "\n"
        "\n"
        "How to play\n"
        "\n"
        "To put a pawn, just select the color by clicking on any piece and then click the desired location.\n"
        "To remove a piece, just click on it with the right mouse button.",

        "Reglas\n"
        "\n"
        "El objetivo del juego es adivinar la combinación de colores en un número mínimo de ensayos.\n"
        "En cada ensayo, el jugador recibe una respuesta como esta:\n"
        "- Un peón negro pequeño es un peón bien colocado (buen color,  posición, bueno).\n"
        "- Un peón blanco pequeño es un peón fuera de lugar (buen color, posición incorrecta).\n"
        "La posición de las piezas pequeñas no coinciden peones jugado.\n"
        "\n"
        "Cómo jugar\n"
        "\n"
        "Para poner un peón, sólo tienes que seleccionar el color haciendo clic en cualquier parte y luego "
        "haga "
        "clic en el lugar deseado.\n"
        "Para quitar una pieza, basta con hacer clic en él con el botón derecho del ratón.",

        "Règles du jeu\n"
        "\n"
        "Le but du jeu est de deviner la combinaison de couleurs en un nombre minimum d'essais.\n"
        "A chaque essai, le joueur reçoit une réponse comme ceci:\n"
        "- Un petit pion noir correspond à un pion bien placé (bonne couleur, bonne position).\n"
        "- Un petit pion blanc correspond à un pion mal placé (bonne couleur, mauvaise position).\n"
        "La position des petits pions ne correspond pas à celle des pions joués.\n"
        "\n"
        "Comment jouer\n"
        "\n"
        "Pour poser un pion, il suffit de sélectionner la couleur en cliquant sur n'importe quel pion et de "
        "cliquer ensuite sur l'emplacement désiré.\n"
        "Pour retirer un pion, il suffit de cliquer dessus avec le bouton droit de la souris.",

        "Regole\n"
        "\n"
        "Lo scopo del gioco è quello di indovinare combinazione di colori in un numero minimo di prove.\n"
        "A ogni prova, il giocatore riceve una risposta del tipo:\n"
        "-Un pedone piccolo nero corrisponde ad una pedina in buona posizione (buona colori, buona "
        "posizione).\n"
        "-Un pedone piccolo bianco è una pedina fuori posto (buona colori, posizione errata).\n"
        "La posizione di piccoli pezzi non corrispondono pedine giocate.\n"
        "\n"
        "Come si gioca\n"
        "\n"
        "Per mettere un pedone, è sufficiente selezionare il colore facendo clic su qualsiasi pezzo e quindi "
        "fare "
        "clic sulla posizione desiderata.\n"
        "Per rimuovere un pezzo, basta cliccare su di essa con il tasto destro del mouse.",
    };

} // namespace

// Builds a new QString from the table at each call, so the caller may change its copy freely.
// Unlike the table lookups that return a pointer, an unknown language shows here as an empty
// string, with no null to test for.
QString texteAide(int indexLangue)
{
    // Tested before the subtraction below: 0 would become -1, and the cast to std::size_t would
    // turn that into a huge index far outside the array.
    if (indexLangue < 1 || indexLangue > kNbLangues)
        return {};
    // Language numbers start at 1 and the array at 0, so 2 reads entry 1, the English text. The
    // literals hold accented letters such as "ß" and "è", so they have to be decoded as UTF-8;
    // reading them as Latin-1 would show two wrong characters for each.
    return QString::fromUtf8(kRegles[std::size_t(indexLangue - 1)]);
}

} // namespace cq
