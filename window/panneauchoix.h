#pragma once

#include "window/panneaufenetre.h"

#include <QColor>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace cq
{

class Label;

// A choice panel: the language, the game choice or the options. Each row is
// a hole, on the language panel a flag, and a label; a press on any of them
// reports the row at once. The language and the game choice show the choice
// with a single check mark on its row's hole; the options show a check mark on
// the hole of every switch that is on. The panel owns its rows and marks; the
// window tells it what is chosen.
class PanneauChoix : public PanneauFenetre
{
    Q_OBJECT
public:
    // Draws the peg of a code on a check mark, as the game's pegs look now.
    using PeintrePion = std::function<void(ImageControl *coche, int code)>;
    PanneauChoix(QWidget *parent, const ImageCollection &images, Panneau sorte, const QString &prefixeLangue,
        PeintrePion peintre);

    Panneau sorte() const { return m_sorte; }
    int nbRangees() const { return int(m_rangees.size()); }
    // The single check mark; none on the options panel.
    ImageControl *coche() const { return m_coche; }
    // Row 1..nbRangees(), or nothing.
    ImageControl *trou(int rangee) const;
    ImageControl *cocheOption(int rangee) const;
    Label *texte(int rangee) const;

    // The rows anew, one a label; the check marks painted.
    void construitRangees(const QStringList &textes);
    // Lays the panel out over a client area of this size: the single check
    // mark on the row chosen (at the top when none is), the options' marks
    // shown for the switches that are on.
    void ajuste(QSize client, int choix, const std::function<bool(int)> &optionActive = {});
    // The single check mark moves to this row's hole.
    void cocheRangee(int rangee);
    void montreOption(int rangee, bool active);
    // Every check mark painted again, after a change of the pegs' look.
    void repeintCoches();

    // The label under the pointer takes the panel's colour; away, white again.
    void TexteMouseMove(Label *texte);
    void TexteMouseLeave(Label *texte);

signals:
    void rangeePressee(int rangee);

private:
    struct Rangee {
        ImageControl *trou = nullptr;
        ImageControl *image = nullptr; // the flag, or the option's check mark
        Label *texte = nullptr;
    };
    const Rangee *rangee(int r) const;
    void brancheRangee(Control *control, int rangee);

    Panneau m_sorte;
    PeintrePion m_peintre;
    ImageControl *m_coche = nullptr;
    std::vector<Rangee> m_rangees;
};

} // namespace cq
