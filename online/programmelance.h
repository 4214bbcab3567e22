#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <chrono>

class QProcess;

namespace cq
{

// A program this one started and watches, for the update: the new game's
// self-test, then the new game itself until it reports that it has started.
class ProgrammeLance : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Stops it for good if it still runs; no end notice follows.
    virtual void arrete() = 0;
    // Lets it run on, unwatched, once this program has ended.
    virtual void laisse() = 0;

signals:
    // Each line it writes on its standard output, without its line feed:
    // only within the first kSortieLue bytes, and each cut at kLigneMax.
    void ligne(const QByteArray &ligne);
    // Its end: its exit code, or -1 when it could not start, crashed, or was
    // stopped at its time limit. Once, and never after arrete() or laisse().
    void fini(int code);
};

// On the system: no shell, the arguments exactly as given, its folder as its
// working folder, nothing on its standard input, its errors on this
// program's, its output read and dropped past the bytes looked at.
class ProgrammeSysteme : public ProgrammeLance
{
public:
    static constexpr qint64 kSortieLue = 64 * 1024;
    static constexpr qsizetype kLigneMax = 1024;

    ProgrammeSysteme(const QString &chemin, const QStringList &arguments, std::chrono::milliseconds limite,
        QObject *parent = nullptr);
    ~ProgrammeSysteme() override;

    void arrete() override;
    void laisse() override;

private:
    void lit();
    void termine(int code);

    QProcess *m_process = nullptr;
    QTimer m_limite;
    QByteArray m_ligne;
    qint64 m_lus = 0;
    bool m_fini = false;
};

} // namespace cq
