/*
 * Each write goes to the destination first and is hashed and counted only if taken in full.
 */
#include "online/receptionbornee.h"

namespace cq
{

ReceptionBornee::ReceptionBornee(QIODevice &destination, qint64 limite)
    : m_destination(destination)
    , m_limite(limite)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

QByteArray ReceptionBornee::empreinte() const
{
    return m_hash.result();
}

qint64 ReceptionBornee::readData(char *, qint64)
{
    return -1;
}

qint64 ReceptionBornee::writeData(const char *data, qint64 taille)
{
    // Room left is compared by subtraction, so no sum can overflow: with limit 100 and 90
    // received, 10 bytes pass and 11 fail. One refusal makes all later writes fail.
    if (m_refusee || taille > m_limite - m_recus || m_destination.write(data, taille) != taille) {
        m_refusee = true;
        return -1;
    }
    m_hash.addData(QByteArrayView(data, taille));
    m_recus += taille;
    return taille;
}

} // namespace cq
