#include "game/commandline.h"

#include "game/version.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace cq
{

namespace
{

    const QString kOptionServeur = QStringLiteral("server");

    LigneCommande refus(const QString &programme, const QString &message)
    {
        return { LigneCommande::Action::Erreur, {},
            QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(programme, message) };
    }

    QString serveurMalForme(const QString &texte)
    {
        return QStringLiteral("--server needs an http or https address such as http://127.0.0.1:8642, "
                              "not '%1'.")
            .arg(texte);
    }

} // namespace

std::optional<QUrl> adresseDeBase(const QString &texte)
{
    QUrl url(texte.trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme();
    if (!url.isValid() || (schema != u"http" && schema != u"https") || url.host().isEmpty() || url.hasQuery()
        || url.hasFragment())
        return std::nullopt;
    QString chemin = url.path();
    while (chemin.endsWith(u'/'))
        chemin.chop(1);
    url.setPath(chemin);
    return url;
}

LigneCommande litLigneCommande(const QStringList &arguments, const QString &serveurParDefaut)
{
    const QString programme
        = arguments.isEmpty() ? QStringLiteral("CQRoyale") : QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Colorquest Royale, a code-breaking board game."));
    // Our own help option: Qt's would add "--help-all", which only its process() answers.
    const QCommandLineOption aide(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Displays this help."));
    parser.addOption(aide);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(QCommandLineOption(kOptionServeur,
        QStringLiteral("The score server's address, to which the game adds /cqroyale/ (default %1).")
            .arg(serveurParDefaut),
        QStringLiteral("URL")));
    if (!parser.parse(arguments))
        return refus(programme, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refus(
            programme, QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(aide))
        return { LigneCommande::Action::Aide, {}, parser.helpText() };
    if (parser.isSet(version))
        return { LigneCommande::Action::Version, {},
            QStringLiteral("%1 %2\n").arg(QLatin1String(kApplicationTitle), QLatin1String(kVersion)) };
    const QString texte = parser.isSet(kOptionServeur) ? parser.value(kOptionServeur) : serveurParDefaut;
    const auto serveur = adresseDeBase(texte);
    if (!serveur)
        return refus(programme, serveurMalForme(texte));
    return { LigneCommande::Action::Jouer, *serveur, {} };
}

} // namespace cq
