#include "ui/controls/control.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <utility>

namespace cq
{

Control::Control(QWidget *parent, const QString &name, int tag)
    : QWidget(parent)
    , m_tag(tag)
{
    setObjectName(name);
    m_hint = QStringLiteral("0");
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
    const QString key = QStringLiteral("cq%1/%2x%3")
                            .arg(m_key.isEmpty() ? QString::number(m_picture.cacheKey()) : m_key)
                            .arg(size.width())
                            .arg(size.height());
    QPixmap scaled;
    if (partage && QPixmapCache::find(key, &scaled))
        return scaled;
    const QImage &original = picture();
    if (original.isNull())
        return {};
    scaled = QPixmap::fromImage(original.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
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

void Panel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void Panel::paintEvent(QPaintEvent *event)
{
    Control::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter p(this);
    p.setFont(policeJeu(m_fontHeight, m_bold));
    p.setPen(m_textColor);
    p.drawText(rect(), int(m_alignment), m_caption);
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

QFont policeJeu(int pixelHeight, bool bold)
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
    f.setPixelSize(std::max(1, pixelHeight));
    f.setBold(bold);
    return f;
}

} // namespace cq
