/*
 * Holds the site's wording as a table fixed at compile time and looks up one language's row by its
 * number. A caller gets a reference to a whole row and reads the fields it needs; nothing is
 * copied, allocated or changed, so the reference stays valid for the whole run and can be shared
 * between threads. The fallback to English works on whole rows: an unknown language number gets
 * the English row, but a text missing from a known row is not filled in from another language.
 */
#include "sitetexts.h"

#include "ui/langues.h"

#include <array>

namespace cq
{

namespace
{

    // Values match the fields of TextesSite by position. The two inner lists act as anchors: one
    // string too many or too few before either of them no longer compiles, but two swapped strings
    // do. A missing language row, colour or final date format compiles too and leaves null
    // pointers. In the presentation, neighbouring literals join into one paragraph, so each piece
    // keeps its last space, and a lost comma would merge two paragraphs. Quotes in the Spanish
    // date protect the d of "de", which would otherwise become the day: 5 March 2024 gives "5 de
    // marzo de 2024".
    constexpr std::array<TextesSite, kNbLangues> kTextes { {
        {
            "Startseite",
            "Sprachen",
            "Zum Inhalt",
            "Das Spiel, das einen Farbcode knackt",
            { "Der Computer versteckt einen Code aus farbigen Stiften. Sie setzen eine Reihe nach der "
              "anderen; nach jeder Reihe zeigen schwarze Stifte die richtige Farbe am richtigen Platz, "
              "weiße die richtige Farbe am falschen Platz.",
                "Sechs Kategorien von 4 Stiften und 6 Farben bis 6 Stiften und 10 Farben, mit oder ohne "
                "doppelte Farben und leere Löcher. Die Zeit und die Versuche zählen.",
                "Die besten Ergebnisse jeder Kategorie stehen online, und jede beste Partie lässt sich "
                "Reihe für Reihe ansehen." },
            "Die Startseite des Spiels",
            "Eine laufende Partie auf dem Brett",
            "Spielen unter Linux",
            "Das Debian-Paket herunterladen",
            "Version",
            "SHA-256",
            "Zurzeit kein Paket zum Herunterladen.",
            "Installieren mit:",
            "Bestenliste",
            "Die Bestenliste ansehen",
            "Doppelte Farben",
            "Leere Löcher",
            "Ja",
            "Nein",
            "Optionen",
            "Beste Zeit",
            "Wenigste Versuche",
            "von",
            "am",
            "Noch kein Rekord",
            "Versuche",
            "Die Partie",
            "Code",
            "Reihe",
            "schwarz",
            "weiß",
            "leeres Loch",
            "Diese Partie lässt sich nicht zeichnen.",
            "Zurück zur Bestenliste",
            { "Rot", "Orange", "Gelb", "Grün", "Blau", "Violett", "Rosa", "Weiß", "Grau", "Schwarz" },
            "d. MMMM yyyy",
        },
        {
            "Home",
            "Languages",
            "Skip to content",
            "The code-breaking peg board game",
            { "The computer hides a code of coloured pegs. You fill one row after another; after each row, "
              "black pegs tell a right colour in the right place, white pegs a right colour in the wrong "
              "place.",
                "Six categories, from 4 pegs and 6 colours to 6 pegs and 10 colours, with or without "
                "repeated colours and empty holes. Your time and your tries count.",
                "The best results of every category are kept online, and each best game can be seen row "
                "by row." },
            "The game's home page",
            "A game in progress on the board",
            "Play on Linux",
            "Download the Debian package",
            "Version",
            "SHA-256",
            "No package to download at the moment.",
            "Install it with:",
            "Best scores",
            "See the best scores",
            "Repeated colours",
            "Empty holes",
            "Yes",
            "No",
            "Options",
            "Best time",
            "Fewest tries",
            "by",
            "on",
            "No record yet",
            "tries",
            "The game",
            "Code",
            "Row",
            "black",
            "white",
            "empty hole",
            "This game cannot be drawn.",
            "Back to the best scores",
            { "Red", "Orange", "Yellow", "Green", "Blue", "Purple", "Pink", "White", "Grey", "Black" },
            "d MMMM yyyy",
        },
        {
            "Inicio",
            "Idiomas",
            "Ir al contenido",
            "El juego de descifrar un código de fichas",
            { "El ordenador esconde un código de fichas de colores. Usted llena una fila tras otra; tras "
              "cada fila, las fichas negras indican un color correcto en su sitio, las blancas un color "
              "correcto fuera de sitio.",
                "Seis categorías, de 4 fichas y 6 colores a 6 fichas y 10 colores, con o sin colores "
                "repetidos y huecos vacíos. Cuentan el tiempo y los intentos.",
                "Los mejores resultados de cada categoría se guardan en línea, y cada mejor partida se "
                "puede ver fila por fila." },
            "La página de inicio del juego",
            "Una partida en curso en el tablero",
            "Jugar en Linux",
            "Descargar el paquete Debian",
            "Versión",
            "SHA-256",
            "Por ahora no hay ningún paquete para descargar.",
            "Instálelo con:",
            "Mejores puntuaciones",
            "Ver las mejores puntuaciones",
            "Colores repetidos",
            "Huecos vacíos",
            "Sí",
            "No",
            "Opciones",
            "Mejor tiempo",
            "Menos intentos",
            "por",
            "el",
            "Aún sin récord",
            "intentos",
            "La partida",
            "Código",
            "Fila",
            "negras",
            "blancas",
            "hueco vacío",
            "Esta partida no se puede dibujar.",
            "Volver a las mejores puntuaciones",
            { "Rojo", "Naranja", "Amarillo", "Verde", "Azul", "Violeta", "Rosa", "Blanco", "Gris", "Negro" },
            "d 'de' MMMM 'de' yyyy",
        },
        {
            "Accueil",
            "Langues",
            "Aller au contenu",
            "Le jeu où l'on perce un code de pions",
            { "L'ordinateur cache un code de pions de couleur. Vous remplissez une rangée après l'autre ; "
              "après chaque rangée, les pions noirs disent une bonne couleur à la bonne place, les blancs "
              "une bonne couleur à la mauvaise place.",
                "Six catégories, de 4 pions et 6 couleurs à 6 pions et 10 couleurs, avec ou sans couleurs "
                "répétées et trous. Le temps et les coups comptent.",
                "Les meilleurs résultats de chaque catégorie sont gardés en ligne, et chaque meilleure "
                "partie se revoit rangée par rangée." },
            "La page d'accueil du jeu",
            "Une partie en cours sur le plateau",
            "Jouer sous Linux",
            "Télécharger le paquet Debian",
            "Version",
            "SHA-256",
            "Aucun paquet à télécharger pour le moment.",
            "Installez-le avec :",
            "Meilleurs scores",
            "Voir les meilleurs scores",
            "Couleurs répétées",
            "Trous",
            "Oui",
            "Non",
            "Options",
            "Meilleur temps",
            "Moins de coups",
            "par",
            "le",
            "Pas encore de record",
            "coups",
            "La partie",
            "Code",
            "Rangée",
            "noirs",
            "blancs",
            "trou vide",
            "Cette partie ne peut pas être dessinée.",
            "Retour aux meilleurs scores",
            { "Rouge", "Orange", "Jaune", "Vert", "Bleu", "Violet", "Rose", "Blanc", "Gris", "Noir" },
            "d MMMM yyyy",
        },
        {
            "Home",
            "Lingue",
            "Vai al contenuto",
            "Il gioco in cui si scopre un codice di pedine",
            { "Il computer nasconde un codice di pedine colorate. Riempite una fila dopo l'altra; dopo ogni "
              "fila, le pedine nere indicano un colore giusto al posto giusto, le bianche un colore giusto "
              "al posto sbagliato.",
                "Sei categorie, da 4 pedine e 6 colori a 6 pedine e 10 colori, con o senza colori ripetuti "
                "e buchi vuoti. Contano il tempo e i tentativi.",
                "I migliori risultati di ogni categoria sono conservati online, e ogni partita migliore si "
                "può rivedere fila per fila." },
            "La pagina iniziale del gioco",
            "Una partita in corso sul tabellone",
            "Giocare su Linux",
            "Scarica il pacchetto Debian",
            "Versione",
            "SHA-256",
            "Al momento nessun pacchetto da scaricare.",
            "Installatelo con:",
            "Migliori punteggi",
            "Vedi i migliori punteggi",
            "Colori ripetuti",
            "Buchi vuoti",
            "Sì",
            "No",
            "Opzioni",
            "Miglior tempo",
            "Meno tentativi",
            "di",
            "il",
            "Ancora nessun record",
            "tentativi",
            "La partita",
            "Codice",
            "Fila",
            "nere",
            "bianche",
            "buco vuoto",
            "Questa partita non si può disegnare.",
            "Torna ai migliori punteggi",
            { "Rosso", "Arancione", "Giallo", "Verde", "Blu", "Viola", "Rosa", "Bianco", "Grigio", "Nero" },
            "d MMMM yyyy",
        },
    } };

} // namespace

// Callers may pass a language number straight from a request, since every int gives a usable row:
// 4 gives the French one at position 3, while 0, -1 and 6 all give the English one at position 1.
// A caller that has to know whether the language was recognised must check the number itself,
// because the returned row does not tell. The texts are plain, not escaped for HTML, and hold
// apostrophes and accented letters, so they need the right decoding and, inside markup, the right
// quoting.
const TextesSite &textesSite(int indexLangue)
{
    // Language numbers start at 1, so 0 is as unknown as a negative number. The upper limit is
    // kNbLangues, the same constant that sizes the table, so the check and the table grow together
    // when a language is added; the new row still has to be written, or this test would let
    // through a number whose texts are all null.
    const bool connue = indexLangue >= 1 && indexLangue <= kNbLangues;
    // The choice is made before 1 is taken off, so both branches use the same numbering from 1.
    // The operator[] of std::array need not check its index, and the cast would turn a negative
    // result into a huge one: without the test above, 0 would become -1 and read far outside the
    // table.
    return kTextes[std::size_t((connue ? indexLangue : kIndexAnglais) - 1)];
}

} // namespace cq
