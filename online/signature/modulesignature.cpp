// The updates' signatures, on libsodium, built as a library of their own and
// carried inside the executable: libsodium is loaded with the first statement
// checked, never before the first frame. Only the entry point leaves the
// library.
#include "online/modulesignature.h"

#include <sodium.h>

extern "C" __attribute__((visibility("default"))) const cq::ModuleSignature *cq_module_signature()
{
    static const cq::ModuleSignature module { cq::kVersionModuleSignature, &crypto_sign_verify_detached,
        &crypto_sign_detached, &crypto_sign_keypair };
    // Safe to call again and from any thread; negative only when the library
    // cannot work at all.
    static const bool pret = sodium_init() >= 0;
    return pret ? &module : nullptr;
}
