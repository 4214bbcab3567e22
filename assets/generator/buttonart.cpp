/*
 * Supplies the words of the home buttons and paints oval buttons around a given word.
 * drawOvalButton lays down shadow, rim, face and glaze in that order, then asks fittedWordFont for
 * a size and writes the word on top. The fitting measures the word's real outline at falling sizes
 * until its rectangle lies inside the ellipse of ovalTextArea.
 */
#include "assets/generator/buttonart.h"

#include "assets/generator/artwork.h"
#include "ui/langues.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <array>

namespace cq::art
{

namespace
{

    constexpr QSize kButtonSize(227, 177);
    constexpr qreal kLargestWord = 50;
    constexpr qreal kSmallestWord = 12;

    // One row per language, in the game's order: aide, options, jouer, quitter.
    using HomeWords = std::array<const char *, 4>;

    constexpr std::array<HomeWords, kNbLangues> kHomeWords { {
        { "Hilfe", "Sprache", "Spielen", "Verlassen" },
        { "Help", "Language", "Play", "Quit" },
        { "Ayuda", "Idioma", "Jugar", "Dejar" },
        { "Aide", "Langue", "Jouer", "Quitter" },
        { "Aiuti", "Lingua", "Giocare", "Lasciare" },
    } };

    // The position here picks the column of kHomeWords, so both must keep one order: "jouer" is at
    // index 2, which gives "Play" in the second row.
    constexpr std::array<const char *, 4> kButtons { "aide", "options", "jouer", "quitter" };

    QRectF ovalRect()
    {
        // The oval spans 215 x 159 from (6, 8), leaving 10 pixels free below it for the shadow.
        return QRectF(6, 8, kButtonSize.width() - 12, kButtonSize.height() - 18);
    }

} // namespace

QString homeWord(const QString &prefix, const QString &button)
{
    const auto indexLangue = indexLangueDePrefixe(prefix);
    if (!indexLangue)
        return {};
    // Language numbers start at 1, array rows at 0.
    const HomeWords &words = kHomeWords[size_t(*indexLangue - 1)];
    for (size_t b = 0; b < kButtons.size(); ++b) {
        if (button == QLatin1String(kButtons[b]))
            return QString::fromUtf8(words[b]);
    }
    return {};
}

QRectF ovalTextArea()
{
    // Inside the rim, with a margin so the letters never touch it.
    return ovalRect().adjusted(20, 18, -20, -18);
}

bool rectInsideEllipse(const QRectF &r, const QRectF &ellipse)
{
    const QPointF c = ellipse.center();
    const qreal a = ellipse.width() / 2, b = ellipse.height() / 2;
    // An ellipse is convex, so when the four corners are inside, the whole rectangle is. Dividing
    // by the half axes turns the ellipse into a unit circle; a corner exactly on the edge still
    // counts as inside.
    for (const QPointF &corner : { r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight() }) {
        const qreal dx = (corner.x() - c.x()) / a, dy = (corner.y() - c.y()) / b;
        if (dx * dx + dy * dy > 1.0)
            return false;
    }
    return true;
}

QRectF wordInkRect(const QString &word, const QFont &font)
{
    QPainterPath path;
    path.addText(0, 0, font, word);
    const QRectF ink = path.boundingRect();
    // Centres the visible letters, not the font's line box, so a word without descenders does not
    // sit too high.
    return ink.translated(QRectF(QPointF(0, 0), kButtonSize).center() - ink.center());
}

QFont fittedWordFont(const QString &word)
{
    // Tries 50, 49 and so on down to 13; size 12 is the floor and is returned without a test.
    for (qreal size = kLargestWord; size > kSmallestWord; size -= 1) {
        const QFont font = serif(size);
        if (rectInsideEllipse(wordInkRect(word, font), ovalTextArea()))
            return font;
    }
    return serif(kSmallestWord);
}

QImage drawOvalButton(const QString &word, bool pressed)
{
    QImage image = canvas(kButtonSize.width(), kButtonSize.height());
    QPainter p(&image);
    prepare(p);
    const QRectF oval = ovalRect();
    drawSoftShadow(p, oval.adjusted(4, 12, 4, 10), 120);
    // The gold rim, a ring lit from above.
    QLinearGradient rim = goldGradient(oval.top(), oval.bottom());
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(oval);
    p.setBrush(QColor(90, 60, 10));
    const QRectF inner = oval.adjusted(7, 7, -7, -7);
    // One pixel larger than the face on each side, so a thin brown line stays visible between rim
    // and face.
    p.drawEllipse(inner.adjusted(-1, -1, 1, 1));
    QRadialGradient face(inner.center() - QPointF(0, inner.height() * 0.3), inner.width() * 0.7);
    face.setColorAt(0.0, pressed ? QColor(150, 150, 154) : QColor(46, 46, 50));
    face.setColorAt(1.0, pressed ? QColor(92, 92, 96) : QColor(4, 4, 6));
    p.setBrush(face);
    p.drawEllipse(inner);
    // A soft glaze over the top half of the oval.
    QLinearGradient glaze(inner.topLeft(), inner.bottomLeft());
    glaze.setColorAt(0.0, QColor(255, 255, 255, pressed ? 70 : 50));
    glaze.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.setBrush(glaze);
    // The glaze is clear after 72.5 of the inner 145 pixels, while this ellipse ends near 80, so
    // its lower edge leaves no visible line.
    p.drawEllipse(inner.adjusted(10, 3, -10, -inner.height() * 0.45));
    const QFont font = fittedWordFont(word);
    drawGoldText(p, QRectF(QPointF(0, 0), kButtonSize), word, font);
    return image;
}

} // namespace cq::art
