#pragma once

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace cq
{

// The named pictures of the game, embedded in the executable. Pictures are
// decoded on first use and kept; the three boards, the only large ones, are
// decoded no larger than the board can be shown, and only one is kept.
class ImageCollection
{
public:
    // A board asked by name comes as wide as the widest screen, in device pixels.
    explicit ImageCollection(int widestScreen = kDefaultScreenWidth);
    static constexpr int kDefaultScreenWidth = 1920;

    bool contains(const QString &name) const;
    // The size of the embedded picture; invalid when the name is unknown.
    QSize originalSize(const QString &name) const;
    // Null when the name is unknown. A board comes at most as wide as the
    // widest screen, never at its full size.
    QImage image(const QString &name) const;
    // A board at least targetWidth wide (rounded up to a step, capped by the
    // original width). Asking for a smaller width keeps the decoded one;
    // asking for another board lets the previous one go.
    QImage board(const QString &name, int targetWidth) const;
    // Starts decoding a board on a worker thread, so that the board page shows
    // at once when it is asked for; board() then takes that result, waiting
    // for it if needed, instead of decoding again.
    void prefetchBoard(const QString &name, int targetWidth) const;
    // Starts decoding these small pictures while the window is being built,
    // on one worker or side by side on every core; image() takes them from
    // there. A batch asked while another runs is decoded beside it.
    enum class Prefetch { OneWorker, EveryCore };
    void prefetch(const QStringList &names, Prefetch how = Prefetch::OneWorker) const;
    QStringList names() const;
    // The peg of that name with the mark laid over its whole picture, composed
    // once and shared by every peg of that colour and set on the board. Null
    // when either name is unknown.
    QImage pegWithMark(const QString &peg, const QString &mark) const;

    static bool isBoard(const QString &name);

private:
    int m_widestScreen;
    mutable QStringList m_names;
    mutable QHash<QString, QImage> m_cache;
    mutable QHash<QString, QImage> m_pegsWithMarks;
    int boardWidth(const QString &name, int targetWidth) const;
    void takePrefetched() const;

    mutable QString m_boardName;
    mutable QImage m_board;
    mutable QList<QFuture<QHash<QString, QImage>>> m_prefetchImages;
    mutable QFuture<QImage> m_prefetch;
    mutable QString m_prefetchName;
    mutable int m_prefetchWidth = 0;
};

// The picture name of a cell code: 1..10 a peg of the ordinary or the second
// set, 11 and 12 the black and white key pegs (one look in both sets); empty
// for any other code.
QString NomImagePion(int code, bool PionsLuxe);

// The mark laid over the peg of colour code 1..10, in both sets, while peg marks
// are on; empty for any other code (holes and key pegs carry none).
QString NomImageMarque(int code);

// Puts the named picture into an image control; an unknown name leaves the
// control as it was. The control needs setPicture(const QImage &).
template<class ImageControl>
bool ChargeImage(const ImageCollection &images, ImageControl &control, const QString &name)
{
    const QImage picture = images.image(name);
    if (picture.isNull())
        return false;
    control.setPicture(picture);
    return true;
}

} // namespace cq
