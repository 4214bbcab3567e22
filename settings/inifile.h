#pragma once

#include "game/operationsfichiers.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cq
{

// Our reader and writer of the settings text: "[Section]" lines, then "key=value"
// lines. Sections and keys keep the order of the file, new ones go at the end.
// Names match without regard to ASCII case, as in every initialisation file.
class IniFile
{
public:
    bool load(const QString &path);
    bool save(const QString &path) const;
    // Replaces every section with those of a settings text, as load() reads it.
    void read(std::string_view texte);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    int readInteger(std::string_view section, std::string_view key, int def) const;
    bool readBool(std::string_view section, std::string_view key, bool def) const;
    std::string readString(std::string_view section, std::string_view key, const std::string &def = {}) const;

    void writeInteger(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);
    void writeString(std::string_view section, std::string_view key, std::string_view value);

    void eraseSection(std::string_view section);

    std::string text() const;

private:
    struct Entree {
        std::string cle;
        std::string valeur;
    };
    struct Section {
        std::string nom;
        std::vector<Entree> entrees;
    };

    const Section *trouve(std::string_view section) const;
    Section &trouveOuAjoute(std::string_view section);

    std::vector<Section> m_sections;
};

inline constexpr const char *kNomFichierSettings = "Colorquest.ini";

} // namespace cq
