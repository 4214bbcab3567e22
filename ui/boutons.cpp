/*
 * Turns a button's tag and its pressed state into the name of the picture to draw. Both lookups
 * answer a tag outside their table with an empty string; otherwise they join the table's stem to
 * the ending from etat().
 */
#include "ui/boutons.h"

#include <array>

namespace cq
{

namespace
{

    QString etat(bool enfonce)
    {
        return enfonce ? QStringLiteral("actif") : QStringLiteral("normal");
    }

    // Pictures by tag, without their "normal"/"actif" end; "*" stands for the
    // language prefix.
    constexpr std::array<const char *, 12> kImagesBoutons { "", "*_btn_aide_", "*_btn_options_",
        "*_btn_jouer_", "*_btn_quitter_", "btn_ok_", "btn_ok_", "btn_ok_", "btn_ok_", "valider_", "arreter_",
        "btn_ok_" };

    // Indexed by the value of BoutonColonne, which starts at 1, so the empty first entry only
    // fills index 0.
    constexpr std::array<const char *, kNbBoutonsColonne + 1> kImagesColonne { "", "valider_", "jouer_",
        "options_", "taille_", "quitter_" };

} // namespace

QString imageBoutonColonne(BoutonColonne bouton, bool partieEnCours, bool enfonce)
{
    const int tag = static_cast<int>(bouton);
    if (tag < 1 || tag > kNbBoutonsColonne)
        return {};
    if (bouton == BoutonColonne::Jouer && partieEnCours)
        return QStringLiteral("arreter_") + etat(enfonce);
    return QLatin1String(kImagesColonne[std::size_t(tag)]) + etat(enfonce);
}

QString imageBoutonImage(int tag, const QString &prefixeLangue, bool enfonce)
{
    if (tag < 1 || tag >= static_cast<int>(kImagesBoutons.size()))
        return {};
    // Tag 3 with the prefix "fr" reads "*_btn_jouer_", becomes "fr_btn_jouer_", and ends as
    // "fr_btn_jouer_actif" when pressed.
    QString nom = QLatin1String(kImagesBoutons[std::size_t(tag)]);
    if (nom.startsWith(QLatin1Char('*')))
        nom = prefixeLangue + nom.mid(1);
    return nom + etat(enfonce);
}

} // namespace cq
