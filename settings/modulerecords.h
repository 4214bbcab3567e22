#pragma once

#include "settings/recordsstore.h"

namespace cq
{

// What the records library carried inside the executable gives the game (see
// settings/records/modulerecords.cpp). The version changes with these
// classes.
inline constexpr int kVersionModuleRecords = 1;

// The records of one file, as RecordsStore tells them.
class MagasinRecords
{
public:
    virtual ~MagasinRecords() = default;
    virtual bool record(const FinishedGame &g) = 0;
    virtual std::vector<FilingRecords> records() = 0;
};

struct ModuleRecords {
    int version;
    // The file is opened on first use.
    MagasinRecords *(*ouvre)(const QString &path);
};

// The records library, loaded at the first call from the bytes the executable
// carries; nullptr when it cannot be loaded (the game then keeps no records,
// and says why once on the terminal).
const ModuleRecords *moduleRecords();

} // namespace cq
