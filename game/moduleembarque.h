#pragma once

#include <QByteArrayView>
#include <QString>

namespace cq
{

// Opens a library that the executable carries as bytes (put there by the
// build with .incbin) and finds its entry point. The library is opened from
// an anonymous file in memory; where the system has none, from a private
// temporary file. nullptr when it cannot be opened or has no such entry
// point, erreur then saying why. Never unloaded.
void *entreeModuleEmbarque(QByteArrayView octets, const char *nom, const char *entree, QString &erreur);

// Says once on the terminal why a library carried inside the executable is
// not there, and what the game does without it.
void signaleModuleAbsent(const char *sansLui, const QString &erreur);

// What the entry point, a function without arguments, returns: the table of
// what the library gives the game, whose first member is its version. nullptr
// when it cannot be loaded or speaks another version, after saying so.
template<class Table>
const Table *chargeModuleEmbarque(
    QByteArrayView octets, const char *nom, const char *entree, int version, const char *sansLui)
{
    QString erreur;
    using Entree = const Table *(*)();
    const auto point = reinterpret_cast<Entree>(entreeModuleEmbarque(octets, nom, entree, erreur));
    const Table *table = point ? point() : nullptr;
    if (table && table->version == version)
        return table;
    if (table)
        erreur = QStringLiteral("version %1, this game speaks %2").arg(table->version).arg(version);
    signaleModuleAbsent(sansLui, erreur);
    return nullptr;
}

} // namespace cq
