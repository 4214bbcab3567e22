// Choosing a colour on the palette and putting pegs into the current row.
#include "board/layout.h"
#include "game/frmmain.h"
#include "ui/controls/control.h"

namespace cq
{

// A click on a palette peg also starts a game when none is running. That has to come before the
// selection, because SelectionneCouleur ignores clicks outside a game.
void TfrmMain::PionJoueurClick(Control *sender)
{
    Bouton = TrouveParTag(PnlControles, 2);
    if (Bouton)
        ChargeImage(Bouton, QStringLiteral("arreter_normal"));
    if (!partieEnCours)
        DemarrePartie(false);
    SelectionneCouleur(sender);
    if (!sansSon)
        JoueSon(QStringLiteral("pion_leve"));
}

// Keeps two marks in step, one on the board's palette and one in the strip, whichever of the two
// was clicked. Clicking a mark itself drops the selection and sets couleur back to 0.
void TfrmMain::SelectionneCouleur(Control *sender)
{
    if (!partieEnCours || !sender)
        return;
    if (sender->name().contains(QLatin1String("ImagePionSelection"))) {
        ImagePionSelection->hide();
        ImagePionSelection2->hide();
        couleur = 0;
        return;
    }
    if (sender->tag() != 1)
        return;
    const Layout l(mesures, Echelle { coeffX, coeffY });
    const QPoint d = l.debordSelection();
    const bool surPlateau = sender->parentWidget() == PnlPlateau;
    const QWidget *autre = surPlateau ? static_cast<QWidget *>(PnlPionsJoueur) : PnlPlateau;
    // The same colour's peg in the other palette is found by its hint; it may be null, and then
    // that palette's mark keeps its horizontal place.
    Control *jumeau = TrouvePionCouleur(autre, sender->hint().toInt());
    Control *surLePlateau = surPlateau ? sender : jumeau;
    Control *dansLaBande = surPlateau ? jumeau : sender;
    if (surLePlateau)
        ImagePionSelection->move(surLePlateau->x() - d.x(), surLePlateau->y() - d.y());
    if (dansLaBande)
        ImagePionSelection2->move(dansLaBande->x() - d.x(), ImagePionSelection2->y());
    // The strip's mark takes only its x from the peg; its height is centred again each time from
    // the strip's current height.
    ImagePionSelection2->move(
        ImagePionSelection2->x(), hautDansBande(PnlPionsJoueur->height(), ImagePionSelection2->height()));

    ImagePionSelection->hide();
    ImagePionSelection2->hide();
    // Skips the prefix, one letter on the board and two in the strip: P3 and PP3 both give 3.
    couleur = sender->name().mid(surPlateau ? 1 : 2).toInt();
    AffichePion(ImagePionSelection, couleur);
    AffichePion(ImagePionSelection2, couleur);
    ImagePionSelection->show();
    ImagePionSelection->raise();
    ImagePionSelection2->show();
    ImagePionSelection2->raise();
}

// Searches from the end of the list, so the last matching child wins; null when no palette peg has
// that hint.
Control *TfrmMain::TrouvePionCouleur(const QWidget *panel, int couleurCherchee) const
{
    const QString texte = QString::number(couleurCherchee);
    const QList<Control *> list = enfants(panel);
    for (auto it = list.crbegin(); it != list.crend(); ++it)
        if ((*it)->tag() == 1 && (*it)->hint() == texte)
            return *it;
    return nullptr;
}

// The column is the last digit of the name, so P123 writes coup[3]. A last character that is no
// digit gives -1 and is left out by the range test. The name must not be empty.
void TfrmMain::MemoriseCoup(Control *cell)
{
    const int col = cell->name().back().digitValue();
    if (col >= 1 && col <= 6)
        coup[std::size_t(col)] = couleur;
}

// The current row takes the selected colour, a row already played gives its colour to the
// selection, and a row above the current one ignores the click.
void TfrmMain::PionPlateauClick(Control *sender, Qt::MouseButton button)
{
    if (!partieEnCours || !sender)
        return;
    const QString nom = sender->name();
    // Drops the leading letter and the column digit: P123 gives row 12.
    const int rangee = nom.mid(1, nom.size() - 2).toInt();
    if (rangee == tour) {
        // MemoriseCoup reads the colour from couleur, so a right click empties the cell by setting
        // it to 0 for a moment; the player's selection is put back afterwards.
        const int memoire = couleur;
        if (button == Qt::RightButton)
            couleur = 0;
        AffichePion(sender, couleur);
        MemoriseCoup(sender);
        couleur = memoire;
        if (!sansSon)
            JoueSon(QStringLiteral("pion_pose"));
    } else if (rangee < tour) {
        couleur = sender->hint().toInt();
        // A hint that is not a number reads as 0, so such a cell clears the selection.
        if (couleur <= 0) {
            ImagePionSelection->hide();
            ImagePionSelection2->hide();
        } else {
            const struct {
                QWidget *panel;
                ImageControl *marque;
            } palettes[] = { { PnlPlateau, ImagePionSelection }, { PnlPionsJoueur, ImagePionSelection2 } };
            for (const auto &p : palettes) {
                for (Control *c : enfants(p.panel)) {
                    if (c->tag() != 1 || c->hint() != QString::number(couleur))
                        continue;
                    p.marque->move(centreSur(c->geometry(), p.marque->size()));
                    AffichePion(p.marque, couleur);
                    p.marque->show();
                }
            }
        }
        if (!sansSon)
            JoueSon(QStringLiteral("pion_leve"));
    }
}

} // namespace cq
