#pragma once

#include <QCryptographicHash>
#include <QIODevice>

namespace cq
{

// Where a download's body goes: at most limite bytes, passed on to the
// destination and hashed (SHA-256) as they come, so that the file is never
// read back by its name to be checked. A write that would go past the limit
// is refused whole: one byte more than expected is a failed download.
class ReceptionBornee : public QIODevice
{
public:
    ReceptionBornee(QIODevice &destination, qint64 limite);

    // The SHA-256 of every byte taken, once the body is whole.
    QByteArray empreinte() const;
    qint64 recus() const { return m_recus; }
    // A write went past the limit, or the destination refused one.
    bool refusee() const { return m_refusee; }

protected:
    qint64 readData(char *data, qint64 taille) override;
    qint64 writeData(const char *data, qint64 taille) override;

private:
    QIODevice &m_destination;
    const qint64 m_limite;
    qint64 m_recus = 0;
    bool m_refusee = false;
    QCryptographicHash m_hash { QCryptographicHash::Sha256 };
};

} // namespace cq
