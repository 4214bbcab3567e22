#include "ui/controls/control.h"

#include "assets/travailleurs.h"
#include "ui/couleurs.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <utility>

namespace cq
{

Control::Control(QWidget *parent, const QString &name, int tag)
    : QWidget(parent)
    , m_tag(tag)
{
    setObjectName(name);
}

void Control::setColor(const QColor &color)
{
    m_color = color;
    setAttribute(Qt::WA_OpaquePaintEvent, color.isValid() && color.alpha() == 255 && m_radius == 0);
    update();
}

void Control::setRadius(int radius)
{
    m_radius = radius;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

void Control::paintEvent(QPaintEvent *)
{
    if (!m_color.isValid())
        return;
    QPainter p(this);
    if (m_radius <= 0) {
        p.fillRect(rect(), m_color);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color);
    p.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}

void Control::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    emit mouseDown(event->button(), event->globalPosition().toPoint());
}

void Control::mouseReleaseEvent(QMouseEvent *event)
{
    // The pressed control gets the release wherever the pointer is, like a
    // button held and let go beside it. A release without its press (the
    // press came while the window let no input in) is no click at all.
    if (!std::exchange(m_pressed, false))
        return;
    emit mouseUp(event->button());
    if (rect().contains(event->position().toPoint()) && event->button() == Qt::LeftButton)
        emit clicked();
}

void Control::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(event->globalPosition().toPoint());
}

void Control::enterEvent(QEnterEvent *)
{
    emit entered();
}

void Control::leaveEvent(QEvent *)
{
    emit left();
}

ImageControl::ImageControl(QWidget *parent, const QString &name, int tag)
    : Control(parent, name, tag)
{
}

void ImageControl::setPicture(const QImage &picture)
{
    if (!m_source && picture.cacheKey() == m_picture.cacheKey() && !picture.isNull())
        return;
    m_scaled = QPixmap();
    m_source = nullptr;
    m_key.clear();
    m_picture = picture;
    marqueOpaque();
    update();
}

void ImageControl::setPicture(const QString &key, std::function<QImage()> source)
{
    if (key == m_key && !key.isEmpty())
        return;
    m_key = key;
    m_scaled = QPixmap();
    m_source = std::move(source);
    m_picture = QImage();
    marqueOpaque();
    update();
}

const QImage &ImageControl::picture() const
{
    if (m_source) {
        m_picture = m_source();
        m_source = nullptr;
    }
    return m_picture;
}

void ImageControl::marqueOpaque()
{
    // A named picture is not decoded to find out: it is drawn as see-through.
    const bool opaque = !m_source && !m_picture.isNull() && !m_picture.hasAlphaChannel() && !m_proportional;
    setAttribute(Qt::WA_OpaquePaintEvent, opaque || (color().isValid() && color().alpha() == 255));
}

void ImageControl::setProportional(bool on)
{
    m_proportional = on;
    marqueOpaque();
    update();
}

QRect ImageControl::targetRect() const
{
    if (!m_proportional || !hasPicture())
        return rect();
    QSize s = picture().size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
}

void ImageControl::resizeEvent(QResizeEvent *)
{
    m_scaled = QPixmap();
}

void ImageControl::paintEvent(QPaintEvent *event)
{
    Control::paintEvent(event);
    if (!hasPicture() || width() <= 0 || height() <= 0)
        return;
    const QRect target = targetRect();
    QPainter p(this);
    // A picture decoded at the size it is shown at is drawn as it is.
    if (picture().size() == target.size()) {
        p.drawImage(target.topLeft(), picture());
        return;
    }
    const QPixmap scaled = scaledPicture(target.size());
    if (!scaled.isNull())
        p.drawPixmap(target.topLeft(), scaled);
}

namespace
{

    // The scalings started ahead, by the key the pixmap cache keeps them
    // under: many controls that show the same picture at the same size
    // share one. Read and written by the window's thread only.
    QHash<QString, QFuture<QImage>> &echellesEnAvance()
    {
        static QHash<QString, QFuture<QImage>> enAvance;
        return enAvance;
    }

    QImage echelle(const QImage &original, QSize size)
    {
        return original.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

} // namespace

QString ImageControl::cleEchelle(QSize size) const
{
    return QStringLiteral("cq%1/%2x%3")
        .arg(m_key.isEmpty() ? QString::number(m_picture.cacheKey()) : m_key)
        .arg(size.width())
        .arg(size.height());
}

void ImageControl::prepareDessin()
{
    if (!hasPicture() || !isVisibleTo(window()))
        return;
    const QSize size = targetRect().size();
    const QImage &original = picture();
    if (size.isEmpty() || original.isNull() || original.size() == size || m_scaled.size() == size)
        return;
    const QString key = cleEchelle(size);
    QPixmap dejaFaite;
    if (echellesEnAvance().contains(key) || QPixmapCache::find(key, &dejaFaite))
        return;
    echellesEnAvance().insert(key, surUnTravailleur([original, size] { return echelle(original, size); }));
}

void ImageControl::oublieDessinsPrepares()
{
    echellesEnAvance().clear();
}

QPixmap ImageControl::scaledPicture(QSize size)
{
    // Pictures are scaled once per size and kept: a board of some two hundred
    // pieces repaints from ready pixmaps, never from the large originals.
    // The shared cache refuses what would fill it (a board on a large screen
    // is some 25 MiB), and would then scale the picture again at every paint:
    // a large picture is kept by its control alone, until its size changes.
    constexpr qint64 kPartageMax = 1 << 20; // bytes
    const bool partage = qint64(size.width()) * size.height() * 4 <= kPartageMax;
    if (!partage && m_scaled.size() == size)
        return m_scaled;
    const QString key = cleEchelle(size);
    QPixmap scaled;
    if (partage && QPixmapCache::find(key, &scaled))
        return scaled;
    const QImage &original = picture();
    if (original.isNull())
        return {};
    const QFuture<QImage> enAvance = echellesEnAvance().take(key);
    scaled = QPixmap::fromImage(enAvance.isValid() ? enAvance.result() : echelle(original, size));
    if (partage)
        QPixmapCache::insert(key, scaled);
    else
        m_scaled = scaled;
    return scaled;
}

Panel::Panel(QWidget *parent, const QString &name, int tag)
    : Control(parent, name, tag)
{
}

void Panel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void Panel::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void Panel::setFontHeight(int pixels)
{
    m_fontHeight = std::max(1, pixels);
    update();
}

void Panel::setBold(bool bold)
{
    m_bold = bold;
    update();
}

void Panel::setUnderline(bool underline)
{
    m_underline = underline;
    update();
}

void Panel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QFont Panel::font() const
{
    QFont f = policeJeu(m_fontHeight, m_bold);
    f.setUnderline(m_underline);
    return f;
}

QSize Panel::textSize() const
{
    // Measured as it is drawn, every line with the font's own spacing.
    const QRect large(0, 0, 1 << 20, 1 << 20);
    return QFontMetrics(font()).boundingRect(large, int(m_alignment), m_caption).size();
}

void Panel::paintEvent(QPaintEvent *event)
{
    Control::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter p(this);
    p.setFont(font());
    p.setPen(m_textColor);
    p.drawText(rect(), int(m_alignment), m_caption);
}

Label::Label(QWidget *parent, const QString &name, int tag)
    : Panel(parent, name, tag)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Hover colours follow the pointer without a button held.
    setMouseTracking(true);
}

void Label::ajusteAuTexte()
{
    resize(textSize());
}

Memo::Memo(QWidget *parent, const QString &name)
    : Control(parent, name)
{
    setColor(kGrisPanneau);
}

QPlainTextEdit *Memo::zoneTexte()
{
    if (m_texte)
        return m_texte;
    m_texte = new QPlainTextEdit(this);
    m_texte->setReadOnly(true);
    m_texte->setFrameShape(QFrame::NoFrame);
    m_texte->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_texte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_texte->setVerticalScrollBarPolicy(m_barreVerticale ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_texte->setFocusPolicy(Qt::NoFocus);
    m_texte->viewport()->setCursor(Qt::ArrowCursor);
    // White on grey in every state: the page behind an open panel is disabled,
    // and its help stays as readable as before.
    QPalette palette = m_texte->palette();
    for (const auto groupe : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(groupe, QPalette::Base, kGrisPanneau);
        palette.setColor(groupe, QPalette::Text, Qt::white);
    }
    m_texte->setPalette(palette);
    m_texte->setFont(police());
    m_texte->setPlainText(m_contenu);
    m_texte->setGeometry(rect());
    m_texte->show();
    return m_texte;
}

const QFont &Memo::police() const
{
    // Looked up when first measured or shown: the game's typeface costs the
    // font system a search that the home page's first frame never needs.
    if (!m_police) {
        m_police = policeJeu(14);
        if (m_points > 0)
            m_police->setPointSize(m_points);
    }
    return *m_police;
}

void Memo::setText(const QString &text)
{
    m_contenu = text;
    if (m_texte)
        m_texte->setPlainText(text);
}

QString Memo::text() const
{
    return m_contenu;
}

void Memo::setPointSize(int points)
{
    m_points = points;
    if (m_police)
        m_police->setPointSize(points);
    if (m_texte)
        m_texte->setFont(police());
}

int Memo::pointSize() const
{
    return m_points > 0 ? m_points : police().pointSize();
}

int Memo::nombreLignes() const
{
    // Laid out apart at the memo's width: the memo itself lays its text out
    // only once it is shown, and the count is needed before.
    QTextDocument document;
    document.setDefaultFont(police());
    document.setPlainText(m_contenu);
    document.setTextWidth(width());
    document.documentLayout()->documentSize();
    int lignes = 0;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        lignes += std::max(1, b.layout()->lineCount());
    return lignes;
}

int Memo::hauteurClient() const
{
    // The text area keeps a document's own margin around its text.
    static const int marge = int(QTextDocument().documentMargin());
    return std::max(0, height() - 2 * marge);
}

int Memo::hauteurLigne() const
{
    return QFontMetrics(police()).lineSpacing();
}

void Memo::setBarreVerticale(bool visible)
{
    m_barreVerticale = visible;
    if (m_texte)
        m_texte->setVerticalScrollBarPolicy(visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

bool Memo::barreVerticale() const
{
    return m_barreVerticale;
}

void Memo::resizeEvent(QResizeEvent *)
{
    if (m_texte)
        m_texte->setGeometry(rect());
}

void Memo::showEvent(QShowEvent *event)
{
    zoneTexte();
    Control::showEvent(event);
}

ScrollBox::ScrollBox(QWidget *parent, const QString &name)
    : Control(parent, name, 0)
{
}

void ScrollBox::setContent(QWidget *content)
{
    m_content = content;
    content->setParent(this);
    content->move(0, 0);
    m_position = 0;
}

int ScrollBox::extent() const
{
    if (!m_content)
        return 0;
    return std::max(0, m_content->height() - height());
}

int ScrollBox::setPosition(int position)
{
    m_position = std::clamp(position, 0, extent());
    if (m_content)
        m_content->move(0, -m_position);
    return m_position;
}

void ScrollBox::resizeEvent(QResizeEvent *)
{
    setPosition(m_position);
}

QList<Control *> enfants(const QWidget *parent)
{
    QList<Control *> result;
    if (!parent)
        return result;
    for (QObject *child : parent->children())
        if (auto *c = qobject_cast<Control *>(child))
            result.append(c);
    return result;
}

Control *TrouveParTag(const QWidget *parent, int tag)
{
    const QList<Control *> list = enfants(parent);
    for (auto it = list.crbegin(); it != list.crend(); ++it)
        if ((*it)->tag() == tag)
            return *it;
    return nullptr;
}

Control *trouveParNom(const QWidget *parent, const QString &name, bool depuisLaFin)
{
    const QList<Control *> list = enfants(parent);
    if (depuisLaFin) {
        for (auto it = list.crbegin(); it != list.crend(); ++it)
            if ((*it)->objectName() == name)
                return *it;
        return nullptr;
    }
    for (Control *c : list)
        if (c->objectName() == name)
            return c;
    return nullptr;
}

namespace
{

    // The largest pixel size of this font whose cell is at most this high.
    int tailleDeCellule(QFont f, int cellule)
    {
        const auto hauteur = [&f](int taille) {
            f.setPixelSize(taille);
            return QFontMetrics(f).height();
        };
        // The cell grows nearly in proportion: start from the ratio at a large size.
        constexpr int kReference = 100;
        int taille = std::max(1, cellule * kReference / std::max(1, hauteur(kReference)));
        while (taille > 1 && hauteur(taille) > cellule)
            --taille;
        while (hauteur(taille + 1) <= cellule)
            ++taille;
        return taille;
    }

} // namespace

QFont policeJeu(int hauteurCellule, bool bold)
{
    static const bool substituted = [] {
        // The game's typeface is not found on every system: fall back on a
        // handsome serif rather than the default sans.
        QFont::insertSubstitutions(
            QStringLiteral("Lucida Bright"), { QStringLiteral("P052"), QStringLiteral("DejaVu Serif") });
        return true;
    }();
    Q_UNUSED(substituted);
    QFont f(QStringLiteral("Lucida Bright"));
    f.setStyleHint(QFont::Serif);
    f.setBold(bold);
    // The game's texts are given by their cell height: a line of text takes
    // exactly the height the layouts give it, whatever the family's proportions.
    static QHash<int, int> tailles;
    const int cellule = std::max(1, hauteurCellule);
    const int cle = 2 * cellule + int(bold);
    auto taille = tailles.constFind(cle);
    if (taille == tailles.constEnd())
        taille = tailles.insert(cle, tailleDeCellule(f, cellule));
    f.setPixelSize(*taille);
    return f;
}

} // namespace cq
