// A game's life: start or resume, the clock, scoring a row, the end.
#include "board/layout.h"
#include "game/combinaison.h"
#include "game/environment.h"
#include "game/frmmain.h"
#include "game/scoring.h"
#include "online/clocktext.h"
#include "settings/recordsstore.h"
#include "ui/controls/control.h"

#include <QTimer>

namespace cq
{

QString TfrmMain::texteTour() const
{
    return QString::number(tour);
}

QString TfrmMain::texteCompteur() const
{
    return PnlCompteur->caption();
}

void TfrmMain::PlacePionCombinaison(int position, int code)
{
    AffichePion(trouveParNom(PnlPlateau, NomPiece({ RolePiece::Code, 0, position }), true), code);
}

void TfrmMain::EffacePlateau()
{
    const Occupation occupation(*this);
    int effaces = 0;
    for (Control *c : enfants(PnlPlateau)) {
        const auto p = LitNomPiece(c->name());
        if (!p || estPalette(p->role) || c->hint() == QLatin1String("0"))
            continue;
        if (auto *image = qobject_cast<ImageControl *>(c))
            image->clearPicture();
        c->setHint(QStringLiteral("0"));
        // A full board takes a moment to empty: let it repaint along the way.
        if (++effaces == 2 * nbPions + 1) {
            m_env.traiteEvenements();
            effaces = 0;
        }
    }
}

void TfrmMain::DemarrePartie(bool reprise, const IniFile *partieStockee)
{
    const Occupation occupation(*this);
    if (!reprise)
        EffacePlateau();
    InitPartie();
    ImageCache->raise();
    ImageCache->show();
    if (reprise && partieStockee)
        RestaurePartie(*partieStockee);
    if (reprise)
        AffichePage(3);
    else
        nouvellePartie();
    PartieTerminee = false;
    partieEnCours = true;
    actualiseBoutonJouer();
    PnlTour->setCaption(texteTour());
    montreCurseur();
    remetCurseurClavier();
    TimerCompteur->start();
    PositionneAscenseur(cibleDefilement(layoutCourant()));
    m_env.traiteEvenements();
}

void TfrmMain::nouvellePartie()
{
    GenereCombinaison(
        *this, m_env.hasard(), [this](int position, int code) { PlacePionCombinaison(position, code); });
    tour = 1;
    optionsPartie = CodeOptions { sansTrous, sansDoublons };
    partieAssistee = false;
    DateDebut = enJours(m_env.maintenant());
    // The clock's panel keeps the last game's time until the first tick, but
    // a game closed before that tick must not be stored with it.
    DateDiff = 0;
}

void TfrmMain::montreCurseur()
{
    ImageCurseur->setGeometry(rectCurseur(layoutCourant()));
    ImageCurseur->show();
    ImageCurseur->raise();
}

void TfrmMain::FinPartie()
{
    const Occupation occupation(*this);
    ImageCache->hide();
    partieEnCours = false;
    actualiseBoutonJouer();
    ImageCurseur->hide();
    actualiseAnneauClavier();
    TimerCompteur->stop();
    m_env.traiteEvenements();
    JoueSon(Son::Cache);
    PositionneAscenseur(0);
}

void TfrmMain::TimerCompteurTimer()
{
    DateDiff = enJours(m_env.maintenant()) - DateDebut;
    PnlCompteur->setCaption(QString::fromStdString(FormatHorloge(DateDiff)));
}

void TfrmMain::EvalueCoup()
{
    if (!partieEnCours)
        return;
    // The key pegs and the climb let events run: the player's input waits
    // them out (a second validation among it), so a row is scored once and
    // tour moves on by one.
    const Occupation occupation(*this);
    const Score s = EvalueRangee(*this);
    AfficheResultat(s.noirs, s.blancs);
    coup.fill(0);
    const Suite suite = SuiteApres(*this, s);
    if (suite == Suite::RangeeSuivante) {
        ++tour;
        PnlTour->setCaption(texteTour());
        monteCurseur();
        actualiseAnneauClavier();
        return;
    }
    termineParLesRangees(suite);
}

void TfrmMain::termineParLesRangees(Suite issue)
{
    PartieTerminee = true;
    enregistrePartie(issue == Suite::Gagne ? Outcome::Won : Outcome::Lost);
    FinPartie();
    MessageFinPartie(issue);
    m_env.traiteEvenements();
    // The revealed code lies at the board's top.
    PositionneAscenseur(0);
}

void TfrmMain::AfficheResultat(int noirs, int blancs)
{
    const Score s { noirs, blancs };
    for (int i = 1; i <= noirs + blancs; ++i) {
        Control *cle = trouveParNom(PnlPlateau, NomPiece({ RolePiece::Cle, tour, i }));
        if (!cle)
            continue;
        const int d = CodeCle(i, s);
        AffichePion(cle, d);
        partie[std::size_t(tour)][std::size_t(nbPions + i)] = d;
        JoueSon(Son::PionPose);
        m_env.traiteEvenements();
        m_env.attend(100);
    }
}

} // namespace cq
