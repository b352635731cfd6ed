#pragma once
#include <QByteArray>

// Ed25519 signatures of release control files (libsodium). The signature is detached: 64 raw
// bytes beside the control file, over the control file's exact bytes.
inline constexpr int UpdateSignatureSize = 64;

// The release key's public half, built into the program. The secret half never enters the
// repository or the build.
QByteArray UpdatePublicKey();

// True only for a signature made with the secret half of publicKey over exactly these bytes.
bool VerifyUpdateSignature(const QByteArray &data, const QByteArray &signature,
                           const QByteArray &publicKey);
