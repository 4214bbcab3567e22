/*
 * Holds the download dialog's texts in a constant table, one row for each of five languages, and
 * gives out a pointer to a row. The table lasts as long as the program, so the caller frees
 * nothing.
 */
#include "online/textestele.h"

#include <array>

namespace cq
{

namespace
{

    // The rows fill TextesTele by position. A member added or moved there needs the same change in
    // all five rows, and since all are plain strings the compiler does not notice two that are
    // swapped. The row order is the language numbering.
    constexpr std::array<TextesTele, 5> kTextes { {
        { "Laden CQRoyale ", "Herunterladen", "Stornieren", "Wird geladen ...", "Laden unterbrochen.",
            "Laden abgeschlossen.", "Die Datei konnte nicht heruntergeladen werden.",
            "Die Datei konnte nicht geöffnet werden.", "B",
            "Menge heruntergeladen: ", "Abgelaufene Zeit: ", "Geschätzte verbleibende Zeit: ", " zu " },
        { "Download CQRoyale ", "Download", "Cancel", "Loading ...", "Download interrupted.",
            "Download complete.", "The file could not be downloaded.", "The file could not be opened.", "b",
            "Quantity downloaded: ", "Elapsed Time: ", "Estimated time remaining: ", " to " },
        { "Descarga CQRoyale ", "Descargar", "Cancelar", "Cargando ...", "Descarga interrumpida.",
            "Descarga completa.", "El archivo no puede ser descargado.", "El archivo no se pudo abrir.", "b",
            "Cantidad descargada: ", "Tiempo transcurrido: ", "Tiempo restante estimado: ", " a " },
        { "Téléchargement de CQRoyale ", "Télécharger", "Annuler", "Téléchargement en cours...",
            "Téléchargement interrompu.", "Téléchargement terminé.", "Le fichier n'a pas pu être téléchargé.",
            "Le fichier n'a pas pu être ouvert.", "o",
            "Quantité téléchargée: ", "Temps écoulé: ", "Temps restant estimé: ", " à " },
        { "Scarica CQRoyale ", "Caricare", "Annullare", "Caricamento in corso ...", "Caricamento interrotto.",
            "Caricamento completato.", "Il file non può essere scaricato.", "Il file non può essere aperto.",
            "b", "Quantità scaricata: ", "Tempo trascorso: ", "Tempo residuo stimato: ", " a " },
    } };

} // namespace

const TextesTele *textesTele(int indexLangue)
{
    // Tested while still signed: 0 less one would turn into a huge index once converted.
    if (indexLangue < 1 || indexLangue > int(kTextes.size()))
        return nullptr;
    // Numbers start at 1 and rows at 0, so 4 reads row 3, the French one.
    return &kTextes[std::size_t(indexLangue - 1)];
}

} // namespace cq
