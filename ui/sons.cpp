/*
 * Gives each sound its fixed name, and an empty string for a value outside the enumeration.
 */
#include "ui/sons.h"

namespace cq
{

QString nomSon(Son son)
{
    switch (son) {
    case Son::PionLeve:
        return QStringLiteral("pion_leve");
    case Son::PionPose:
        return QStringLiteral("pion_pose");
    case Son::Erreur:
        return QStringLiteral("erreur");
    case Son::Cache:
        return QStringLiteral("cache");
    }
    return {};
}

} // namespace cq
