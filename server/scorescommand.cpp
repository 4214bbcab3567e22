/*
 * Lets an operator list the stored bests or delete one from the command line. runScoresCommand()
 * turns the "key=value" words into the same QueryValues a web request gives, so the request
 * parsers check them under the same rules. Only a command that was understood opens the database,
 * and then list() or remove() does the work. The exit code is 0 when done, 1 when the database
 * fails or there was nothing to delete, and 2 for a usage error.
 */
#include "scorescommand.h"

#include "online/protocole.h"
#include "scorestore.h"

namespace cq
{

namespace
{

    constexpr char kUsage[] = "usage: cqroyale-server --config FILE scores list "
                              "[nbpions=N nbcouleurs=C doublons=0|1 trous=0|1]\n"
                              "       cqroyale-server --config FILE scores delete "
                              "nbpions=N nbcouleurs=C doublons=0|1 trous=0|1 temps_nbcoups=0|1\n";

    // Does for words what decodeQuery() does for a query, without percent-decoding, and refuses
    // repeated keys as well.
    std::optional<QueryValues> keyValues(const QStringList &words)
    {
        QueryValues values;
        for (const QString &word : words) {
            const qsizetype eq = word.indexOf(u'=');
            // A word without "=" gives -1 and one that starts with it gives 0; neither has a key.
            if (eq <= 0 || values.contains(word.left(eq)))
                return std::nullopt;
            values.add(word.left(eq), word.mid(eq + 1));
        }
        return values;
    }

    // The category as the query's words, so that a listed line can be given back to delete.
    QString keyWords(const ScoreKey &k)
    {
        // The options are printed as 0 or 1, the only forms flag() reads back.
        const std::pair<CleRequete, int> values[]
            = { { CleRequete::NbPions, k.nbPions }, { CleRequete::NbCouleurs, k.nbCouleurs },
                  { CleRequete::Doublons, int(k.doublons) }, { CleRequete::Trous, int(k.trous) } };
        QStringList words;
        for (const auto &[key, value] : values)
            words << QLatin1String(nomCle(key)) + u'=' + QString::number(value);
        return words.join(u' ');
    }

    // Between double quotes and escaped as in a JSON string, so that a quote or
    // a backslash in a nickname neither ends its value early nor makes up the
    // next one, and a control character neither breaks the line nor reaches
    // the operator's terminal: every line reads back as it was stored.
    QString quoted(const QString &text)
    {
        QString out(1, u'"');
        // Goes through UTF-16 units; the halves of a surrogate pair are in none of the escaped
        // categories, so such a character comes out whole.
        for (const QChar c : text) {
            if (c == u'"' || c == u'\\')
                out += QStringLiteral("\\") + c;
            else if (c == u'\n')
                out += QStringLiteral("\\n");
            else if (c == u'\r')
                out += QStringLiteral("\\r");
            else if (c == u'\t')
                out += QStringLiteral("\\t");
            else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
                || c.category() == QChar::Separator_Paragraph)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
            else
                out += c;
        }
        return out + u'"';
    }

    void printBest(
        QTextStream &out, const ScoreKey &key, Criterion criterion, const std::optional<BestScore> &b)
    {
        // A category may have only one of its two bests, or none; a missing one prints no line.
        if (!b)
            return;
        // The words up to the double blank are exactly those that delete takes. The stored texts
        // after it are quoted, as they may hold blanks.
        out << keyWords(key) << " temps_nbcoups=" << int(criterion) << "  temps=" << b->temps
            << " nbcoups=" << b->nbCoups << " date=" << quoted(b->date) << " pseudo=" << quoted(b->pseudo)
            << " email=" << quoted(b->email) << "\n";
    }

    int list(ScoreStore &store, const std::optional<ScoreKey> &only, QTextStream &out, QTextStream &err)
    {
        QList<KeyedBests> stored;
        if (only) {
            // The entry goes in first, with empty bests, so that bests() can fill it in place and
            // the loop below serves both cases.
            stored.append({ *only, {} });
            if (!store.bests(*only, stored.front().bests)) {
                err << "cannot read the database\n";
                return 1;
            }
        } else if (!store.allBests(stored)) {
            err << "cannot read the database\n";
            return 1;
        }
        // Reached only after a full read, so a failure leaves no partial list. An empty result
        // prints nothing and still returns 0.
        for (const KeyedBests &k : stored) {
            printBest(out, k.key, Criterion::Time, k.bests.time);
            printBest(out, k.key, Criterion::Tries, k.bests.tries);
        }
        return 0;
    }

    int remove(ScoreStore &store, const BestRequest &which, QTextStream &out, QTextStream &err)
    {
        // Built before the switch, as two of the outcomes name the entry.
        const QString words
            = keyWords(which.key) + QStringLiteral(" temps_nbcoups=%1").arg(int(which.criterion));
        switch (store.remove(which.key, which.criterion)) {
        case RemoveOutcome::Removed:
            out << "deleted the best of " << words << "\n";
            return 0;
        case RemoveOutcome::NothingStored:
            err << "nothing stored for " << words << "\n";
            return 1;
        // Leaves the switch for the error at the end, which also covers a value outside the listed
        // ones.
        case RemoveOutcome::Failed:
            break;
        }
        err << "cannot write to the database\n";
        return 1;
    }

} // namespace

int runScoresCommand(const ServerConfig &config, const QStringList &args, QTextStream &out, QTextStream &err)
{
    // value(0) gives an empty string when there are no arguments, which matches no verb and so
    // leads to the usage text.
    const QString verb = args.value(0);
    const auto values = keyValues(args.mid(1));
    std::optional<ScoreKey> category;
    std::optional<BestRequest> best;
    bool understood = false;
    if (values && verb == QLatin1String("list")) {
        category = values->size() == 0 ? std::nullopt : parseCategory(*values);
        // No words at all means every category; words that do not form a category are an error,
        // not a wish for the whole list.
        understood = values->size() == 0 || category;
    } else if (values && verb == QLatin1String("delete")) {
        // Needs all five keys, so a delete always names a single best: the category, both options
        // and the criterion.
        best = parseBestRequest(*values);
        understood = best.has_value();
    }
    if (!understood) {
        err << kUsage;
        return 2;
    }
    QString error;
    auto store = openScoreStore(config.database, config.baseDir, QStringLiteral("operator"), &error);
    if (!store) {
        err << "cannot open the database " << describeDatabase(config.database, config.baseDir) << ": "
            << error << "\n";
        return 1;
    }
    // Only a delete sets best, so it also tells which command to run. An empty category makes
    // list() read everything.
    return best ? remove(*store, *best, out, err) : list(*store, category, out, err);
}

} // namespace cq
