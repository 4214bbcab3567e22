/*
 * Turns the program's arguments into one LigneCommande that says what to do and with which
 * settings. Qt's own options are removed first, then the rest is parsed and the first match
 * decides: help, version, self-test, solving, and otherwise play. Nothing is printed and the
 * program is not ended here: refusals come back as an Erreur action with their text, and the
 * caller acts on it.
 */
#include "game/commandline.h"

#include "game/version.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <algorithm>

namespace cq
{

namespace
{

    // Names without dashes, as QCommandLineOption wants them. The kOption constants of the header
    // carry their dashes, and lose them with mid(2) where they are declared or looked up.
    const QString kOptionServeur = QStringLiteral("server");
    const QString kOptionCategorie = QStringLiteral("category");
    const QString kOptionDoublons = QStringLiteral("repeats");
    const QString kOptionTrous = QStringLiteral("holes");
    const QString kOptionForce = QStringLiteral("strength");

    // Both texts go into one arg() call, which fills the places in a single pass: a "%1" typed by
    // the user inside message is left as it is.
    LigneCommande refus(const QString &programme, const QString &message)
    {
        return { LigneCommande::Action::Erreur, {}, false,
            QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(programme, message), {} };
    }

    // Qt's own options, which its application object takes out of the
    // arguments (those of its core, gui and widgets libraries and of its X11
    // platform), with one dash or two: an option with a value takes the next
    // argument, and the last three also come as "-style=NAME".
    struct OptionQt {
        const char *nom;
        bool valeur;
        bool egal;
    };
    constexpr OptionQt kOptionsQt[] = {
        { "platform", true, false },
        { "platformpluginpath", true, false },
        { "platformtheme", true, false },
        { "plugin", true, false },
        { "qwindowgeometry", true, false },
        { "geometry", true, false },
        { "qwindowtitle", true, false },
        { "title", true, false },
        { "qwindowicon", true, false },
        { "icon", true, false },
        { "session", true, false },
        { "display", true, false },
        { "name", true, false },
        { "visual", true, false },
        { "reverse", false, false },
        { "testability", false, false },
        { "widgetcount", false, false },
        { "qdevel", false, false },
        { "qdebug", false, false },
        { "nograb", false, false },
        { "dograb", false, false },
        { "style", true, true },
        { "stylesheet", true, true },
        { "qmljsdebugger", true, true },
    };

    // The arguments left once Qt has taken its own.
    QStringList sansOptionsDeQt(const QStringList &arguments)
    {
        // Without this step the parser would refuse Qt's options as unknown, since the application
        // object that takes them out does not exist yet.
        QStringList restants;
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            const QString &argument = arguments.at(i);
            // An argument without a dash loses its first character here too, but it is kept whole
            // below whatever nom matches.
            const QStringView nom = QStringView(argument).mid(argument.startsWith(u"--") ? 2 : 1);
            const auto option
                = std::find_if(std::begin(kOptionsQt), std::end(kOptionsQt), [nom](const OptionQt &o) {
                      const QLatin1String nomQt(o.nom);
                      // The '=' must follow the name at once: "style=fusion" matches style, while
                      // "stylesheet=a.qss" does not and goes on to its own entry.
                      return nom == nomQt
                          || (o.egal && nom.startsWith(nomQt) && nom.mid(nomQt.size()).startsWith(u'='));
                  });
            // The first argument is the program's name and is kept whatever it looks like.
            if (i == 0 || !argument.startsWith(u'-') || option == std::end(kOptionsQt)) {
                restants.append(argument);
                continue;
            }
            // "-style fusion" drops two arguments, "-style=fusion" only one. When the value is
            // absent at the end of the line, the loop simply ends.
            if (option->valeur && !nom.contains(u'='))
                ++i;
        }
        return restants;
    }

    // These options are declared even when --solve is absent, so that litLigneCommande can say
    // they go with it, where the parser would only call them unknown.
    void ajouteOptionsResolution(QCommandLineParser &parser)
    {
        parser.addOption(QCommandLineOption(QString::fromLatin1(kOptionResoudre).mid(2),
            QStringLiteral("Breaks a code hidden on a board on the table, in the terminal: prints each guess "
                           "(colour numbers, 0 an empty hole) and reads its answer, the black pegs then the "
                           "white ones (\"1 2\").")));
        parser.addOption(QCommandLineOption(kOptionCategorie,
            QStringLiteral("With --solve: the category, 1 to 6 (default 1)."), QStringLiteral("1..6")));
        parser.addOption(QCommandLineOption(
            kOptionDoublons, QStringLiteral("With --solve: the code may repeat a colour.")));
        parser.addOption(
            QCommandLineOption(kOptionTrous, QStringLiteral("With --solve: the code may hold empty holes.")));
        parser.addOption(QCommandLineOption(kOptionForce,
            QStringLiteral("With --solve: low, medium or strong (default strong)."),
            QStringLiteral("strength")));
    }

    // The options of --solve, once it is known to be asked for.
    std::optional<TerminalSolve> resolution(const QCommandLineParser &parser, QString &erreur)
    {
        // Options that are not given keep the defaults of TerminalSolve. erreur is filled only
        // when the result is empty.
        TerminalSolve r;
        // The command line says what is allowed and the game options say what is forbidden, hence
        // the negations: --holes turns sansTrous off.
        r.options = { !parser.isSet(kOptionTrous), !parser.isSet(kOptionDoublons) };
        if (parser.isSet(kOptionCategorie)) {
            const QString texte = parser.value(kOptionCategorie);
            bool ok = false;
            const std::optional<Categorie> categorie = categorieDe(texte.toInt(&ok));
            // toInt accepts spaces around a number, so the comparison with the trimmed text is
            // what refuses " 3".
            if (!ok || !categorie || texte.trimmed() != texte) {
                // The user's text is inserted last, so a percent sign in it is not taken for a
                // place to fill.
                erreur = QStringLiteral("--category takes a number from 1 to %1, not '%2'.")
                             .arg(kNbCategories)
                             .arg(texte);
                return std::nullopt;
            }
            r.categorie = *categorie;
        }
        if (parser.isSet(kOptionForce)) {
            const QString texte = parser.value(kOptionForce);
            const std::optional<Strength> force = strengthFromName(texte.toStdString());
            if (!force) {
                erreur = QStringLiteral("--strength takes low, medium or strong, not '%1'.").arg(texte);
                return std::nullopt;
            }
            r.force = *force;
        }
        return r;
    }

    // Takes the text as typed, not a parsed address, so the user sees what was refused.
    QString serveurMalForme(const QString &texte)
    {
        return QStringLiteral("--server needs an http or https address such as http://127.0.0.1:8642, "
                              "not '%1'.")
            .arg(texte);
    }

} // namespace

QStringList argumentsDuProgramme(int argc, const char *const argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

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

LigneCommande litLigneCommande(const QStringList &tous, const QString &serveurParDefaut)
{
    const QStringList arguments = sansOptionsDeQt(tous);
    // Only the file name goes in front of error messages, not the path the program was started
    // with.
    const QString programme
        = arguments.isEmpty() ? QStringLiteral("CQRoyale") : QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Colorquest Royale, a code-breaking board game."));
    // Our own help option: Qt's would add "--help-all", which only its process() answers.
    const QCommandLineOption aide(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Displays this help."));
    parser.addOption(aide);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption autoTest(QString::fromLatin1(kOptionAutoTest).mid(2),
        QStringLiteral("Checks that this build starts: loads its pictures and sounds without a window, "
                       "then exits 0."));
    parser.addOption(autoTest);
    // Hidden from the help but still parsed, as one program gives it to another and no player
    // types it.
    QCommandLineOption apresMiseAJour(QString::fromLatin1(kOptionApresMiseAJour).mid(2), QString());
    apresMiseAJour.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(apresMiseAJour);
    parser.addOption(QCommandLineOption(kOptionServeur,
        QStringLiteral("The score server's address, to which the game adds /cqroyale/ (default %1).")
            .arg(serveurParDefaut),
        QStringLiteral("URL")));
    ajouteOptionsResolution(parser);
    // parse() only reports failure, whereas process() would print the message and end the program
    // itself. Errors come before all actions: --help beside an unknown option is refused.
    if (!parser.parse(arguments))
        return refus(programme, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refus(
            programme, QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(aide)) {
        // Without an application object Qt cannot name the program itself.
        const QString usage = QStringLiteral("Usage: %1 [options]\n")
                                  .arg(arguments.isEmpty() ? programme : arguments.first());
        // The first line of Qt's help is its own usage line; section() drops it and usage takes
        // its place.
        return { LigneCommande::Action::Aide, {}, false, usage + parser.helpText().section(u'\n', 1), {} };
    }
    if (parser.isSet(version))
        return { LigneCommande::Action::Version, {}, false,
            QStringLiteral("%1 %2\n").arg(QLatin1String(kApplicationTitle), QLatin1String(kVersion)), {} };
    if (parser.isSet(autoTest))
        return { LigneCommande::Action::AutoTest, {}, false, {}, {} };
    // Tested before the check on the solving options below, which would otherwise refuse them even
    // with --solve.
    if (parser.isSet(QString::fromLatin1(kOptionResoudre).mid(2))) {
        QString erreur;
        const std::optional<TerminalSolve> r = resolution(parser, erreur);
        if (!r)
            return refus(programme, erreur);
        return { LigneCommande::Action::Resoudre, {}, false, {}, *r };
    }
    // Refused and named, since ignoring them would open the game with the player's choices
    // silently lost.
    for (const QString &option : { kOptionCategorie, kOptionDoublons, kOptionTrous, kOptionForce }) {
        if (parser.isSet(option))
            return refus(programme, QStringLiteral("--%1 goes with --solve only.").arg(option));
    }
    // The address is read only for play, so a malformed one does not stop the actions above. The
    // default goes through the same check as a typed address.
    const QString texte = parser.isSet(kOptionServeur) ? parser.value(kOptionServeur) : serveurParDefaut;
    const auto serveur = adresseDeBase(texte);
    if (!serveur)
        return refus(programme, serveurMalForme(texte));
    // Only this action carries a server and the after-update flag; the others return an empty
    // address and false.
    return { LigneCommande::Action::Jouer, *serveur, parser.isSet(apresMiseAJour), {}, {} };
}

} // namespace cq
