#include "assets/imagecollection.h"

#include "assets/boardcopies.h"
#include "assets/embeddedresources.h"
#include "assets/pngscaler.h"
#include "assets/travailleurs.h"

#include <QDir>
#include <QPainter>
#include <QResource>
#include <algorithm>
#include <utility>
#include <vector>

namespace cq
{

namespace
{

    const QString kImageDir = QStringLiteral(":/images");

    // Boards are decoded to a multiple of this width, so a window resized by a
    // few pixels does not decode the board again.
    constexpr int kBoardWidthStep = 64;

    const QString kCopyDir = QStringLiteral(":/reduced");

    QString pathOf(const QString &name)
    {
        return kImageDir + QLatin1Char('/') + name + QStringLiteral(".png");
    }

    // The bytes to decode a board from when it shows at that width: the
    // smallest copy still wide enough, or the board itself. The width is the
    // one shown, not the step above it that the board is decoded to: a board
    // of 4 pegs shown 530 wide, decoded 576 wide, reads its half copy rather
    // than four times as many pixels of the board itself.
    QList<QByteArrayView> boardSource(const QString &name, int width)
    {
        for (auto it = kBoardReductions.rbegin(); it != kBoardReductions.rend(); ++it) {
            QList<QByteArrayView> bands;
            for (int band = 0; band < kBoardCopyBands; ++band)
                bands << embeddedBytes(kCopyDir + QLatin1Char('/') + boardCopyBandName(name, *it, band)
                    + QStringLiteral(".png"));
            if (pngSize(bands.front()).width() >= kBoardCopyMargin * width)
                return bands;
        }
        return { embeddedBytes(pathOf(name)) };
    }

    QImage decodePicture(QByteArrayView bytes)
    {
        QImage picture = QImage::fromData(bytes, "PNG");
        if (picture.isNull())
            return {};
        return picture.convertToFormat(
            picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    }

} // namespace

ImageCollection::ImageCollection(int widestScreen)
    : m_widestScreen(widestScreen > 0 ? widestScreen : kDefaultScreenWidth)
{
    ensureEmbeddedResources();
}

bool ImageCollection::isBoard(const QString &name)
{
    return isBoardPicture(name);
}

bool ImageCollection::contains(const QString &name) const
{
    // A name is only ever looked up, never made into a path of its own: one
    // holding a separator or a dot cannot reach anything but a picture.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('.')))
        return false;
    return QResource(pathOf(name)).isValid();
}

QStringList ImageCollection::names() const
{
    // Listed only when asked (tests, the contact sheet): start-up looks names up one by one.
    if (m_names.isEmpty()) {
        const QStringList files
            = QDir(kImageDir).entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name);
        for (const QString &file : files)
            m_names << file.chopped(4);
    }
    return m_names;
}

QSize ImageCollection::originalSize(const QString &name) const
{
    if (!contains(name))
        return {};
    return pngSize(embeddedBytes(pathOf(name)));
}

QImage ImageCollection::image(const QString &name) const
{
    if (!contains(name))
        return {};
    if (isBoard(name))
        return board(name, m_widestScreen);
    for (const QFuture<QHash<QString, QImage>> &batch : std::exchange(m_prefetchImages, {}))
        m_cache.insert(batch.result());
    auto cached = m_cache.constFind(name);
    if (cached != m_cache.constEnd())
        return *cached;
    QImage picture = decodePicture(embeddedBytes(pathOf(name)));
    if (picture.isNull())
        return {};
    m_cache.insert(name, picture);
    return picture;
}

QImage ImageCollection::pegWithMark(const QString &peg, const QString &mark) const
{
    const QString key = peg + QLatin1Char('+') + mark;
    auto composed = m_pegsWithMarks.constFind(key);
    if (composed != m_pegsWithMarks.constEnd())
        return *composed;
    const QImage picture = image(peg);
    const QImage over = image(mark);
    if (picture.isNull() || over.isNull())
        return {};
    // The mark covers the peg's whole picture: both are drawn at the peg's size.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&result);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(result.rect(), over);
    p.end();
    m_pegsWithMarks.insert(key, result);
    return result;
}

void ImageCollection::prefetch(const QStringList &names, Prefetch how) const
{
    QList<QPair<QString, QByteArrayView>> pictures;
    for (const QString &name : names)
        if (contains(name) && !isBoard(name) && !m_cache.contains(name))
            pictures.append({ name, embeddedBytes(pathOf(name)) });
    if (pictures.isEmpty())
        return;
    m_prefetchImages.append(surUnTravailleur([pictures, how] {
        std::vector<QImage> decoded(size_t(pictures.size()));
        const auto decode = [&](qsizetype i) { decoded[size_t(i)] = decodePicture(pictures[i].second); };
        if (how == Prefetch::EveryCore)
            surChaqueCoeur(pictures.size(), decode);
        else
            for (qsizetype i = 0; i < pictures.size(); ++i)
                decode(i);
        QHash<QString, QImage> byName;
        for (size_t i = 0; i < decoded.size(); ++i)
            if (!decoded[i].isNull())
                byName.insert(pictures[qsizetype(i)].first, decoded[i]);
        return byName;
    }));
}

int ImageCollection::boardWidth(const QString &name, int targetWidth) const
{
    const int original = originalSize(name).width();
    const int steps = (std::max(targetWidth, 1) + kBoardWidthStep - 1) / kBoardWidthStep;
    return std::min(steps * kBoardWidthStep, original);
}

void ImageCollection::takePrefetched() const
{
    if (!m_prefetch.isValid())
        return;
    QImage decoded = m_prefetch.result();
    m_prefetch = QFuture<QImage>();
    if (decoded.isNull())
        return;
    m_board = decoded;
    m_boardName = m_prefetchName;
}

QImage ImageCollection::board(const QString &name, int targetWidth) const
{
    if (!contains(name) || !isBoard(name))
        return {};
    const int width = boardWidth(name, targetWidth);
    if (m_prefetch.isValid() && m_prefetchName == name && m_prefetchWidth >= width)
        takePrefetched();
    if (name == m_boardName && m_board.width() >= width)
        return m_board;
    // Let the old board go before the new one is decoded, so the two never
    // share the memory peak.
    m_board = QImage();
    m_boardName.clear();
    if (m_prefetch.isValid())
        m_prefetch.waitForFinished();
    m_prefetch = QFuture<QImage>();
    QImage decoded = decodePngBandsScaled(
        boardSource(name, std::clamp(targetWidth, 1, width)), shrunkSize(originalSize(name), width));
    if (decoded.isNull())
        return {};
    m_board = decoded;
    m_boardName = name;
    return m_board;
}

void ImageCollection::prefetchBoard(const QString &name, int targetWidth) const
{
    if (!contains(name) || !isBoard(name))
        return;
    const int width = boardWidth(name, targetWidth);
    if ((name == m_boardName && m_board.width() >= width)
        || (m_prefetch.isValid() && m_prefetchName == name && m_prefetchWidth >= width))
        return;
    if (m_prefetch.isValid())
        m_prefetch.waitForFinished();
    // The embedded bytes are read in place and never change: the worker only reads them.
    const QList<QByteArrayView> bands = boardSource(name, std::clamp(targetWidth, 1, width));
    const QSize size = shrunkSize(originalSize(name), width);
    m_prefetchName = name;
    m_prefetchWidth = width;
    // Ahead of time, on one worker: the home page's memory stays that of one decoding.
    m_prefetch = surUnTravailleur(
        [bands, size] { return decodePngBandsScaled(bands, size, Bands::OneAfterAnother); });
}

QString NomImagePion(int code, bool PionsLuxe)
{
    if (code >= 1 && code <= 10)
        return QStringLiteral("pion%1%2").arg(code).arg(PionsLuxe ? QLatin1Char('b') : QLatin1Char('a'));
    if (code == 11)
        return QStringLiteral("petit_pion_noir");
    if (code == 12)
        return QStringLiteral("petit_pion_blanc");
    return {};
}

QString NomImageMarque(int code)
{
    return code >= 1 && code <= 10 ? QStringLiteral("marque%1").arg(code) : QString();
}

} // namespace cq
