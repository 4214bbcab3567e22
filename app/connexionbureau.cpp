#include "app/connexionbureau.h"

#include <QDBusConnection>
#include <QThread>
#include <system_error>

namespace cq
{

ConnexionBureau::ConnexionBureau()
{
    // Qt takes the first thread that asks for its thread as the main one:
    // this one asks first, before the worker makes the bus's objects.
    QThread::currentThread();
    // Without a thread to spare, the window connects itself.
    try {
        m_fil = std::thread([] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error &) {
    }
}

ConnexionBureau::~ConnexionBureau()
{
    if (m_fil.joinable())
        m_fil.join();
}

} // namespace cq
