#pragma once

#include <QObject>
#include <QPoint>

namespace cq
{

class Control;
class ImageCollection;
class ImageControl;
class Panel;
class ScrollBox;

// The board's view: the viewport that scrolls the board, the board's picture,
// the shield over the code, the cursor beside the current row, the selection
// marks over the two palettes, the strip that holds the palette when the
// board scrolls, and the scroll bar with its thumb. It owns these controls and
// reports the presses and drags on the picture and the thumb and a click on a
// selection mark; the window lays them out and places the pegs.
class VuePlateau : public QObject
{
    Q_OBJECT
public:
    VuePlateau(QWidget *parent, const ImageCollection &images);

    ScrollBox *defilement() const { return m_defilement; }
    Panel *panneau() const { return m_panneau; }
    ImageControl *image() const { return m_image; }
    ImageControl *cache() const { return m_cache; }
    ImageControl *curseur() const { return m_curseur; }
    // The selection mark over the board's palette, and over the strip's.
    ImageControl *selection() const { return m_selection; }
    ImageControl *selectionBande() const { return m_selectionBande; }
    Panel *bande() const { return m_bande; }
    Panel *barre() const { return m_barre; }
    Control *ascenseur() const { return m_ascenseur; }

signals:
    void imagePressee(QPoint globalPos);
    void imageGlissee(QPoint globalPos);
    void ascenseurPresse(QPoint globalPos);
    void ascenseurGlisse(QPoint globalPos);
    // The button let go over the picture or the thumb.
    void glissementFini();
    void selectionCliquee();

private:
    ScrollBox *m_defilement = nullptr;
    Panel *m_panneau = nullptr;
    ImageControl *m_image = nullptr, *m_cache = nullptr, *m_curseur = nullptr;
    ImageControl *m_selection = nullptr, *m_selectionBande = nullptr;
    Panel *m_bande = nullptr, *m_barre = nullptr;
    Control *m_ascenseur = nullptr;
};

} // namespace cq
