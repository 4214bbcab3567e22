#include "online/modulereseau.h"

#include "game/moduleembarque.h"

// The network library's bytes, put inside the executable by the build
// (cq_carried_library, in CMakeLists.txt).
extern "C" const char cq_module_reseau_debut[];
extern "C" const char cq_module_reseau_fin[];

namespace cq
{

namespace
{

    const ModuleReseau *charge()
    {
        return chargeModuleEmbarque<ModuleReseau>(
            QByteArrayView(cq_module_reseau_debut, cq_module_reseau_fin - cq_module_reseau_debut),
            "cqroyale-reseau", "cq_module_reseau", kVersionModuleReseau,
            "the network cannot be loaded, the game plays offline");
    }

} // namespace

const ModuleReseau *moduleReseau()
{
    // Loaded once, for the whole run; never unloaded.
    static const ModuleReseau *const module = charge();
    return module;
}

} // namespace cq
