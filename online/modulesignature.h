#pragma once

namespace cq
{

// What the signature library carried inside the executable gives the game
// (see online/signature/modulesignature.cpp): Ed25519 as libsodium computes
// it, with libsodium's own arguments. The version changes with this table.
inline constexpr int kVersionModuleSignature = 1;

struct ModuleSignature {
    int version;
    // 0 when the signature of the message verifies with the public key.
    int (*verifie)(const unsigned char *signature, const unsigned char *message, unsigned long long longueur,
        const unsigned char *clePublique);
    int (*signe)(unsigned char *signature, unsigned long long *longueurSignature,
        const unsigned char *message, unsigned long long longueur, const unsigned char *cleSecrete);
    int (*genere)(unsigned char *clePublique, unsigned char *cleSecrete);
};

// The signature library, loaded and started at the first call from the bytes
// the executable carries; nullptr when it cannot be (no update then verifies,
// and the terminal says why once).
const ModuleSignature *moduleSignature();

} // namespace cq
