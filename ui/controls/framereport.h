#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace cq
{

// Tells, frame by frame, when the window's first frames leave for the screen
// and which of the watched pictures each one showed, so that a benchmark
// outside the process sees what the player sees. One line per event:
//   cq-map <us> <width>x<height>          the window is first exposed
//   cq-frame <n> <us>[ <name>=<picture>:<width>x<height>]...
// Times are microseconds of the system's monotonic clock, taken once the
// frame has been sent to the display server. It reports frames until every
// watched picture has been shown, then removes itself.
class FrameReport : public QObject
{
public:
    // The picture a watched widget shows; empty while it has none.
    using Picture = std::function<QString(const QWidget *)>;
    using Sink = std::function<void(const QString &line)>;

    FrameReport(QWidget *window, QList<const QWidget *> watched, Picture picture, Sink sink);

    // Writes each line on standard error; with stopAfterFirstFrame the process
    // then stops itself (SIGSTOP) after the first frame, so that the screen
    // can be taken while it still shows that frame.
    static Sink standardError(bool stopAfterFirstFrame);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paintFrame(QObject *target, QEvent *event);
    void noteShown(const QWidget *widget);

    QWidget *m_window;
    QList<const QWidget *> m_watched;
    QList<const QWidget *> m_shown;
    QList<const QWidget *> m_paintedThisFrame;
    Picture m_picture;
    Sink m_sink;
    bool m_mapped = false;
    bool m_painting = false;
    int m_frames = 0;
    int m_paints = 0;
    QString m_shownThisFrame;
};

} // namespace cq
