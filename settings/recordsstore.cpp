/*
 * Passes the records calls on to a library embedded in the executable. The first record or records
 * call loads it and has it make the SQLite store, which the RecordsStore then owns; later calls go
 * straight to that store. The loaded library is shared by every RecordsStore, and without it
 * record answers false and records gives an empty list.
 */
#include "settings/recordsstore.h"

#include "game/moduleembarque.h"
#include "settings/modulerecords.h"

#include <QDir>
#include <QStandardPaths>

// The records library's bytes, put inside the executable by the build
// (cq_carried_library, in CMakeLists.txt).
extern "C" const char cq_module_records_debut[];
extern "C" const char cq_module_records_fin[];

namespace cq
{

// The static keeps a null result too, so a failed load is not tried again.
const ModuleRecords *moduleRecords()
{
    // Loaded once, for the whole run; never unloaded.
    static const ModuleRecords *const module = chargeModuleEmbarque<ModuleRecords>(
        QByteArrayView(cq_module_records_debut, cq_module_records_fin - cq_module_records_debut),
        "cqroyale-records", "cq_module_records", kVersionModuleRecords,
        "the records cannot be loaded, the game keeps none");
    return module;
}

RecordsStore::RecordsStore(const QString &path)
    : m_path(path)
{
}

RecordsStore::~RecordsStore() = default;

MagasinRecords *RecordsStore::magasin()
{
    if (!m_magasin)
        if (const ModuleRecords *module = moduleRecords())
            m_magasin.reset(module->ouvre(m_path));
    return m_magasin.get();
}

bool RecordsStore::record(const FinishedGame &g)
{
    MagasinRecords *m = magasin();
    return m && m->record(g);
}

std::vector<FilingRecords> RecordsStore::records()
{
    MagasinRecords *m = magasin();
    return m ? m->records() : std::vector<FilingRecords> {};
}

QString cheminRecordsParDefaut()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("CQRoyale-records.sqlite"));
}

} // namespace cq
