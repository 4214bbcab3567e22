// The player's records in SQLite, through Qt SQL, built as a library of their
// own and carried inside the executable: Qt SQL is loaded with the first game
// recorded or the first look at the records, never before the first frame.
// Only the entry point leaves the library.
#include "settings/modulerecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <cstdio>

namespace cq
{

namespace
{

    // What examine finds. Vide and Ancien become Notre, or Illisible if that fails, before ouvre
    // sees them; Etranger and Endommage get the file renamed aside, Illisible leaves it in place.
    enum class Etat { Notre, Ancien, Vide, Etranger, Endommage, Illisible };

    // Written into SQLite's header, so a file is known as ours before any table is read.
    constexpr int kApplicationId = 0x43515252;
    // Version 1 had no decodeur column: its games are all the player's.
    constexpr int kVersionSchema = 2;

    const char *const kSchema = "CREATE TABLE games ("
                                " id INTEGER PRIMARY KEY,"
                                " indexJeu INTEGER NOT NULL CHECK (indexJeu BETWEEN 1 AND 6),"
                                " sansTrous INTEGER NOT NULL CHECK (sansTrous IN (0, 1)),"
                                " sansDoublons INTEGER NOT NULL CHECK (sansDoublons IN (0, 1)),"
                                " outcome INTEGER NOT NULL CHECK (outcome IN (0, 1, 2)),"
                                " tries INTEGER NOT NULL CHECK (tries BETWEEN 0 AND 15),"
                                " seconds INTEGER NOT NULL CHECK (seconds >= 0),"
                                " assisted INTEGER NOT NULL CHECK (assisted IN (0, 1)),"
                                " decodeur INTEGER NOT NULL DEFAULT 0 CHECK (decodeur IN (0, 1)))";
    // What a version 1 file is given on opening.
    const char *const kColonneDecodeur
        = "ALTER TABLE games ADD COLUMN decodeur INTEGER NOT NULL DEFAULT 0 CHECK (decodeur IN (0, 1))";

    // Files already written hold these checks: a change to the categories
    // needs a new schema version, not just another number here.
    static_assert(kNbCategories == 6 && kMaxRangees == 15);

    // The schema's checks again, for reading: a file can carry our marks over a
    // table that lets anything in, and a try count past the board must not reach
    // the chart's index.
    const char *const kLigneValide
        = "indexJeu BETWEEN 1 AND 6 AND sansTrous IN (0, 1) AND sansDoublons IN (0, 1)"
          " AND outcome IN (0, 1, 2) AND tries BETWEEN 0 AND 15 AND seconds >= 0"
          " AND assisted IN (0, 1) AND decodeur IN (0, 1)";

    // SQLITE_CORRUPT and SQLITE_NOTADB; anything else (a lock, a full disk) is no fault of the file.
    bool endommage(const QSqlError &e)
    {
        // SQLite's extended codes keep the primary code in the low byte: 267 & 0xff gives 11. An
        // error that is not set has no code, reads as 0 and so is no damage, which lets records()
        // ask without checking first.
        const int code = e.nativeErrorCode().toInt() & 0xff;
        return code == 11 || code == 26;
    }

    QString nouvelleConnexion()
    {
        static std::atomic<int> n { 0 };
        return QStringLiteral("cqrecords-%1").arg(++n);
    }

    std::optional<int> entier(QSqlDatabase &db, const char *requete)
    {
        QSqlQuery q(db);
        if (!q.exec(QLatin1String(requete)) || !q.next())
            return std::nullopt;
        return q.value(0).toInt();
    }

    Etat examine(QSqlDatabase &db)
    {
        QSqlQuery q(db);
        // SQLite reads nothing of the file on opening, so this is where a file that is no database
        // fails. Damage found further in can come as rows of text instead; a sound file gives the
        // single row "ok".
        if (!q.exec(QStringLiteral("PRAGMA quick_check")))
            return endommage(q.lastError()) ? Etat::Endommage : Etat::Illisible;
        if (!q.next() || q.value(0).toString() != QLatin1String("ok"))
            return Etat::Endommage;
        const auto id = entier(db, "PRAGMA application_id");
        const auto version = entier(db, "PRAGMA user_version");
        const auto tables = entier(db, "SELECT count(*) FROM sqlite_master");
        if (!id || !version || !tables)
            return Etat::Illisible;
        if (*id == kApplicationId && *version == kVersionSchema)
            return Etat::Notre;
        if (*id == kApplicationId && *version == 1)
            return Etat::Ancien;
        // A new file reads 0, 0 and no table. One table under id 0 is enough to make it Etranger,
        // and so is our id with a version other than 1 or 2.
        return *id == 0 && *version == 0 && *tables == 0 ? Etat::Vide : Etat::Etranger;
    }

    bool creeSchema(QSqlDatabase &db)
    {
        if (!db.transaction())
            return false;
        QSqlQuery q(db);
        const bool ok = q.exec(QLatin1String(kSchema))
            && q.exec(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId))
            && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kVersionSchema));
        if (ok)
            return db.commit();
        db.rollback();
        return false;
    }

    bool metAJour(QSqlDatabase &db)
    {
        if (!db.transaction())
            return false;
        QSqlQuery q(db);
        // In one transaction, for a column added without the new version would be added again at
        // the next opening, and SQLite refuses a duplicate column.
        const bool ok = q.exec(QLatin1String(kColonneDecodeur))
            && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kVersionSchema));
        if (ok)
            return db.commit();
        db.rollback();
        return false;
    }

    Etat connecte(const QString &connexion, const QString &path)
    {
        // This handle dies on return, before ouvre or metDeCote can call ferme: Qt wants no handle
        // left when a connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connexion);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open())
            return Etat::Illisible;
        const Etat e = examine(db);
        if (e == Etat::Vide)
            return creeSchema(db) ? Etat::Notre : Etat::Illisible;
        if (e == Etat::Ancien)
            return metAJour(db) ? Etat::Notre : Etat::Illisible;
        return e;
    }

    // With a board of 10 rows, a win takes 1 to 10 tries, a loss exactly 10, and a game given up 0
    // to 10. The schema's checks are looser, as they do not know the category's board.
    bool valide(const FinishedGame &g)
    {
        const auto c = categorieDe(g.indexJeu);
        if (!c || g.seconds < 0 || g.tries < 0 || g.tries > c->nbRangees)
            return false;
        switch (g.outcome) {
        case Outcome::Won:
            return g.tries >= 1;
        case Outcome::Lost:
            return g.tries == c->nbRangees;
        case Outcome::GivenUp:
            return true;
        }
        return false;
    }

    QString nomDeCote(const QString &path)
    {
        QString nom = path + QStringLiteral(".damaged");
        for (int n = 1; QFileInfo::exists(nom); ++n)
            nom = path + QStringLiteral(".damaged.%1").arg(n);
        return nom;
    }

    // Holds the connection by name and fetches a handle for each operation: a QSqlDatabase member
    // would still be alive when ferme removes the connection. Nothing is opened before record or
    // records.
    class MagasinSql final : public MagasinRecords
    {
    public:
        explicit MagasinSql(const QString &path);
        ~MagasinSql() override;
        bool record(const FinishedGame &g) override;
        std::vector<FilingRecords> records() override;

    private:
        bool ouvre();
        void ferme();
        bool metDeCote(const QString &raison);
        QSqlError insere(const FinishedGame &g);
        QSqlError lit(std::vector<FilingRecords> &out);

        QString m_path;
        QString m_connexion;
        // True from a successful ouvre until ferme. A failed opening leaves it false, so the next
        // call tries again.
        bool m_ouvert = false;
    };

    MagasinSql::MagasinSql(const QString &path)
        : m_path(path)
        , m_connexion(nouvelleConnexion())
    {
    }

    MagasinSql::~MagasinSql()
    {
        ferme();
    }

    bool MagasinSql::record(const FinishedGame &g)
    {
        // Checked before ouvre, so a refused game creates no file.
        if (!valide(g))
            return false;
        // A page found broken while writing: the game goes to a fresh file.
        for (int tour = 0; tour < 2; ++tour) {
            if (!ouvre())
                return false;
            const QSqlError e = insere(g);
            if (!e.isValid())
                return true;
            if (!endommage(e) || !metDeCote(QStringLiteral("is damaged")))
                return false;
        }
        return false;
    }

    std::vector<FilingRecords> MagasinSql::records()
    {
        std::vector<FilingRecords> out;
        if (!ouvre())
            return out;
        const QSqlError e = lit(out);
        if (endommage(e))
            metDeCote(QStringLiteral("is damaged"));
        // The second query can fail with out already filled by the first; such half-made records
        // are dropped.
        return e.isValid() ? std::vector<FilingRecords> {} : out;
    }

    QSqlError MagasinSql::insere(const FinishedGame &g)
    {
        QSqlDatabase db = QSqlDatabase::database(m_connexion, false);
        if (!db.transaction())
            return db.lastError();
        QSqlQuery q(db);
        q.prepare(
            QStringLiteral("INSERT INTO games (indexJeu, sansTrous, sansDoublons, outcome, tries, seconds, "
                           "assisted, decodeur) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        // In the order of the columns named above. The enums go in as their numbers, so these
        // belong to the file format: lit counts outcome 0 as a win.
        for (int v : { g.indexJeu, int(g.options.sansTrous), int(g.options.sansDoublons), int(g.outcome),
                 g.tries, g.seconds, int(g.assisted), int(g.decodeur) })
            q.addBindValue(v);
        if (!q.exec()) {
            const QSqlError e = q.lastError();
            // Without it the transaction would stay open and the next one could not begin.
            db.rollback();
            return e;
        }
        return db.commit() ? QSqlError() : db.lastError();
    }

    // The first query makes one entry per filing, in display order; the second only fills in
    // winsByTries of those entries. An invalid QSqlError means success, here and in insere.
    QSqlError MagasinSql::lit(std::vector<FilingRecords> &out)
    {
        QSqlQuery q(QSqlDatabase::database(m_connexion, false));
        const QString cle = QStringLiteral("indexJeu, sansTrous, sansDoublons, assisted, decodeur");
        // Columns 0 to 4 are those of cle, in its order; both queries put their own values from 5
        // on.
        auto filing = [&] {
            return Filing { q.value(0).toInt(), { q.value(1).toBool(), q.value(2).toBool() },
                q.value(3).toBool(), Decodeur(q.value(4).toInt()) };
        };
        // A filing without a win has NULL for its best values, and toInt() would make a record of
        // 0 out of it.
        auto optionnel
            = [&](int i) { return q.isNull(i) ? std::nullopt : std::optional<int>(q.value(i).toInt()); };
        // Default options first, as the options panel shows them.
        if (!q.exec(QStringLiteral(
                "SELECT %1, COUNT(*), SUM(outcome = 0), MIN(CASE WHEN outcome = 0 THEN seconds END), "
                "MIN(CASE WHEN outcome = 0 THEN tries END), AVG(CASE WHEN outcome = 0 THEN tries END) "
                "FROM games WHERE %2 GROUP BY %1 ORDER BY decodeur, indexJeu, sansTrous DESC, sansDoublons "
                "DESC, "
                "assisted")
                        .arg(cle, QLatin1String(kLigneValide))))
            return q.lastError();
        while (q.next()) {
            // Won in 4 and in 6 tries and lost in 10: games 3, wins 2, best 4, average 5. The lost
            // game's CASE gives NULL, which MIN and AVG pass over.
            FilingRecords r { filing(), q.value(5).toInt(), q.value(6).toInt(), optionnel(7), optionnel(8),
                {} };
            if (!q.isNull(9))
                r.averageTries = q.value(9).toDouble();
            out.push_back(r);
        }
        if (!q.exec(QStringLiteral(
                "SELECT %1, tries, COUNT(*) FROM games WHERE outcome = 0 AND %2 GROUP BY %1, tries")
                        .arg(cle, QLatin1String(kLigneValide))))
            return q.lastError();
        while (q.next()) {
            const Filing f = filing();
            for (FilingRecords &r : out) {
                // at() throws past index 15; kLigneValide keeps such rows out of the query.
                if (r.filing == f)
                    r.winsByTries.at(q.value(5).toInt()) = q.value(6).toInt();
            }
        }
        return {};
    }

    bool MagasinSql::ouvre()
    {
        if (m_ouvert)
            return true;
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        // A second round only after the file has been set aside.
        for (int tour = 0; tour < 2; ++tour) {
            const Etat e = connecte(m_connexion, m_path);
            if (e == Etat::Notre) {
                m_ouvert = true;
                return true;
            }
            if (e == Etat::Illisible)
                break;
            if (!metDeCote(e == Etat::Etranger ? QStringLiteral("belongs to another program")
                                               : QStringLiteral("is damaged")))
                break;
        }
        // A failed round can leave the connection registered; the next call needs the name free.
        ferme();
        return false;
    }

    void MagasinSql::ferme()
    {
        if (QSqlDatabase::contains(m_connexion)) {
            // The temporary handle is gone at the end of this statement, in time for the removal.
            QSqlDatabase::database(m_connexion, false).close();
            QSqlDatabase::removeDatabase(m_connexion);
        }
        m_ouvert = false;
    }

    bool MagasinSql::metDeCote(const QString &raison)
    {
        // Closed first, or the connection would go on with the file under its new name.
        ferme();
        const QString aside = nomDeCote(m_path);
        if (!QFile::rename(m_path, aside))
            return false;
        // A journal left by a write that was cut short belongs to the old file: beside
        // the fresh one, SQLite would play it back into it.
        for (const char *suffixe : { "-journal", "-wal", "-shm" }) {
            // SQLite finds a journal by the database's name plus the suffix, so the pair keeps
            // matching after the move: ".damaged" gets ".damaged-journal".
            const QString compagnon = m_path + QLatin1String(suffixe);
            if (QFileInfo::exists(compagnon))
                QFile::rename(compagnon, aside + QLatin1String(suffixe));
        }
        std::fprintf(stderr, "cqroyale: the records file %s %s; set aside as %s, a new one is started\n",
            qPrintable(QDir::toNativeSeparators(m_path)), qPrintable(raison),
            qPrintable(QDir::toNativeSeparators(aside)));
        return true;
    }

    // The caller owns the result, and the file is not touched yet. Inside MagasinSql, ouvre()
    // means the member instead.
    MagasinRecords *ouvre(const QString &path)
    {
        return new MagasinSql(path);
    }

} // namespace

} // namespace cq

// C linkage keeps the name unmangled, as the loader is given it as the text "cq_module_records".
extern "C" __attribute__((visibility("default"))) const cq::ModuleRecords *cq_module_records()
{
    // Static, so the pointer handed out lasts as long as the library stays loaded.
    static const cq::ModuleRecords module { cq::kVersionModuleRecords, &cq::ouvre };
    return &module;
}
