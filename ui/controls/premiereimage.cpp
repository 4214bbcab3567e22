/*
 * Waits for a window's first Paint event through an event filter, then runs the given step once
 * from the event loop and deletes itself.
 */
#include "ui/controls/premiereimage.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace cq
{

namespace
{

    class PremiereImage : public QObject
    {
    public:
        PremiereImage(QWidget &fenetre, std::function<void()> etape)
            : QObject(&fenetre)
            , m_etape(std::move(etape))
        {
            fenetre.installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject *objet, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                // One Paint is enough: left in place, the filter would queue the step again at
                // each repaint.
                objet->removeEventFilter(this);
                // Queued: the frame being painted goes out first.
                QTimer::singleShot(0, this, [this] {
                    // Held by a local, the step outlives this object even if running it destroys
                    // the window.
                    const std::function<void()> etape = std::move(m_etape);
                    deleteLater();
                    etape();
                });
            }
            return false;
        }

    private:
        std::function<void()> m_etape;
    };

} // namespace

void apresPremiereImage(QWidget &fenetre, std::function<void()> etape)
{
    new PremiereImage(fenetre, std::move(etape));
}

} // namespace cq
