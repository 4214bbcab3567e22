#pragma once

#include "ui/boutons.h"

#include <QObject>
#include <QSize>
#include <QStringList>
#include <array>

namespace cq
{

class Control;
class ImageCollection;
class ImageControl;
class Memo;
class Panel;

// The home page: the title picture and the four picture buttons (help,
// language, play, quit), and the rules shown in the buttons' place with
// their OK button in a strip at the foot. It owns these controls, lays them
// out and reports every press and release on its pictures.
class EcranAccueil : public QObject
{
    Q_OBJECT
public:
    EcranAccueil(QWidget *parent, const ImageCollection &images);

    // The pictures the page shows first, with buttons in the language of the prefix.
    static QStringList imagesAccueil(const QString &prefixeLangue);

    Panel *page() const { return m_page; }
    ImageControl *titre() const { return m_titre; }
    // The help, language, play or quit button.
    ImageControl *bouton(BoutonImage bouton) const;
    Memo *aide() const { return m_aide; }
    Panel *bandeOK() const { return m_bandeOK; }
    ImageControl *boutonOK() const { return m_ok; }
    bool aideAffichee() const { return m_aideAffichee; }

    // The buttons' pictures in the language of the prefix.
    void traduit(const QString &prefixeLangue);
    // The page over the whole client area, its buttons laid out.
    void ajuste(QSize client);
    void ajusteAide(QSize client);
    // The rules in the buttons' place; another language keeps the text it had.
    void afficheAide(const QString &regles, QSize client);
    void fermeAide();

signals:
    void presse(Control *image);
    void relache(Control *image);

private:
    void branche(ImageControl *image);

    const ImageCollection &m_images;
    Panel *m_page = nullptr;
    ImageControl *m_titre = nullptr;
    std::array<ImageControl *, 4> m_boutons {};
    Memo *m_aide = nullptr;
    Panel *m_bandeOK = nullptr;
    bool m_aideAffichee = false;
    ImageControl *m_ok = nullptr;
};

} // namespace cq
