#pragma once

#include "online/debitminimum.h"
#include "online/protocole.h"
#include "online/signaturemiseajour.h"

#include <QBuffer>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace cq
{

class Environment;
class ProgrammeLance;
class ReceptionBornee;
class Transfert;
struct TextesTele;

// The download dialog: fetches the signed statement of the newest game and,
// once it holds, the executable it names, with the progress shown; lets the
// player cancel; once the new program is verified and has passed its
// self-test, puts it in place of the running one and starts it, and closes
// the game when the new one reports that it has started, or puts the old one
// back when it does not. It reports each of these steps to the game's window
// (settings written and the window hidden, the new game started, the old one
// back), and frees itself when it closes.
class TFormTele : public QDialog
{
    Q_OBJECT
public:
    static constexpr QSize kClient { 466, 220 };
    // A statement is a few short lines: a longer answer is none.
    static constexpr qint64 kTailleDeclarationMax = 4096;
    // The new executable's self-test ends within this, or fails.
    static constexpr std::chrono::milliseconds kLimiteAutoTest { 10000 };
    // The new game reports its start within this, or is stopped and the old
    // one takes its place back.
    static constexpr std::chrono::milliseconds kLimiteDemarrage { 20000 };

    // The version the server offers, as the version check has read it.
    using VersionOfferte = std::function<QString()>;
    TFormTele(QWidget *fenetre, Environment &env, int indexLangue, VersionOfferte versionOfferte);
    ~TFormTele() override;

    void FormShow();
    void FinTelechargement();
    void BtnTeleClick();

    bool TeleEnCours = false;
    bool Stop = false;
    QDateTime DateDebut, DateCour;
    qint64 TaillePrevue = -1;
    qint64 TailleTele = 0;
    QString Rep;

    QLabel *LblTaille = nullptr, *LblDelai = nullptr, *LblTempsRestant = nullptr, *StatusBar = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QPushButton *BtnTele = nullptr;

    void done(int resultat) override;

signals:
    // The new program is about to start: it reads the settings and the game,
    // which are to be written, and the window hides.
    void remplacementPret();
    // The new program has started: the game ends.
    void nouveauDemarre();
    // The new program failed: the old one is back, with its window.
    void ancienRepris();

private:
    void creeControles();
    void demarre();
    void annule();
    // The statement comes first and is checked before a byte of the
    // executable is asked for.
    void finDeclaration(bool erreur);
    void chargeExecutable();
    void IdHTTP1WorkBegin(qint64 taille);
    void IdHTTP1Work(qint64 recus);
    void IdHTTP1WorkEnd(bool erreur);
    // The download, whole and verified, shows that it starts before anything
    // is moved.
    void essaie();
    void finEssai(int code);
    void installe();
    // After the swap: the new game started and reported, or not.
    void rapportNouveau(const QByteArray &ligne);
    void reprendPlace();
    AttentesMiseAJour attentes() const;
    // A statement's version, once verified, becomes the oldest this
    // installation takes from now on.
    void retiensVersionVerifiee(const QString &version);
    // The attempt failed: the dialog back at rest, nothing of the download
    // left behind, then the message.
    void echoue(const char *texte);
    void supprimeTelechargement();
    // A message box over the dialog; ensuite runs once the player closed it.
    void message(const QString &texte, std::function<void()> ensuite = {});
    QUrl adresse(PageServeur page) const;

    VersionOfferte m_versionOfferte;
    Environment &m_env;
    const TextesTele *m_t = nullptr;
    QByteArray m_texteDeclaration;
    QBuffer m_tamponDeclaration;
    std::optional<DeclarationMiseAJour> m_declaration;
    // The download's file, open from its exclusive creation until it is
    // checked, and its path while it exists.
    std::unique_ptr<QFile> m_fichier;
    QString m_telecharge;
    std::unique_ptr<ReceptionBornee> m_reception;
    std::optional<DebitMinimum> m_debit;
    // The body broke a rule on its way (its announced size, its pace).
    bool m_refuse = false;
    QPointer<Transfert> m_transfert;
    // The self-test, then the new game until its report.
    QPointer<ProgrammeLance> m_programme;
    // Where the running game went while the new one starts.
    QString m_ancien;
};

} // namespace cq
