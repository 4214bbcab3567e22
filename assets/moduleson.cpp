#include "assets/moduleson.h"

#include "game/moduleembarque.h"

// The sound library's bytes, put inside the executable by the build
// (cq_carried_library, in CMakeLists.txt).
extern "C" const char cq_module_son_debut[];
extern "C" const char cq_module_son_fin[];

namespace cq
{

namespace
{

    const ModuleSon *charge()
    {
        return chargeModuleEmbarque<ModuleSon>(
            QByteArrayView(cq_module_son_debut, cq_module_son_fin - cq_module_son_debut), "cqroyale-son",
            "cq_module_son", kVersionModuleSon, "the sound cannot be loaded, the game stays silent");
    }

} // namespace

const ModuleSon *moduleSon()
{
    // Loaded once, for the whole run; never unloaded.
    static const ModuleSon *const module = charge();
    return module;
}

std::optional<DecodedSound> decodeWave(QByteArrayView wave)
{
    const ModuleSon *module = moduleSon();
    return module ? module->decode(wave) : std::nullopt;
}

} // namespace cq
