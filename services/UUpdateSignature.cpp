/*
 * Checks a detached Ed25519 signature over the control file's exact bytes with libsodium, against
 * a key built into the program.
 */
#include "services/UUpdateSignature.h"

#include <sodium.h>

QByteArray UpdatePublicKey() {
    return QByteArray::fromHex("a0f7077629d9995dd2216af528cd9ae2bea4504dca46d059677583e3cfdbedeb");
}

bool VerifyUpdateSignature(const QByteArray &data, const QByteArray &signature,
                           const QByteArray &publicKey) {
    static_assert(UpdateSignatureSize == crypto_sign_BYTES);
    if (sodium_init() < 0) return false;
    // The libsodium call reads fixed lengths through the raw pointers, so a signature or key of
    // any other length is refused before the call.
    if (signature.size() != crypto_sign_BYTES || publicKey.size() != crypto_sign_PUBLICKEYBYTES) {
        return false;
    }
    return crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char *>(signature.constData()),
               reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()),
               reinterpret_cast<const unsigned char *>(publicKey.constData())) == 0;
}
