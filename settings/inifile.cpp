/*
 * Parses settings text into an ordered list of sections and entries, answers lookups, and turns
 * the list back into text. read() does the splitting for load(); value() is the lookup behind the
 * typed readers, writeString() the path behind the typed writers, and save() stores what text()
 * produces. Changes stay in memory until save() is called. Comments, blank lines and other text
 * that is neither a header nor an entry are not kept, so a load followed by a save drops them.
 */
#include "settings/inifile.h"

#include <QFile>
#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <unordered_set>

namespace cq
{

namespace
{

    constexpr std::size_t kAucune = static_cast<std::size_t>(-1);
    constexpr std::string_view kMarqueOrdreOctets = "\xEF\xBB\xBF";

    // Folds A to Z only, whatever the locale, so the bytes of UTF-8 accented letters pass
    // unchanged and such letters still differ by case.
    char minuscule(char c)
    {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
    }

    std::string enMinuscules(std::string_view s)
    {
        std::string r(s);
        std::transform(r.begin(), r.end(), r.begin(), minuscule);
        return r;
    }

    bool memeNom(std::string_view a, std::string_view b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
            [](char x, char y) { return minuscule(x) == minuscule(y); });
    }

    // Counting the carriage return as a blank lets files with Windows line ends read like the
    // others, since read() splits at the line feed alone.
    std::string_view sansBlancs(std::string_view s)
    {
        const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
        while (!s.empty() && blanc(s.front()))
            s.remove_prefix(1);
        while (!s.empty() && blanc(s.back()))
            s.remove_suffix(1);
        return s;
    }

    // A line break inside a name or a value would start a line of its own in the file.
    std::string surUneLigne(std::string_view s)
    {
        std::string r(s);
        std::replace_if(
            r.begin(), r.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        return r;
    }

    // The whole text must be a number that fits an int: "12x", an empty value or 3000000000 gives
    // nothing. The plus sign is removed by hand because from_chars does not accept one.
    std::optional<int> entier(std::string_view s)
    {
        s = sansBlancs(s);
        if (!s.empty() && s.front() == '+')
            s.remove_prefix(1);
        int v = 0;
        const char *fin = s.data() + s.size();
        const auto [ptr, ec] = std::from_chars(s.data(), fin, v);
        if (s.empty() || ec != std::errc() || ptr != fin)
            return std::nullopt;
        return v;
    }

} // namespace

// The sections are cleared before the file is opened, so a failed open leaves an empty object on
// which the readers give their defaults.
bool IniFile::load(const QString &path)
{
    m_sections.clear();
    QFile fichier(path);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    const QByteArray contenu = fichier.readAll();
    read(std::string_view(contenu.constData(), static_cast<std::size_t>(contenu.size())));
    return fichier.error() == QFileDevice::NoError;
}

void IniFile::read(std::string_view texte)
{
    m_sections.clear();
    // A byte-order mark, as common editors put before a UTF-8 text, would glue
    // itself to the first section's name. It is never written back.
    if (texte.starts_with(kMarqueOrdreOctets))
        texte.remove_prefix(kMarqueOrdreOctets.size());
    // Names seen so far, folded to lower case, so that a file of many lines reads in one pass.
    std::unordered_map<std::string, std::size_t> sections;
    // Each entry is the section's index, a line feed and the folded key. A key cannot contain a
    // line feed, so key "2x" of section 1 stays apart from key "x" of section 12.
    std::unordered_set<std::string> cles;
    std::size_t courante = kAucune;
    while (!texte.empty()) {
        // find() gives npos on a last line without a line feed; both min() calls then cap the cut
        // at the end of the text, which ends the loop.
        const auto fin = std::min(texte.find('\n'), texte.size());
        const std::string_view ligne = sansBlancs(texte.substr(0, fin));
        texte.remove_prefix(std::min(fin + 1, texte.size()));
        const auto fermante = ligne.find(']');
        if (!ligne.empty() && ligne.front() == '[' && fermante != std::string_view::npos) {
            const std::string_view nom = sansBlancs(ligne.substr(1, fermante - 1));
            // A header seen before reopens its section: try_emplace keeps the first index, so the
            // entries of both blocks land together.
            const auto [it, nouvelle] = sections.try_emplace(enMinuscules(nom), m_sections.size());
            if (nouvelle)
                m_sections.push_back({ std::string(nom), {} });
            courante = it->second;
            continue;
        }
        // The missing equals sign is tested before front(), which must not be called on an empty
        // line.
        const auto egal = ligne.find('=');
        if (courante == kAucune || egal == std::string_view::npos || ligne.front() == ';')
            continue;
        const std::string_view cle = sansBlancs(ligne.substr(0, egal));
        // The first of two equal keys is the one that counts, as with any reader of this format.
        if (!cle.empty() && cles.insert(std::to_string(courante) + '\n' + enMinuscules(cle)).second)
            m_sections[courante].entrees.push_back(
                { std::string(cle), std::string(sansBlancs(ligne.substr(egal + 1))) });
    }
}

bool IniFile::save(const QString &path) const
{
    return remplaceFichier(path, QByteArray::fromStdString(text()));
}

const IniFile::Section *IniFile::trouve(std::string_view section) const
{
    const auto it = std::find_if(
        m_sections.begin(), m_sections.end(), [&](const Section &s) { return memeNom(s.nom, section); });
    return it == m_sections.end() ? nullptr : &*it;
}

// The reference points into m_sections and is good only until the next section is added or erased.
IniFile::Section &IniFile::trouveOuAjoute(std::string_view section)
{
    const auto it = std::find_if(
        m_sections.begin(), m_sections.end(), [&](const Section &s) { return memeNom(s.nom, section); });
    if (it != m_sections.end())
        return *it;
    m_sections.push_back({ surUneLigne(section), {} });
    return m_sections.back();
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const
{
    const Section *s = trouve(section);
    if (s == nullptr)
        return std::nullopt;
    for (const Entree &e : s->entrees) {
        if (memeNom(e.cle, key))
            return e.valeur;
    }
    return std::nullopt;
}

int IniFile::readInteger(std::string_view section, std::string_view key, int def) const
{
    const auto v = value(section, key);
    return v ? entier(*v).value_or(def) : def;
}

// Any non-zero integer is true. A word such as "true" is not an integer, so it yields def.
bool IniFile::readBool(std::string_view section, std::string_view key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

std::string IniFile::readString(std::string_view section, std::string_view key, const std::string &def) const
{
    return value(section, key).value_or(def);
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value)
{
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value)
{
    writeString(section, key, value ? "1" : "0");
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    Section &s = trouveOuAjoute(section);
    const auto it = std::find_if(
        s.entrees.begin(), s.entrees.end(), [&](const Entree &e) { return memeNom(e.cle, key); });
    if (it != s.entrees.end())
        it->valeur = surUneLigne(value);
    else
        s.entrees.push_back({ surUneLigne(key), surUneLigne(value) });
}

void IniFile::eraseSection(std::string_view section)
{
    std::erase_if(m_sections, [&](const Section &s) { return memeNom(s.nom, section); });
}

std::string IniFile::text() const
{
    std::string t;
    for (const Section &s : m_sections) {
        if (!t.empty())
            t += '\n';
        t += '[' + s.nom + "]\n";
        for (const Entree &e : s.entrees)
            t += e.cle + '=' + e.valeur + '\n';
    }
    return t;
}

} // namespace cq
