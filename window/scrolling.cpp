// Scrolling the board: the thumb, dragging the board itself, the wheel, and
// the whole-board view.
#include "board/layout.h"
#include "environment/environment.h"
#include "ui/controls/control.h"
#include "window/frmmain.h"

namespace cq
{

int TfrmMain::positionDefilement() const
{
    return m_plateau->defilement()->position();
}

void TfrmMain::PositionneAscenseur(int value)
{
    const int position = m_plateau->defilement()->setPosition(value);
    m_plateau->ascenseur()->move(m_plateau->ascenseur()->x(), hautPouce(position, CoeffScroll));
}

void TfrmMain::ShapeScrollBarMouseDown(QPoint globalPos)
{
    IsScrolling = true;
    PosScroll = globalPos.y();
    PosBar = positionDefilement();
}

void TfrmMain::ShapeScrollBarMouseMove(QPoint globalPos)
{
    if (!IsScrolling || CoeffScroll == 0)
        return;
    PositionneAscenseur(
        positionPouceTire(PosBar, PosScroll, globalPos.y(), CoeffScroll, m_plateau->defilement()->extent()));
}

void TfrmMain::ImagePlateauMouseDown(QPoint globalPos)
{
    ShapeScrollBarMouseDown(globalPos);
}

void TfrmMain::ImagePlateauMouseMove(QPoint globalPos)
{
    if (!IsScrolling)
        return;
    PositionneAscenseur(
        positionPlateauTire(PosBar, PosScroll, globalPos.y(), m_plateau->defilement()->extent()));
}

void TfrmMain::FinDefilement()
{
    IsScrolling = false;
}

void TfrmMain::FormMouseWheel(int wheelDelta)
{
    PosBar = positionDefilement() - wheelDelta;
    PositionneAscenseur(PosBar);
}

void TfrmMain::ActionAffichPlateauCompletExecute()
{
    const Occupation occupation(*this);
    m_plateau->defilement()->hide();
    if (isMaximized() || isFullScreen())
        showNormal();
    const VuePlateauEntier v
        = vuePlateauEntier(mesures, client->height(), m_env.zoneTravail(), cadreClient());
    move(v.exterieur.topLeft());
    resize(v.exterieur.size().shrunkBy(margesFenetre()));
    m_env.traiteEvenements();
    AjustePlateau();
    PlateauEntierX = frameGeometry().width();
    PlateauEntierY = frameGeometry().height();
    m_plateau->defilement()->setVisible(!m_plateau->panneau()->isHidden());
    m_plateau->barre()->hide();
}

} // namespace cq
