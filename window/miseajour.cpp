// The version check's reply and the opening of the download dialog.
#include "environment/environment.h"
#include "game/buildconfig.h"
#include "game/version.h"
#include "online/fichiersmiseajour.h"
#include "online/reponseversion.h"
#include "window/filedialogues.h"
#include "window/formtele.h"
#include "window/frmmain.h"

#include <QAction>
#include <QFileInfo>

namespace cq
{

void TfrmMain::LitReponseVersion(const QStringList &lignes)
{
    if (m_version.lit(lignes, QString::fromLatin1(kVersion)))
        m_menu->montreNouvelleVersion();
}

void TfrmMain::ActionTelechargerExecute()
{
    // A game the package manager installed, or one in a folder the player
    // cannot write to, or one built without the key to check an update
    // with, is not replaced here: the server's page offers the download. Nor
    // is one whose folder or file others could change under the update.
    const QString executable = m_env.cheminExecutable();
    const QString dossier = QFileInfo(executable).absolutePath();
    OperationsFichiers &fichiers = m_env.fichiers();
    if (kConstruitPourInstaller || m_env.clePubliqueMiseAJour().isEmpty()
        || !fichiers.dossierInscriptible(dossier) || !fichiers.aLuiSeul(dossier)
        || !fichiers.aLuiSeul(executable)) {
        QUrl page = m_env.adresseServeur();
        page.setPath(page.path() + QLatin1String(cheminPage(PageServeur::Accueil)));
        return m_env.ouvreUrl(page);
    }
    m_dialogues->demandeDialogue([this] {
        auto *dialogue = new TFormTele(this, m_env, indexLangue, [this] { return m_version.nouvelle(); });
        connect(dialogue, &TFormTele::remplacementPret, this, [this] {
            enregistrePourMiseAJour();
            hide();
        });
        connect(dialogue, &TFormTele::nouveauDemarre, this, &TfrmMain::close);
        connect(dialogue, &TFormTele::ancienRepris, this, [this] {
            reprendEnregistrement();
            enregistreEtat();
            show();
        });
        dialogue->FormShow();
        return dialogue;
    });
}

void TfrmMain::enregistrePourMiseAJour()
{
    // The file is let go too: the new program would otherwise find this game
    // on it, bring it to the front and leave.
    fermeture();
}

void TfrmMain::reprendEnregistrement()
{
    m_ferme = false;
    m_partiePerdue = false;
    // Taken back at once: a start that came in between plays on too, as
    // before the reservation existed.
    m_env.reserveSettings();
}

} // namespace cq
