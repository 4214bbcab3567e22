/*
 * Paints glossy and marbled balls whose average colour is steered to a wanted value. renderPeg
 * draws one attempt, calibratedPeg repeats it with a corrected body colour, and tunedPeg weakens
 * the shading when that correction is not enough. averageOpaqueColour does the measuring for both
 * loops. The marble is computed from coordinates and a seed, so each attempt at a peg has its
 * veins in the same places.
 */
#include "assets/generator/pegart.h"

#include "assets/generator/artwork.h"
#include "ui/couleurspions.h"

#include <QPainterPath>
#include <array>
#include <cmath>

namespace cq::art
{

namespace
{

    // Smooth value noise, so the veins of the marble wander without repeating.
    double hashNoise(int x, int y, int seed)
    {
        // Unsigned arithmetic wraps on overflow by definition, so any coordinates and seed give a
        // repeatable value from 0 to 1.
        quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + quint32(seed) * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return double(h ^ (h >> 16)) / 4294967295.0;
    }

    double valueNoise(double x, double y, int seed)
    {
        // floor, unlike a plain cast, also rounds negative coordinates down, which keeps fx and fy
        // from 0 up to 1.
        const int xi = int(std::floor(x)), yi = int(std::floor(y));
        const double fx = x - xi, fy = y - yi;
        // The smooth step flattens the slope at the lattice points, so no grid lines show: 0.25
        // becomes about 0.156, while 0.5 stays 0.5.
        const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
        const double top = hashNoise(xi, yi, seed) * (1 - sx) + hashNoise(xi + 1, yi, seed) * sx;
        const double bottom = hashNoise(xi, yi + 1, seed) * (1 - sx) + hashNoise(xi + 1, yi + 1, seed) * sx;
        return top * (1 - sy) + bottom * sy;
    }

    double turbulence(double x, double y, int seed)
    {
        double sum = 0, amplitude = 0.5, frequency = 1;
        for (int octave = 0; octave < 4; ++octave) {
            // Each octave halves the weight and doubles the detail under its own seed; the sum
            // stays at or below 0.9375.
            sum += amplitude * valueNoise(x * frequency, y * frequency, seed + octave);
            amplitude /= 2;
            frequency *= 2;
        }
        return sum;
    }

    QImage marbleTexture(QSize size, const QColor &base, int seed, double shade)
    {
        QImage texture(size, QImage::Format_ARGB32_Premultiplied);
        // Light veins vanish on a white ball: there the veins are grey.
        const bool pale = base.lightness() > 200;
        const QColor vein = pale ? scaled(base, 0.7) : mix(base, Qt::white, 0.55);
        const QColor deep = scaled(base, 0.7);
        for (int y = 0; y < size.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(texture.scanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                const double t = turbulence(x / 60.0, y / 60.0, seed);
                const double wave = std::sin((x * 0.6 + y) / 23.0 + t * 9.0);
                // Veins run where the sine crosses zero. The ninth power keeps them thin: the
                // weight is 1 on the crossing but only 1/512 where the wave reaches 0.5.
                const double veinWeight = std::pow(1.0 - std::abs(wave), 9.0);
                const QColor c = mix(mix(base, deep, t * 0.6 * shade), vein, veinWeight);
                line[x] = c.rgba();
            }
        }
        return texture;
    }

    QImage renderPeg(QSize size, const QColor &body, bool marbled, int seed, double shade)
    {
        QImage image = canvas(size.width(), size.height());
        QPainter p(&image);
        prepare(p);
        const QRectF ball = ballRect(size);
        const qreal r = ball.width() / 2;
        // The shadow is painted before the ball, which covers the part of it that reaches under
        // the ball.
        drawSoftShadow(p, QRectF(ball.left() + 0.1 * r, ball.bottom() - 0.42 * r, 1.9 * r, 0.6 * r), 150);
        p.setPen(Qt::NoPen);
        if (marbled)
            p.setBrush(QBrush(marbleTexture(size, body, seed, shade)));
        else
            p.setBrush(body);
        p.drawEllipse(ball);
        drawSphereShading(p, ball, shade);
        return image;
    }

    QColor clampedColour(double r, double g, double b)
    {
        auto c = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
        return QColor(c(r), c(g), c(b));
    }

    bool closeTo(const QColor &a, const QColor &b, int tolerance)
    {
        return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
            && std::abs(a.blue() - b.blue()) <= tolerance;
    }

    // Shading darkens and the highlight lightens: adjust the body colour until
    // the picture's average lands on the target.
    QImage calibratedPeg(QSize size, const QColor &target, bool marbled, int seed, double shade)
    {
        // These stay unclamped doubles between rounds, so small corrections add up; clampedColour
        // limits only what is drawn.
        double r = target.red(), g = target.green(), b = target.blue();
        QImage image;
        for (int round = 0; round < 8; ++round) {
            image = renderPeg(size, clampedColour(r, g, b), marbled, seed, shade);
            const QColor average = averageOpaqueColour(image);
            if (closeTo(average, target, 1))
                break;
            // With a target of 200 and a measured 180, the body colour rises by 22. If eight
            // rounds do not suffice, the last picture drawn is returned as it is.
            r += (target.red() - average.red()) * 1.1;
            g += (target.green() - average.green()) * 1.1;
            b += (target.blue() - average.blue()) * 1.1;
        }
        return image;
    }

    // The players know these colours from their palette, so the average colour
    // wins over depth: the brightest pegs get a lighter shading, as much as
    // their colour allows.
    QImage tunedPeg(QSize size, const QColor &target, bool marbled, int seed)
    {
        QImage image;
        // The shade runs 1, 0.75, 0.5625 and so on, eleven values at most, each costing up to
        // eight renderings. The tolerance of 3 is wider than the calibration's 1, so a near miss
        // keeps the stronger shading.
        for (double shade = 1.0; shade > 0.05; shade *= 0.75) {
            image = calibratedPeg(size, target, marbled, seed, shade);
            if (closeTo(averageOpaqueColour(image), target, 3))
                break;
        }
        return image;
    }

} // namespace

// The ball fills most of the picture and leaves room below for its shadow.
QRectF ballRect(QSize size)
{
    const qreal d = size.width() * 0.86;
    return QRectF((size.width() - d) / 2, size.height() * 0.045, d, d);
}

QColor pegColour(int code)
{
    const auto &c = kCouleursPions.at(size_t(code - 1));
    return QColor(c[0], c[1], c[2]);
}

QColor averageOpaqueColour(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, b = 0;
    qint64 n = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Partly transparent pixels, such as the soft edge of the ball, would distort the
            // average and are left out.
            if (qAlpha(line[x]) != 255)
                continue;
            r += qRed(line[x]);
            g += qGreen(line[x]);
            b += qBlue(line[x]);
            ++n;
        }
    }
    // Without an opaque pixel the result is an invalid QColor, and the division by zero is
    // avoided.
    if (n == 0)
        return {};
    return clampedColour(r / n, g / n, b / n);
}

QImage drawPeg(int code, bool marbled)
{
    // Seeds 17 apart keep the colours' marbling distinct, since turbulence uses the four seeds
    // from the given one upwards.
    return tunedPeg(kPegPictureSize, pegColour(code), marbled, code * 17);
}

QImage drawKeyPeg(bool white)
{
    return tunedPeg(kKeyPegPictureSize, white ? QColor(232, 232, 228) : QColor(30, 30, 32), false, 0);
}

} // namespace cq::art
