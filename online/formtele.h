#pragma once

#include <QBuffer>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace cq
{

class Environment;
class TfrmMain;
class Transfert;
struct TextesTele;

// The download dialog: fetches the newest game from the server with its
// signature, shows the progress, lets the player cancel, and once the new
// program is verified puts it in place of the running one, starts it and
// closes the game. It frees itself when it closes.
class TFormTele : public QDialog
{
    Q_OBJECT
public:
    static constexpr QSize kClient { 466, 220 };

    explicit TFormTele(TfrmMain &fenetre);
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

private:
    void creeControles();
    void demarre();
    void annule();
    void IdHTTP1WorkBegin(qint64 taille);
    void IdHTTP1Work(qint64 recus);
    void IdHTTP1WorkEnd(bool erreur);
    // After the body: its signature, then the checks and the replacement.
    void chargeSignature();
    void finSignature(bool erreur);
    void installe();
    // The attempt failed: the message, then the interrupted status line; a
    // download that did not pass its checks is deleted.
    void echoue(bool supprimeTelechargement);
    // A message box over the dialog; ensuite runs once the player closed it.
    void message(const QString &texte, std::function<void()> ensuite = {});

    TfrmMain &m_fenetre;
    Environment &m_env;
    const TextesTele *m_t = nullptr;
    QFile m_fichier;
    QByteArray m_signature;
    QBuffer m_tamponSignature;
    QPointer<Transfert> m_transfert;
};

} // namespace cq
