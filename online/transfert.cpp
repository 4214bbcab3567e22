/*
 * Streams one HTTP reply into a device. The constructor starts the request; readyRead leads to
 * ecrit() and finished to fin(), which sends the end notice. Three flags tell whether the start
 * was announced, the caller stopped or the device failed, and fin() derives its result from them.
 */
#include "online/transfert.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace cq
{

Transfert::Transfert(
    const QUrl &adresse, QIODevice &destination, QObject *parent, std::chrono::milliseconds silenceMax)
    : QObject(parent)
    , m_client(std::make_unique<QNetworkAccessManager>())
    , m_destination(destination)
{
    QNetworkRequest requete(adresse);
    // A cache between the game and its server must never hand out an older program.
    requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    requete.setTransferTimeout(int(silenceMax.count()));
    m_reponse = m_client->get(requete);
    m_reponse->setReadBufferSize(kTamponLecture);
    connect(m_reponse, &QNetworkReply::readyRead, this, &Transfert::ecrit);
    connect(m_reponse, &QNetworkReply::finished, this, &Transfert::fin);
}

Transfert::~Transfert()
{
    if (m_reponse) {
        // Disconnected first, since abort() emits finished and would call fin() during
        // destruction.
        m_reponse->disconnect(this);
        m_reponse->abort();
    }
}

void Transfert::arrete()
{
    // Set before abort(), whose finished signal leads to fin(), which must see the stop to report
    // no error.
    m_arrete = true;
    if (m_reponse && m_reponse->isRunning())
        m_reponse->abort();
}

void Transfert::commence()
{
    if (m_commence)
        return;
    m_commence = true;
    const QVariant taille = m_reponse->header(QNetworkRequest::ContentLengthHeader);
    emit debut(taille.isValid() ? taille.toLongLong() : -1);
}

void Transfert::ecrit()
{
    commence();
    // Stopped at its start notice.
    if (m_arrete)
        return;
    const QByteArray morceau = m_reponse->readAll();
    // A short write counts as a failure too.
    if (m_destination.write(morceau) != morceau.size()) {
        m_ecritureEchouee = true;
        m_reponse->abort();
        return;
    }
    m_recus += morceau.size();
    emit progression(m_recus);
}

void Transfert::fin()
{
    // Pieces still buffered are written before the end notice.
    if (!m_arrete && !m_ecritureEchouee && m_reponse->bytesAvailable() > 0)
        ecrit();
    // An empty body still announces its size.
    if (!m_arrete && m_reponse->error() == QNetworkReply::NoError)
        commence();
    const bool erreur = m_ecritureEchouee || (!m_arrete && m_reponse->error() != QNetworkReply::NoError);
    // Deletion waits because the reply is still emitting; afterwards the QPointer is null.
    m_reponse->deleteLater();
    emit termine(erreur);
}

} // namespace cq
