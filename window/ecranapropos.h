#pragma once

#include "window/panneaufenetre.h"

#include <array>

namespace cq
{

class Label;

// The about panel's lines, by the slot of the panel each one takes.
enum class LienAPropos { Version = 1, Contact = 5, SiteWeb = 6, Telecharger = 7 };

// The about panel: the game's version and release date, then three links
// (write to the author, the web site, the download). It owns its lines, lays
// them out, underlines a link until the pointer has passed over it, and
// reports the link clicked.
class EcranAPropos : public PanneauFenetre
{
    Q_OBJECT
public:
    EcranAPropos(QWidget *parent, const ImageCollection &images, const QString &prefixeLangue);

    Label *ligne(LienAPropos lien) const;

    struct Textes {
        QString titre, version, contact, siteWeb, telecharger;
    };
    void traduit(const Textes &textes);
    void ajuste(QSize client);

    void TexteMouseMove(Label *lien);
    void TexteMouseLeave(Label *lien);

signals:
    void lienClique(LienAPropos lien);

private:
    static constexpr std::array<LienAPropos, 4> kLignes { LienAPropos::Version, LienAPropos::Contact,
        LienAPropos::SiteWeb, LienAPropos::Telecharger };
    std::array<Label *, 4> m_lignes {};
};

} // namespace cq
