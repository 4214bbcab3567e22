#include "window/vueplateau.h"

#include "assets/imagecollection.h"
#include "environment/environment.h"
#include "game/session.h"
#include "ui/controls/control.h"
#include "ui/couleurs.h"
#include "window/chargeimage.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace cq
{

namespace
{

    // The piece under the keyboard cursor: a cell of the row being played; in
    // the computer's game, the code row while the player composes it and the
    // key pegs of the computer's row while the player answers it; nothing
    // while the computer plays.
    std::optional<Piece> pieceClavier(const Session &session, int colonne)
    {
        const int tour = session.modele().tour;
        if (session.decodeur() == Decodeur::Joueur)
            return Piece { RolePiece::Case, tour, colonne };
        switch (session.etapeOrdinateur()) {
        case EtapeOrdinateur::Code:
            return Piece { RolePiece::Code, 0, colonne };
        case EtapeOrdinateur::Cles:
            return Piece { RolePiece::Cle, tour, colonne };
        case EtapeOrdinateur::Coup:
        case EtapeOrdinateur::Aucune:
            break;
        }
        return std::nullopt;
    }

    // A thin ring over the cell under the keyboard cursor, drawn only while
    // that cell is on the row being played; clicks go through it to the cell.
    class AnneauClavier : public QWidget
    {
    public:
        AnneauClavier(QWidget *cellule, std::function<bool()> visible)
            : QWidget(cellule)
            , m_visible(std::move(visible))
        {
            setAttribute(Qt::WA_TransparentForMouseEvents);
            cellule->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject *objet, QEvent *event) override
        {
            if (objet == parent() && event->type() == QEvent::Resize)
                setGeometry(parentWidget()->rect());
            return false;
        }
        void paintEvent(QPaintEvent *) override
        {
            if (!m_visible())
                return;
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            const qreal trait = qMax(1.5, width() / 16.0);
            p.setPen(QPen(QColor(255, 255, 255, 220), trait));
            p.drawEllipse(QRectF(rect()).adjusted(trait, trait, -trait, -trait));
        }

    private:
        std::function<bool()> m_visible;
    };

} // namespace

VuePlateau::VuePlateau(
    QWidget *parent, Environment &env, const ImageCollection &images, const Session &session)
    : QObject(parent)
    , m_env(env)
    , m_images(images)
    , m_session(session)
{
    m_defilement = new ScrollBox(parent, QStringLiteral("ScrollBoxPlateau"));
    m_defilement->setColor(kNoir);
    m_panneau = new Panel(nullptr, QStringLiteral("PnlPlateau"));
    m_defilement->setContent(m_panneau);
    m_defilement->hide();
    m_panneau->hide();

    m_image = new ImageControl(m_panneau, QStringLiteral("ImagePlateau"));
    // The board's first frame after it shows is watched (eventFilter).
    m_image->installEventFilter(this);
    connect(m_image, &Control::mouseDown, this,
        [this](Qt::MouseButton, QPoint globalPos) { ImagePlateauMouseDown(globalPos); });
    connect(m_image, &Control::mouseMoved, this, &VuePlateau::ImagePlateauMouseMove);
    connect(m_image, &Control::mouseUp, this, &VuePlateau::FinDefilement);

    m_selection = new ImageControl(m_panneau, QStringLiteral("ImagePionSelection"));
    m_selection->hide();
    connect(m_selection, &Control::clicked, this, &VuePlateau::selectionCliquee);
    m_cache = new ImageControl(m_panneau, QStringLiteral("ImageCache"));
    m_cache->hide();
    m_curseur = new ImageControl(m_panneau, QStringLiteral("ImageCurseur"));
    m_curseur->hide();
    chargeImage(images, m_curseur, QStringLiteral("curseur"));

    m_bande = new Panel(parent, QStringLiteral("PnlPionsJoueur"));
    m_bande->setColor(kNoir);
    m_bande->hide();
    m_selectionBande = new ImageControl(m_bande, QStringLiteral("ImagePionSelection2"));
    m_selectionBande->hide();
    connect(m_selectionBande, &Control::clicked, this, &VuePlateau::selectionCliquee);

    m_barre = new Panel(parent, QStringLiteral("PnlScrollBar"));
    m_barre->setColor(QColor(128, 128, 128));
    m_barre->hide();
    m_ascenseur = new Control(m_barre, QStringLiteral("ShapeScrollBar"));
    m_ascenseur->setColor(kGrisPanneau);
    m_ascenseur->setRadius(6);
    connect(m_ascenseur, &Control::mouseDown, this,
        [this](Qt::MouseButton, QPoint globalPos) { ShapeScrollBarMouseDown(globalPos); });
    connect(m_ascenseur, &Control::mouseMoved, this, &VuePlateau::ShapeScrollBarMouseMove);
    connect(m_ascenseur, &Control::mouseUp, this, &VuePlateau::FinDefilement);

    m_timerImage = new QTimer(this);
    m_timerImage->setSingleShot(true);
    m_timerImage->setInterval(150);
    connect(m_timerImage, &QTimer::timeout, this, [this] {
        if (m_panneau->isVisible())
            m_image->setPicture(m_images.board(m_nomPlateau, m_image->width()));
    });
}

bool VuePlateau::eventFilter(QObject *objet, QEvent *event)
{
    if (objet != m_image)
        return QObject::eventFilter(objet, event);
    if (event->type() == QEvent::Show)
        m_premierePeinture = true;
    if (event->type() == QEvent::Paint) {
        // The board is painted sharp at its size in the first frame after it
        // shows, which is only sure once it is painted: a picture of another
        // board, or one too narrow then, is decoded at once rather than
        // stretched until the window settles. So is one painted off screen.
        const bool autrePlateau = m_plateauAffiche != m_nomPlateau || !m_image->hasPicture();
        const bool tropEtroite
            = m_image->picture().width() < m_image->width() && (m_premierePeinture || !m_image->isVisible());
        m_premierePeinture = false;
        if ((autrePlateau || tropEtroite) && m_images.contains(m_nomPlateau)) {
            m_timerImage->stop();
            m_image->setPicture(m_images.board(m_nomPlateau, m_image->width()));
            m_plateauAffiche = m_nomPlateau;
        }
    }
    return QObject::eventFilter(objet, event);
}

const GameModel &VuePlateau::jeu() const
{
    return m_session.modele();
}

ImageControl *VuePlateau::marqueDe(RolePiece palette) const
{
    return palette == RolePiece::PaletteBande ? m_selectionBande : m_selection;
}

void VuePlateau::DefinitMesures()
{
    if (const auto m = cq::DefinitMesures(jeu().nbPions, jeu().nbCouleurs))
        m_mesures = *m;
}

void VuePlateau::prendCategorie()
{
    cacheSelection();
    m_nomPlateau = QStringLiteral("colorquesthd%1").arg(jeu().nbPions);
    chargeImage(m_images, m_cache, QStringLiteral("cache%1").arg(jeu().nbPions));
    DefinitMesures();
    // In the scale of the picture shown until the view is laid out again.
    creePieces(Layout(m_mesures, cq::echelle(m_mesures, m_image->size())));
}

void VuePlateau::creePieces(const Layout &l)
{
    const int nbCouleurs = jeu().nbCouleurs, nbRangees = jeu().nbRangees, nbPions = jeu().nbPions;
    const auto creePiece = [this](QWidget *parent, const Piece &p, const QRect &bounds) {
        auto *piece = new ImageControl(parent, NomPiece(p), TagPiece(p.role));
        piece->setGeometry(bounds);
        piece->show();
        m_pieces.ajoute(p, piece);
        return piece;
    };
    for (int k = 1; k <= nbCouleurs; ++k) {
        for (const Piece p :
            { Piece { RolePiece::Palette, 0, k }, Piece { RolePiece::PaletteBande, 0, k } }) {
            const bool surPlateau = p.role == RolePiece::Palette;
            ImageControl *pion = creePiece(surPlateau ? static_cast<QWidget *>(m_panneau) : m_bande, p,
                surPlateau ? l.rectPalettePlateau(k) : l.rectPaletteBande(k, m_bande->height()));
            AffichePion(pion, k);
            connect(pion, &Control::clicked, this, [this, p] { emit paletteCliquee(p); });
        }
    }
    m_selection->raise();
    m_selectionBande->raise();
    // Cells, key pegs (answered by the player in the computer's game) and
    // code cells (composed by the player there) report their presses.
    const auto creeCase = [&](const Piece &p, const QRect &bounds) {
        ImageControl *cell = creePiece(m_panneau, p, bounds);
        AffichePion(cell, 0);
        connect(cell, &Control::mouseUp, this,
            [this, p](Qt::MouseButton button) { emit pieceRelachee(p, button); });
    };
    for (int row = 1; row <= nbRangees; ++row) {
        for (int col = 1; col <= nbPions; ++col)
            creeCase({ RolePiece::Case, row, col }, l.rectCase(row, col));
        for (int j = 1; j <= nbPions; ++j)
            creeCase({ RolePiece::Cle, row, j }, l.rectCle(row, j));
    }
    for (int col = 1; col <= nbPions; ++col)
        creeCase({ RolePiece::Code, 0, col }, l.rectCode(col));
}

void VuePlateau::detruitPieces()
{
    m_pieces.pourChaque([](const Piece &, ImageControl *c) { delete c; });
    m_pieces.oublie();
}

void VuePlateau::placePieces(const Layout &l, int hauteurBande)
{
    const int couleur = jeu().couleur;
    // The marks end on the palette peg of the selected colour, on the board
    // and in the strip.
    const QSize marque = l.tailleSelection();
    m_pieces.pourChaque([&](const Piece &p, ImageControl *c) {
        c->setGeometry(l.rectPiece(p, hauteurBande));
        if (estPalette(p.role) && p.colonne == couleur)
            marqueDe(p.role)->move(centreSur(c->geometry(), marque));
    });
}

// --- layout

Defilement VuePlateau::ajuste(QSize client, int largeurVue)
{
    m_defilement->hide();
    const Layout l = ajusteImagePlateau(largeurVue);
    const Defilement d = calculeDefilement(client, largeurVue, m_panneau->height(), l.taillePion().height());
    placeDefilement(d, largeurVue);
    placeMarquesCacheCurseur(l);
    placePieces(l, d.hauteurBande);
    return d;
}

Layout VuePlateau::ajusteImagePlateau(int largeurVue)
{
    m_defilement->setGeometry(0, 0, largeurVue, m_defilement->height());
    const int hauteur = hauteurPlateau(m_mesures, largeurVue);
    m_panneau->setGeometry(0, m_panneau->y(), largeurVue, hauteur);
    m_image->setGeometry(0, 0, largeurVue, hauteur);
    chargeImagePlateau(largeurVue);
    // The scale is read back from the picture's real size.
    m_echelle = cq::echelle(m_mesures, m_image->size());
    return Layout(m_mesures, m_echelle);
}

Layout VuePlateau::layoutCourant() const
{
    return Layout(m_mesures, m_echelle);
}

void VuePlateau::chargeImagePlateau(int largeur)
{
    // The board picture is large: it is decoded once the board is shown, and
    // again only when the board grows past what was decoded. While the window
    // is being resized the picture in hand is stretched, and the sharper one
    // is decoded once the size has settled.
    // Laid out before the window shows, the board has no size of its own yet:
    // the picture waits for the window's first size rather than being
    // decoded for a few pixels and stretched in the first frame.
    if (!m_panneau->isVisible() || !m_images.contains(m_nomPlateau))
        return;
    if (m_plateauAffiche != m_nomPlateau || !m_image->hasPicture()) {
        m_image->setPicture(m_images.board(m_nomPlateau, largeur));
        m_plateauAffiche = m_nomPlateau;
    } else if (m_image->picture().width() < largeur) {
        m_timerImage->start();
    }
}

void VuePlateau::placeDefilement(const Defilement &d, int largeurVue)
{
    m_bande->setGeometry(0, d.hautBande, largeurVue, d.hauteurBande);
    m_bande->setVisible(d.visible);
    m_defilement->setGeometry(0, 0, largeurVue, d.hauteurVue);
    m_ascenseur->setTag(d.etendue);
    m_barre->setVisible(d.visible);
    if (!d.visible)
        return;
    m_barre->raise();
    m_barre->setGeometry(d.piste);
    m_ascenseur->raise();
    m_ascenseur->setGeometry(d.pouce);
    if (d.coeffScroll)
        CoeffScroll = *d.coeffScroll;
}

void VuePlateau::placeMarquesCacheCurseur(const Layout &l)
{
    m_selection->resize(l.tailleSelection());
    m_selectionBande->resize(l.tailleSelection());
    m_cache->setGeometry(l.rectCache());
    m_curseur->setGeometry(rectCurseur(l));
    PositionneAscenseur(jeu().partieEnCours ? cibleDefilement(l) : m_panneau->height());
}

// --- scrolling

int VuePlateau::positionDefilement() const
{
    return m_defilement->position();
}

void VuePlateau::PositionneAscenseur(int value)
{
    const int position = m_defilement->setPosition(value);
    m_ascenseur->move(m_ascenseur->x(), hautPouce(position, CoeffScroll));
}

void VuePlateau::ShapeScrollBarMouseDown(QPoint globalPos)
{
    IsScrolling = true;
    PosScroll = globalPos.y();
    PosBar = positionDefilement();
}

void VuePlateau::ShapeScrollBarMouseMove(QPoint globalPos)
{
    if (!IsScrolling || CoeffScroll == 0)
        return;
    PositionneAscenseur(
        positionPouceTire(PosBar, PosScroll, globalPos.y(), CoeffScroll, m_defilement->extent()));
}

void VuePlateau::ImagePlateauMouseDown(QPoint globalPos)
{
    ShapeScrollBarMouseDown(globalPos);
}

void VuePlateau::ImagePlateauMouseMove(QPoint globalPos)
{
    if (!IsScrolling)
        return;
    PositionneAscenseur(positionPlateauTire(PosBar, PosScroll, globalPos.y(), m_defilement->extent()));
}

void VuePlateau::FinDefilement()
{
    IsScrolling = false;
}

void VuePlateau::FormMouseWheel(int wheelDelta)
{
    PosBar = positionDefilement() - wheelDelta;
    PositionneAscenseur(PosBar);
}

// --- the cursor

QRect VuePlateau::rectCurseur(const Layout &l) const
{
    // Laid out during the climb, the cursor stands where the climb has
    // taken it, in the new scale.
    QRect r = l.rectCurseur(jeu().tour);
    if (m_etapeMontee > 0)
        r.moveTop(l.hautMontee(jeu().tour, m_etapeMontee));
    return r;
}

int VuePlateau::cibleDefilement(const Layout &l) const
{
    const int haut = m_curseur->y();
    return m_etapeMontee > 0 ? l.cibleDefilementMontee(haut) : l.cibleDefilement(haut);
}

void VuePlateau::montreCurseur()
{
    m_curseur->setGeometry(rectCurseur(layoutCourant()));
    m_curseur->show();
    m_curseur->raise();
}

void VuePlateau::defileVersCurseur()
{
    PositionneAscenseur(cibleDefilement(layoutCourant()));
}

void VuePlateau::monteCurseur()
{
    for (m_etapeMontee = 1; m_etapeMontee <= Layout::kEtapesMontee; ++m_etapeMontee) {
        // Each step in the scale of the moment: a resize may come between two.
        const Layout l = layoutCourant();
        m_curseur->move(m_curseur->x(), rectCurseur(l).top());
        PositionneAscenseur(cibleDefilement(l));
        m_env.attend(10);
        m_env.traiteEvenements();
    }
    m_etapeMontee = 0;
    m_curseur->move(m_curseur->x(), layoutCourant().rectCurseur(jeu().tour).top());
}

// --- pegs

void VuePlateau::AffichePion(Control *control, int code)
{
    if (!control)
        return;
    if (code == 0) {
        if (auto *image = qobject_cast<ImageControl *>(control))
            image->clearPicture();
    } else {
        chargePion(control, code);
    }
    control->setHint(QString::number(code));
}

void VuePlateau::chargePion(Control *control, int code)
{
    const QString nom = NomImagePion(code, jeu().PionsLuxe);
    const QString marque = m_marquesPions ? NomImageMarque(code) : QString();
    auto *image = qobject_cast<ImageControl *>(control);
    if (marque.isEmpty() || !image || !m_images.contains(nom) || !m_images.contains(marque)) {
        if (!nom.isEmpty())
            chargeImage(m_images, control, nom);
        return;
    }
    // One picture a colour and set, shared by every peg showing it.
    const ImageCollection *images = &m_images;
    image->setPicture(
        nom + QLatin1Char('+') + marque, [images, nom, marque] { return images->pegWithMark(nom, marque); });
}

std::optional<int> VuePlateau::codeAffiche(const Piece &piece) const
{
    if (estPalette(piece.role))
        return piece.colonne;
    // The key pegs the player is putting on the computer's row are not the
    // game's answer yet.
    if (piece.role == RolePiece::Cle && m_session.etapeOrdinateur() == EtapeOrdinateur::Cles
        && piece.rangee == jeu().tour)
        return m_session.clesPosees()[std::size_t(piece.colonne)];
    return CodeDuModele(jeu(), piece);
}

void VuePlateau::AffichePartie()
{
    m_pieces.pourChaque([this](const Piece &p, ImageControl *c) {
        if (const auto code = CodeDuModele(jeu(), p))
            AffichePion(c, *code);
    });
}

void VuePlateau::repeintPions()
{
    m_pieces.pourChaque([this](const Piece &p, ImageControl *c) {
        if (const auto code = codeAffiche(p))
            AffichePion(c, *code);
    });
    AffichePion(m_selection, jeu().couleur);
    AffichePion(m_selectionBande, jeu().couleur);
}

ImageControl *VuePlateau::TrouvePionCouleur(RolePiece palette, int couleurCherchee) const
{
    return m_pieces.piece({ palette, 0, couleurCherchee });
}

void VuePlateau::cacheSelection()
{
    m_selection->hide();
    m_selectionBande->hide();
}

void VuePlateau::montreSelection(const std::optional<Piece> &pion)
{
    if (pion) {
        placeMarques(*pion);
        for (ImageControl *marque : { m_selection, m_selectionBande }) {
            AffichePion(marque, jeu().couleur);
            marque->show();
            marque->raise();
        }
        return;
    }
    // Centred on the pegs of the game's colour.
    for (const RolePiece palette : { RolePiece::Palette, RolePiece::PaletteBande }) {
        const Control *peg = TrouvePionCouleur(palette, jeu().couleur);
        if (!peg)
            continue;
        ImageControl *marque = marqueDe(palette);
        marque->move(centreSur(peg->geometry(), marque->size()));
        AffichePion(marque, jeu().couleur);
        marque->show();
    }
}

void VuePlateau::placeMarques(const Piece &pion)
{
    const Layout l = layoutCourant();
    const QPoint d = l.debordSelection();
    if (const Control *surLePlateau = TrouvePionCouleur(RolePiece::Palette, pion.colonne))
        m_selection->move(surLePlateau->x() - d.x(), surLePlateau->y() - d.y());
    const Control *dansLaBande = TrouvePionCouleur(RolePiece::PaletteBande, pion.colonne);
    const int gauche = dansLaBande ? dansLaBande->x() - d.x() : m_selectionBande->x();
    m_selectionBande->move(gauche, hautDansBande(m_bande->height(), m_selectionBande->height()));
}

// --- the keyboard cursor

std::optional<Piece> VuePlateau::pieceClavier()
{
    if (rangeeClavier != jeu().tour)
        colonneClavier = 1;
    rangeeClavier = jeu().tour;
    return cq::pieceClavier(m_session, colonneClavier);
}

void VuePlateau::deplaceClavier(int pas)
{
    colonneClavier = pas < 0 ? qMax(1, colonneClavier + pas) : qMin(jeu().nbPions, colonneClavier + pas);
}

void VuePlateau::remetCurseurClavier()
{
    // Every game, resumed or replayed, starts the keyboard in the first column.
    colonneClavier = 1;
    rangeeClavier = jeu().tour;
    actualiseAnneauClavier();
}

void VuePlateau::actualiseAnneauClavier()
{
    // The ring follows the row being played however the row was validated,
    // and goes when the game does; a mouse player never gets one.
    if (!m_anneau)
        return;
    if (jeu().partieEnCours)
        placeAnneauClavier();
    else
        m_anneau->update();
}

void VuePlateau::placeAnneauClavier()
{
    if (!jeu().partieEnCours)
        return;
    const auto piece = pieceClavier();
    ImageControl *cellule = piece ? m_pieces.piece(*piece) : nullptr;
    if (!cellule)
        return;
    if (!m_anneau) {
        m_anneau = new AnneauClavier(cellule, [this] {
            // The computer's rows are its own: no ring on them while it plays.
            const auto piece = cq::pieceClavier(m_session, colonneClavier);
            return m_anneau && jeu().partieEnCours && piece && m_anneau->parent() == m_pieces.piece(*piece);
        });
    } else if (m_anneau->parent() != cellule) {
        m_anneau->parent()->removeEventFilter(m_anneau);
        m_anneau->setParent(cellule);
        cellule->installEventFilter(m_anneau);
    }
    m_anneau->setGeometry(cellule->rect());
    m_anneau->show();
    m_anneau->raise();
    m_anneau->update();
}

} // namespace cq
