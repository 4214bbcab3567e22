/*
 * Blinks two controls from one repeating timer: a start stores the pair and resets the step count,
 * each tick flips both together, and the run ends by itself or is cut short.
 */
#include "window/clignotement.h"

#include "ui/controls/control.h"

#include <QTimer>

namespace cq
{

Clignotement::Clignotement(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, &Clignotement::TimerClignoteTimer);
}

void Clignotement::demarre(Control *bouton, Control *titre)
{
    m_bouton = bouton;
    m_titre = titre;
    m_pas = 0;
    m_timer->start();
}

void Clignotement::arrete()
{
    if (!m_timer->isActive())
        return;
    m_timer->stop();
    for (Control *c : { m_bouton, m_titre })
        if (c)
            c->show();
}

void Clignotement::TimerClignoteTimer()
{
    if (!m_bouton || !m_titre)
        return;
    m_etat = !m_etat;
    ++m_pas;
    m_titre->setVisible(m_etat);
    m_bouton->setVisible(m_etat);
    // The eleventh tick ends the run, about 550 ms after the start. Eleven flips leave m_etat
    // reversed, so consecutive full runs end in opposite phases and the pair has to be shown
    // explicitly.
    if (m_pas > 10) {
        m_titre->show();
        m_bouton->show();
        m_timer->stop();
    }
}

bool Clignotement::actif() const
{
    return m_timer->isActive();
}

} // namespace cq
