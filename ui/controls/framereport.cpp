#include "ui/controls/framereport.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <csignal>
#include <cstdio>

namespace cq
{

namespace
{

    // Enough for any start-up; a picture that never shows ends the report too.
    constexpr int kMaxFrames = 20;

    qint64 maintenantUs()
    {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }

} // namespace

FrameReport::FrameReport(QWidget *window, QList<const QWidget *> watched, Picture picture, Sink sink)
    : QObject(window)
    , m_window(window)
    , m_watched(std::move(watched))
    , m_picture(std::move(picture))
    , m_sink(std::move(sink))
{
    // A frame is painted when the window's surface gets an expose or an update
    // request: the application's filter sees both before the window does.
    QCoreApplication::instance()->installEventFilter(this);
}

FrameReport::Sink FrameReport::standardError(bool stopAfterFirstFrame)
{
    return [stopAfterFirstFrame](const QString &line) {
        std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
        std::fflush(stderr);
        if (stopAfterFirstFrame && line.startsWith(QLatin1String("cq-frame 1 ")))
            std::raise(SIGSTOP);
    };
}

bool FrameReport::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::UpdateRequest:
        if (!m_painting && watched == m_window->windowHandle()) {
            paintFrame(watched, event);
            return true;
        }
        break;
    case QEvent::Paint:
        if (m_painting && watched->isWidgetType()) {
            const auto *widget = static_cast<QWidget *>(watched);
            if (widget->window() == m_window) {
                ++m_paints;
                if (m_watched.contains(widget) && !m_paintedThisFrame.contains(widget))
                    m_paintedThisFrame.append(widget);
            }
        }
        break;
    default:
        break;
    }
    return false;
}

void FrameReport::paintFrame(QObject *target, QEvent *event)
{
    const qint64 arrivee = maintenantUs();
    m_painting = true;
    m_paints = 0;
    m_paintedThisFrame.clear();
    m_shownThisFrame.clear();
    // The window paints its frame and sends it to the display server inside
    // this call; the report is written once it returns.
    QCoreApplication::sendEvent(target, event);
    m_painting = false;
    // Each picture as it was painted: a widget may take its picture as it paints.
    for (const QWidget *widget : std::as_const(m_paintedThisFrame))
        noteShown(widget);
    if (!m_mapped && m_window->windowHandle()->isExposed()) {
        m_mapped = true;
        m_sink(QStringLiteral("cq-map %1 %2x%3").arg(arrivee).arg(m_window->width()).arg(m_window->height()));
    }
    if (m_paints == 0)
        return;
    ++m_frames;
    m_sink(QStringLiteral("cq-frame %1 %2%3").arg(m_frames).arg(maintenantUs()).arg(m_shownThisFrame));
    if (m_shown.size() == m_watched.size() || m_frames >= kMaxFrames) {
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
    }
}

void FrameReport::noteShown(const QWidget *widget)
{
    if (!m_watched.contains(widget))
        return;
    const QString picture = m_picture(widget);
    if (picture.isEmpty() || widget->width() <= 0 || widget->height() <= 0)
        return;
    m_shownThisFrame += QStringLiteral(" %1=%2:%3x%4")
                            .arg(widget->objectName(), picture)
                            .arg(widget->width())
                            .arg(widget->height());
    if (!m_shown.contains(widget))
        m_shown.append(widget);
}

} // namespace cq
