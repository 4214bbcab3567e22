// The window's side of a game's life: it starts and resumes games, and shows
// what the session tells of them (the code drawn, the key pegs, the climb to
// the next row, the end).
#include "board/layout.h"
#include "environment/environment.h"
#include "game/clocktext.h"
#include "settings/inifile.h"
#include "settings/recordsstore.h"
#include "settings/savedgame.h"
#include "ui/controls/control.h"
#include "window/frmmain.h"

namespace cq
{

QString TfrmMain::texteTour() const
{
    return QString::number(jeu().tour);
}

QString TfrmMain::texteCompteur() const
{
    return QString::fromStdString(FormatHorloge(jeu().DateDiff));
}

void TfrmMain::PlacePionCombinaison(int position, int code)
{
    m_plateau->AffichePion(m_plateau->piece({ RolePiece::Code, 0, position }), code);
}

void TfrmMain::EffacePlateau()
{
    const Occupation occupation(*this);
    int effaces = 0;
    m_plateau->pieces().pourChaque([&](const Piece &p, ImageControl *image) {
        // Only the pieces that show a peg: an empty board empties at once.
        if (estPalette(p.role) || !image->hasPicture())
            return;
        m_plateau->AffichePion(image, 0);
        // A full board takes a moment to empty: let it repaint along the way.
        if (++effaces == 2 * jeu().nbPions + 1) {
            m_env.traiteEvenements();
            effaces = 0;
        }
    });
}

PlateauLu TfrmMain::litPlateau(const IniFile &ini) const
{
    PlateauLu lu { jeu(), 0 };
    lu.modele.InitPartie();
    lu.temps = LitPartieEnCours(ini, lu.modele);
    return lu;
}

void TfrmMain::lancePartie(bool reprise, const IniFile *partieStockee)
{
    const Occupation occupation(*this);
    if (!reprise)
        EffacePlateau();
    m_plateau->cache()->raise();
    m_plateau->cache()->show();
    if (reprise && partieStockee) {
        const PlateauLu lu = litPlateau(*partieStockee);
        m_session.DemarrePartie(true, &lu);
        afficheRestauree();
    } else {
        m_session.DemarrePartie(reprise);
    }
    if (reprise)
        AffichePage(Page::Plateau);
    actualiseBoutonJouer();
    m_colonne->tour()->setCaption(texteTour());
    m_plateau->montreCurseur();
    m_plateau->remetCurseurClavier();
    m_plateau->defileVersCurseur();
    m_env.traiteEvenements();
}

void TfrmMain::codePose(int position, int code)
{
    PlacePionCombinaison(position, code);
}

void TfrmMain::coupPose(int colonne, int code)
{
    m_plateau->AffichePion(m_plateau->piece({ RolePiece::Case, jeu().tour, colonne }), code);
    if (m_session.decodeur() == Decodeur::Ordinateur) {
        // The computer puts its pegs one by one, as a player would.
        JoueSon(Son::PionPose);
        m_env.traiteEvenements();
        m_env.attend(kAttentePionOrdinateur);
    }
}

void TfrmMain::partieArretee()
{
    const Occupation occupation(*this);
    m_plateau->cache()->hide();
    actualiseBoutonJouer();
    m_plateau->curseur()->hide();
    m_plateau->actualiseAnneauClavier();
    m_env.traiteEvenements();
    JoueSon(Son::Cache);
    m_plateau->PositionneAscenseur(0);
}

void TfrmMain::compteurChange()
{
    m_colonne->compteur()->setCaption(texteCompteur());
}

void TfrmMain::valideRangee()
{
    if (!jeu().partieEnCours)
        return;
    // The key pegs and the climb let events run: the player's input waits
    // them out (a second validation among it), so a row is scored once and
    // tour moves on by one.
    const Occupation occupation(*this);
    if (m_session.decodeur() == Decodeur::Ordinateur)
        return valideOrdinateur();
    m_finParLesRangees.reset();
    m_session.EvalueCoup();
    if (const auto issue = std::exchange(m_finParLesRangees, std::nullopt)) {
        MessageFinPartie(*issue);
        m_env.traiteEvenements();
        // The revealed code lies at the board's top.
        m_plateau->PositionneAscenseur(0);
    }
}

void TfrmMain::rangeeSuivante()
{
    m_colonne->tour()->setCaption(texteTour());
    m_plateau->monteCurseur();
    m_plateau->actualiseAnneauClavier();
}

void TfrmMain::partieTerminee(const FinishedGame &bilan)
{
    records().record(bilan);
    if (bilan.outcome != Outcome::GivenUp)
        m_finParLesRangees = bilan.outcome == Outcome::Won ? Suite::Gagne : Suite::Perdu;
}

void TfrmMain::clePosee(int rangee, int i, int code)
{
    ImageControl *cle = m_plateau->piece({ RolePiece::Cle, rangee, i });
    if (!cle)
        return;
    m_plateau->AffichePion(cle, code);
    if (code == 0)
        return;
    JoueSon(Son::PionPose);
    m_env.traiteEvenements();
    m_env.attend(100);
}

} // namespace cq
