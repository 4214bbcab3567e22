#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class QPlainTextEdit;

namespace cq
{

// The game's controls: widgets with an integer tag that tells their kind and a
// hint text that holds their state. Everything the game knows of Qt's widgets
// goes through this small layer.
class Control : public QWidget
{
    Q_OBJECT
public:
    explicit Control(QWidget *parent = nullptr, const QString &name = {}, int tag = 0);

    QString name() const { return objectName(); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    QString hint() const { return m_hint; }
    void setHint(const QString &hint) { m_hint = hint; }

    void setBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }
    void setLeft(int left) { move(left, y()); }
    void setTop(int top) { move(x(), top); }
    void setWidth(int width) { resize(width, height()); }
    void setHeight(int height) { resize(width(), height); }

    // Background fill; an invalid colour leaves the control see-through.
    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    // Corners rounded by this radius (a shape rather than a panel).
    void setRadius(int radius);

signals:
    // The pointer's place on the screen comes with the press, as it was then.
    void mouseDown(Qt::MouseButton button, QPoint globalPos);
    void mouseUp(Qt::MouseButton button);
    void clicked();
    void mouseMoved(QPoint globalPos);
    void entered();
    void left();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_tag = 0;
    QString m_hint;
    QColor m_color;
    int m_radius = 0;
    bool m_pressed = false;
};

// A picture drawn stretched over the control, through its transparency.
class ImageControl : public Control
{
    Q_OBJECT
public:
    explicit ImageControl(QWidget *parent = nullptr, const QString &name = {}, int tag = 0);

    void setPicture(const QImage &picture);
    // A named picture, decoded only when it is first drawn or asked for: a
    // window of some two hundred pieces starts without decoding what it hides.
    void setPicture(const QString &key, std::function<QImage()> source);
    void clearPicture() { setPicture(QImage()); }
    const QImage &picture() const;
    QString pictureKey() const { return m_key; }
    bool hasPicture() const { return m_source || !m_picture.isNull(); }
    // A named picture not decoded yet: it is when first painted or measured.
    bool picturePending() const { return bool(m_source); }
    // Proportional: the picture keeps its aspect ratio, centred in the control.
    void setProportional(bool on);
    // Starts scaling the picture to the size it is drawn at on a worker, so
    // that the next paint finds it ready: the window's first frame, whose
    // pictures are laid out a moment before they are painted. Does nothing
    // for a hidden control, or a picture drawn at its own size or already
    // scaled. The pixels are those the paint would have made.
    void prepareDessin();
    // Lets go of the scalings started ahead that no paint took (their
    // control changed size meanwhile).
    static void oublieDessinsPrepares();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect targetRect() const;
    // The picture at the size it is drawn at: shared through the pixmap
    // cache for the many small pieces, kept by the control for a large one.
    QPixmap scaledPicture(QSize size);
    // The key of the picture at that size, in the pixmap cache.
    QString cleEchelle(QSize size) const;
    // A picture without transparency stretched over the whole control hides
    // what lies behind it: nothing there is painted (the board's viewport).
    void marqueOpaque();

    mutable QImage m_picture;
    QPixmap m_scaled; // a large picture scaled to this control's size
    mutable std::function<QImage()> m_source;
    QString m_key;
    bool m_proportional = false;
};

// A panel: a fill colour and a centred caption drawn with a font of a given
// pixel height.
class Panel : public Control
{
    Q_OBJECT
public:
    explicit Panel(QWidget *parent = nullptr, const QString &name = {}, int tag = 0);

    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }
    void setTextColor(const QColor &color);
    QColor textColor() const { return m_textColor; }
    // The font's cell height in pixels: a line of its text is this high.
    void setFontHeight(int pixels);
    int fontHeight() const { return m_fontHeight; }
    void setBold(bool bold);
    void setUnderline(bool underline);
    bool underline() const { return m_underline; }
    void setAlignment(Qt::Alignment alignment);
    QFont font() const;
    // The size the caption takes, every line of it.
    QSize textSize() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QColor m_textColor = Qt::white;
    int m_fontHeight = 14;
    bool m_bold = false;
    bool m_underline = false;
    Qt::Alignment m_alignment = Qt::AlignCenter;
};

// A see-through text in white, from its top left: the rows of the choice
// panels and the about panel's lines. It follows the pointer moving over it.
class Label : public Panel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr, const QString &name = {}, int tag = 0);

    // Takes the size of its text.
    void ajusteAuTexte();
};

// A read-only text of many lines on the panels' grey, in white: the help's
// rules. Long lines wrap at its width; the vertical scroll bar shows only when
// asked.
class Memo : public Control
{
    Q_OBJECT
public:
    explicit Memo(QWidget *parent = nullptr, const QString &name = {});

    void setText(const QString &text);
    QString text() const;
    void setPointSize(int points);
    int pointSize() const;
    // The lines the text takes at the memo's width, wrapped lines counted.
    int nombreLignes() const;
    // The height of the text area, and of one line: the font's cell height
    // and its external leading.
    int hauteurClient() const;
    int hauteurLigne() const;
    void setBarreVerticale(bool visible);
    bool barreVerticale() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The text area is made when the memo is first shown: until then the
    // memo keeps its text, font and bar itself, and a page that never shows
    // it never pays for it.
    QPlainTextEdit *zoneTexte();

    const QFont &police() const;

    QPlainTextEdit *m_texte = nullptr;
    QString m_contenu;
    mutable std::optional<QFont> m_police;
    int m_points = 0;
    bool m_barreVerticale = false;
};

// The board's viewport: clips its content and scrolls it vertically between 0
// and the content height less its own height.
class ScrollBox : public Control
{
    Q_OBJECT
public:
    explicit ScrollBox(QWidget *parent = nullptr, const QString &name = {});

    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    int extent() const;
    int position() const { return m_position; }
    // Clamped to 0..extent(); returns the position taken.
    int setPosition(int position);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_content = nullptr;
    int m_position = 0;
};

// The game's child walks, in child order (later children lie above earlier ones).
QList<Control *> enfants(const QWidget *parent);
Control *TrouveParTag(const QWidget *parent, int tag);
Control *trouveParNom(const QWidget *parent, const QString &name, bool depuisLaFin = false);

// The family every text of the game uses, with a serif fallback, at the
// largest size whose cell (ascent and descent) is at most this many pixels.
QFont policeJeu(int hauteurCellule, bool bold = false);

} // namespace cq
