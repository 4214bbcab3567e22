// Playing from the keyboard: each key does what a click on the board or the
// home page does, through the same handlers, so a game played with either is
// the same game.
#include "board/layout.h"
#include "ui/boutons.h"
#include "ui/controls/control.h"
#include "window/frmmain.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>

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

    // 1..9 and 0 are colours 1..10.
    int couleurDeTouche(int key)
    {
        if (key >= Qt::Key_1 && key <= Qt::Key_9)
            return key - Qt::Key_0;
        return key == Qt::Key_0 ? 10 : 0;
    }

    void clique(TfrmMain &w, Control *bouton, void (TfrmMain::*presse)(Control *),
        void (TfrmMain::*relache)(Control *))
    {
        if (!bouton)
            return;
        (w.*presse)(bouton);
        (w.*relache)(bouton);
    }

} // namespace

void TfrmMain::keyPressEvent(QKeyEvent *event)
{
    if (toucheClavier(*event))
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

bool TfrmMain::toucheClavier(const QKeyEvent &event)
{
    const int key = event.key();
    const bool entree = key == Qt::Key_Return || key == Qt::Key_Enter;
    // A key held down validates or places once.
    if (event.isAutoRepeat() && (entree || key == Qt::Key_Space))
        return true;
    if (FenOuverte) {
        if (key == Qt::Key_Escape)
            toucheEchap();
        else if (key == Qt::Key_F1)
            SignaleFenetreOuverte();
        return key == Qt::Key_Escape || key == Qt::Key_F1;
    }
    if (key == Qt::Key_F1) {
        m_menu->action(CommandeMenu::Aide)->trigger();
        return true;
    }
    if (pageAccueilVisible()) {
        // The help hides the home buttons: Escape is its OK button.
        const bool aide = m_accueil->aideAffichee();
        if (aide && key == Qt::Key_Escape)
            clique(*this, m_accueil->boutonOK(), &TfrmMain::ImageAccueilMouseDown,
                &TfrmMain::ImageAccueilMouseUp);
        else if (!aide && entree)
            clique(*this, m_accueil->bouton(BoutonImage::Jouer), &TfrmMain::ImageAccueilMouseDown,
                &TfrmMain::ImageAccueilMouseUp);
        return entree || key == Qt::Key_Escape;
    }
    if (m_plateau->panneau()->isHidden())
        return false;
    if (entree) {
        if (m_colonne->bouton(BoutonColonne::Valider)) {
            BtnMouseDown(BoutonColonne::Valider);
            BtnMouseUp(BoutonColonne::Valider);
        }
    } else if (const int c = couleurDeTouche(key)) {
        if (c <= jeu().nbCouleurs && TrouvePionCouleur(RolePiece::Palette, c))
            PionJoueurClick(Piece { RolePiece::Palette, 0, c });
    } else if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Space
        || key == Qt::Key_Backspace) {
        if (!jeu().partieEnCours)
            return true;
        if (rangeeClavier != jeu().tour)
            colonneClavier = 1;
        rangeeClavier = jeu().tour;
        const auto cellule = pieceClavier(m_session, colonneClavier);
        if (key == Qt::Key_Left)
            colonneClavier = qMax(1, colonneClavier - 1);
        else if (key == Qt::Key_Right)
            colonneClavier = qMin(jeu().nbPions, colonneClavier + 1);
        else if (cellule && m_plateau->piece(*cellule))
            PionPlateauClick(*cellule, key == Qt::Key_Space ? Qt::LeftButton : Qt::RightButton);
        // A key peg turns black, white, empty under repeated presses: the
        // cursor stays on it.
        if (key == Qt::Key_Space && (!cellule || cellule->role != RolePiece::Cle))
            colonneClavier = qMin(jeu().nbPions, colonneClavier + 1);
    } else {
        return false;
    }
    placeAnneauClavier();
    return true;
}

void TfrmMain::remetCurseurClavier()
{
    // Every game, resumed or replayed, starts the keyboard in the first column.
    colonneClavier = 1;
    rangeeClavier = jeu().tour;
    actualiseAnneauClavier();
}

void TfrmMain::actualiseAnneauClavier()
{
    // The ring follows the row being played however the row was validated,
    // and goes when the game does; a mouse player never gets one.
    if (!m_anneauClavier)
        return;
    if (jeu().partieEnCours)
        placeAnneauClavier();
    else
        m_anneauClavier->update();
}

void TfrmMain::placeAnneauClavier()
{
    if (!jeu().partieEnCours)
        return;
    if (rangeeClavier != jeu().tour)
        colonneClavier = 1;
    rangeeClavier = jeu().tour;
    const auto piece = pieceClavier(m_session, colonneClavier);
    ImageControl *cellule = piece ? m_plateau->piece(*piece) : nullptr;
    if (!cellule)
        return;
    if (!m_anneauClavier) {
        m_anneauClavier = new AnneauClavier(cellule, [this] {
            // The computer's rows are its own: no ring on them while it plays.
            const auto piece = pieceClavier(m_session, colonneClavier);
            return m_anneauClavier && jeu().partieEnCours && piece
                && m_anneauClavier->parent() == m_plateau->piece(*piece);
        });
    } else if (m_anneauClavier->parent() != cellule) {
        m_anneauClavier->parent()->removeEventFilter(m_anneauClavier);
        m_anneauClavier->setParent(cellule);
        cellule->installEventFilter(m_anneauClavier);
    }
    m_anneauClavier->setGeometry(cellule->rect());
    m_anneauClavier->show();
    m_anneauClavier->raise();
    m_anneauClavier->update();
}

void TfrmMain::toucheEchap()
{
    const PanneauFenetre *panneau = panneauOuvert();
    Control *bouton = panneau ? panneau->boutonFermeture() : nullptr;
    if (bouton && bouton->isEnabled())
        clique(*this, bouton, &TfrmMain::ImageAccueilMouseDown, &TfrmMain::ImageAccueilMouseUp);
}

} // namespace cq
