#include "scoretablepage.h"

#include "game/categories.h"
#include "game/clocktext.h"
#include "pages.h"
#include "ui/langues.h"

#include <array>

namespace cq
{

namespace
{

    struct TableTexts {
        const char *title;
        const char *pegs;
        const char *colours;
        const char *repeats;
        const char *holes;
        const char *bestTime;
        const char *fewestTries;
        const char *player;
        const char *date;
        const char *yes;
        const char *no;
    };

    // One row per language, in the game's order, one column per text: the whole page's wording.
    constexpr std::array<TableTexts, kNbLangues> kTexts { {
        { "Bestenliste", "Stifte", "Farben", "Doppelte Farben", "Leere Löcher", "Beste Zeit",
            "Wenigste Versuche", "Spieler", "Datum", "Ja", "Nein" },
        { "Best scores", "Pegs", "Colours", "Repeated colours", "Empty holes", "Best time", "Fewest tries",
            "Player", "Date", "Yes", "No" },
        { "Mejores puntuaciones", "Fichas", "Colores", "Colores repetidos", "Huecos vacíos", "Mejor tiempo",
            "Menos intentos", "Jugador", "Fecha", "Sí", "No" },
        { "Meilleurs scores", "Pions", "Couleurs", "Couleurs répétées", "Trous", "Meilleur temps",
            "Moins de coups", "Joueur", "Date", "Oui", "Non" },
        { "Migliori punteggi", "Pedine", "Colori", "Colori ripetuti", "Buchi vuoti", "Miglior tempo",
            "Meno tentativi", "Giocatore", "Data", "Sì", "No" },
    } };

    const TableTexts &textsFor(const QString &lang)
    {
        const int indexLangue = indexLangueDePrefixe(lang).value_or(kIndexAnglais);
        return kTexts[std::size_t(indexLangue - 1)];
    }

    QString cell(const QString &text)
    {
        return QStringLiteral("<td>") + text.toHtmlEscaped() + QStringLiteral("</td>");
    }

    // A nickname may be 50 letters without a space: it breaks anywhere rather
    // than widen the table past the window. "break-word" is the older
    // browsers' spelling of the same.
    QString nicknameCell(const QString &pseudo)
    {
        return QStringLiteral("<td style=\"overflow-wrap:anywhere;word-break:break-word\">")
            + pseudo.toHtmlEscaped() + QStringLiteral("</td>");
    }

    QString bestCells(const std::optional<BestScore> &best, bool byTime)
    {
        if (!best)
            return cell(QString()) + cell(QString()) + cell(QString());
        const QString result
            = byTime ? QString::fromStdString(SecondesEnTemps(best->temps)) : QString::number(best->nbCoups);
        return nicknameCell(best->pseudo) + cell(result) + cell(best->date);
    }

    QString header(const TableTexts &t)
    {
        const auto th = [](const char *s, int span = 1) {
            return QStringLiteral("<th colspan=\"%1\">%2</th>").arg(span).arg(QString::fromUtf8(s));
        };
        return QStringLiteral("<tr>") + th(t.pegs) + th(t.colours) + th(t.repeats) + th(t.holes)
            + th(t.bestTime, 3) + th(t.fewestTries, 3) + QStringLiteral("</tr>\n<tr><th colspan=\"4\"></th>")
            + th(t.player) + th("") + th(t.date) + th(t.player) + th("") + th(t.date)
            + QStringLiteral("</tr>\n");
    }

    BestPair storedFor(const QList<KeyedBests> &stored, const ScoreKey &key)
    {
        for (const auto &k : stored) {
            if (k.key == key)
                return k.bests;
        }
        return {};
    }

    QString rows(const TableTexts &t, const QList<KeyedBests> &stored)
    {
        QString out;
        const auto yesNo = [&](bool b) { return cell(QString::fromUtf8(b ? t.yes : t.no)); };
        for (const Categorie &c : kCategories) {
            for (const bool doublons : { false, true }) {
                for (const bool trous : { false, true }) {
                    const BestPair bests
                        = storedFor(stored, ScoreKey { c.nbPions, c.nbCouleurs, doublons, trous });
                    out += QStringLiteral("<tr>") + cell(QString::number(c.nbPions))
                        + cell(QString::number(c.nbCouleurs)) + yesNo(doublons) + yesNo(trous)
                        + bestCells(bests.time, true) + bestCells(bests.tries, false)
                        + QStringLiteral("</tr>\n");
                }
            }
        }
        return out;
    }

} // namespace

QByteArray scoreTablePage(const QString &lang, const QList<KeyedBests> &stored)
{
    const TableTexts &t = textsFor(lang);
    const QString title = QStringLiteral("Colorquest Royale - ") + QString::fromUtf8(t.title);
    return page(title,
        QStringLiteral("<h1>%1</h1>\n<table border=\"1\">\n%2%3</table>")
            .arg(title.toHtmlEscaped(), header(t), rows(t, stored)));
}

} // namespace cq
