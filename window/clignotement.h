#pragma once

#include <QObject>

class QTimer;

namespace cq
{

class Control;

// The blink of an open panel window when the player clicks beside it: the
// panel's title and the button that takes it away hide and show together,
// eleven steps 50 ms apart, and end shown.
class Clignotement : public QObject
{
    Q_OBJECT
public:
    explicit Clignotement(QObject *parent);

    // From its first step, on this pair.
    void demarre(Control *bouton, Control *titre);
    // A blink that runs may be in its hidden phase: its pair shows again.
    void arrete();
    void TimerClignoteTimer();
    bool actif() const;
    Control *bouton() const { return m_bouton; }
    Control *titre() const { return m_titre; }

private:
    QTimer *m_timer = nullptr;
    bool m_etat = false; // carried from one blink to the next
    int m_pas = 0;
    Control *m_bouton = nullptr;
    Control *m_titre = nullptr;
};

} // namespace cq
