/*
 * Keeps a few preferences and the extras of one stored game in an INI file through QSettings,
 * where the part of a key before the slash becomes its section. The constructor decides once
 * whether there is a backing store: handed the game's own file, it leaves m_settings null, and
 * from then on getters give defaults, setters do nothing and sync() reports false. The stored-game
 * section is written as a whole and read back only for the code it was written with.
 */
#include "settings/extrasettings.h"

#include "settings/inifile.h"

#include <QDir>
#include <QFileInfo>

namespace cq
{

namespace
{

    const QString kMarques = QStringLiteral("Display/PegMarks");
    const QString kSectionPartie = QStringLiteral("StoredGame");
    const QString kCode = QStringLiteral("StoredGame/Code");
    const QString kAssistee = QStringLiteral("StoredGame/Assisted");
    const QString kSansTrous = QStringLiteral("StoredGame/SansTrous");
    const QString kSansDoublons = QStringLiteral("StoredGame/SansDoublons");
    const QString kForce = QStringLiteral("ComputerGame/Strength");
    const QString kClesDuJoueur = QStringLiteral("ComputerGame/PlayerGivesKeys");
    const QString kVersionVerifiee = QStringLiteral("Update/NewestVerified");

    // Never the game's own file, whatever path is handed in.
    bool estLeFichierDuJeu(const QString &path)
    {
        return QFileInfo(path).fileName().compare(QLatin1String(kNomFichierSettings), Qt::CaseInsensitive)
            == 0;
    }

} // namespace

ExtraSettings::ExtraSettings(const QString &path)
{
    if (!estLeFichierDuJeu(path))
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

ExtraSettings::~ExtraSettings() = default;

// Three answers: true, false, or nothing when the key is missing or holds other text, which lets
// each caller pick its own default. The match is exact, so "TRUE" or "yes" counts as nothing.
std::optional<bool> ExtraSettings::booleen(const QString &cle) const
{
    const QString v = m_settings ? m_settings->value(cle).toString() : QString();
    if (v == QLatin1String("true") || v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("false") || v == QLatin1String("0"))
        return false;
    return std::nullopt;
}

bool ExtraSettings::pegMarks() const
{
    return booleen(kMarques).value_or(false);
}

void ExtraSettings::setPegMarks(bool on)
{
    if (m_settings)
        m_settings->setValue(kMarques, on);
}

ComputerGameSettings ExtraSettings::computerGame() const
{
    ComputerGameSettings c;
    if (!m_settings)
        return c;
    // A missing or unknown name falls back to the value already in c, the struct's own default.
    c.strength = strengthFromName(m_settings->value(kForce).toString().toStdString()).value_or(c.strength);
    c.playerGivesKeys = booleen(kClesDuJoueur).value_or(c.playerGivesKeys);
    return c;
}

void ExtraSettings::setComputerGame(const ComputerGameSettings &c)
{
    if (!m_settings)
        return;
    m_settings->setValue(kForce, QString::fromUtf8(strengthName(c.strength)));
    m_settings->setValue(kClesDuJoueur, c.playerGivesKeys);
}

StoredGameExtras ExtraSettings::storedGame(const QString &code) const
{
    // A missing key reads as an empty string, so without the isEmpty() test an empty code would
    // match a file that stores no game.
    if (!m_settings || code.isEmpty() || m_settings->value(kCode).toString() != code)
        return {};
    StoredGameExtras e;
    e.assisted = booleen(kAssistee).value_or(false);
    // Both keys must be readable: one alone leaves options empty instead of giving half a pair.
    const auto sansTrous = booleen(kSansTrous), sansDoublons = booleen(kSansDoublons);
    if (sansTrous && sansDoublons)
        e.options = CodeOptions { *sansTrous, *sansDoublons };
    return e;
}

void ExtraSettings::setStoredGame(const QString &code, const StoredGameExtras &extras)
{
    if (!m_settings)
        return;
    // Clears the whole section first, or a game written without options would keep the SansTrous
    // and SansDoublons of the one before it.
    m_settings->remove(kSectionPartie);
    m_settings->setValue(kCode, code);
    m_settings->setValue(kAssistee, extras.assisted);
    if (extras.options) {
        m_settings->setValue(kSansTrous, extras.options->sansTrous);
        m_settings->setValue(kSansDoublons, extras.options->sansDoublons);
    }
}

QString ExtraSettings::newestVerifiedUpdate() const
{
    return m_settings ? m_settings->value(kVersionVerifiee).toString() : QString();
}

void ExtraSettings::setNewestVerifiedUpdate(const QString &version)
{
    if (m_settings)
        m_settings->setValue(kVersionVerifiee, version);
}

bool ExtraSettings::sync()
{
    if (!m_settings)
        return false;
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString cheminExtraSettings(const QString &cheminSettings)
{
    return QFileInfo(cheminSettings).dir().filePath(QStringLiteral("CQRoyale-extra.ini"));
}

} // namespace cq
