// The version reply: from any page, a version is read only from a line that
// says "version:", and the new-version menu comes only for a version that
// differs from the game's; the server's page brings back any version its
// operator sets, exactly.
#include "fuzz/fuzztarget.h"
#include "game/version.h"
#include "online/replies.h"
#include "online/reponseversion.h"
#include "server/pages.h"

#include <algorithm>

namespace
{

// The input: 's' then the version the server's page carries; any other first
// byte makes the rest a page as any server may send it.
constexpr char kServeur = 's';

const QString &versionPropre()
{
    static const QString v = QString::fromLatin1(cq::kVersion);
    return v;
}

void pageQuelconque(const QByteArray &page)
{
    using namespace cq;
    const QStringList lignes = LignesReponse(page);
    const ReponseVersion r = litReponseVersion(lignes, versionPropre());
    fuzz::require(r.lue == !lignes.isEmpty(), "a page with lines is read");
    const bool marquee = std::any_of(
        lignes.begin(), lignes.end(), [](const QString &l) { return l.contains(QLatin1String("version:")); });
    fuzz::require(r.version.has_value() == marquee, "a version comes only from a line that says so");
    fuzz::require(!r.differente || marquee, "no version line, no new-version menu");
    if (r.version && *r.version != versionPropre())
        fuzz::require(r.differente, "the version read differs: the menu shows");
}

void pageDuServeur(const QByteArray &texte)
{
    using namespace cq;
    const QString version = QString::fromUtf8(texte);
    // A version is one line of text: the page ends it.
    if (version.contains(u'\n') || version.endsWith(u'\r'))
        return;
    const ReponseVersion r = litReponseVersion(LignesReponse(versionPage(version)), versionPropre());
    fuzz::require(r.lue && r.version == version, "the server's version comes back exactly");
    fuzz::require(r.differente == (version != versionPropre()), "the menu shows for another version only");
}

} // namespace

namespace cq::fuzz
{

std::vector<std::string> seeds()
{
    return { std::string { kServeur } + kVersion, "s1.2", "s version: 1.1 ",
        versionPage(QStringLiteral("1.1")).toStdString(), "version:1.1\r\nversion:1.2\r\n",
        "<html>\n</html>" };
}

std::vector<std::string> dictionary()
{
    return { "version:", "\r\n", "\n", kVersion };
}

} // namespace cq::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray octets(reinterpret_cast<const char *>(data), qsizetype(size));
    if (size >= 1 && data[0] == kServeur)
        pageDuServeur(octets.mid(1));
    else
        pageQuelconque(octets);
    return 0;
}
