// tolvan-sign: the release signer. Makes an Ed25519 key pair and signs a release's control
// file with a detached signature of 64 raw bytes. The secret key lives only in the file the
// publisher names; this tool never stores it anywhere else.
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Exit status 2 marks a wrong command line; each other failure in this tool returns 1.
int Usage() {
    std::fprintf(
        stderr,
        "usage: tolvan-sign keygen SECRET_KEY_FILE\n"
        "       tolvan-sign sign SECRET_KEY_FILE CONTROL_FILE   (writes CONTROL_FILE.sig)\n"
        "       tolvan-sign verify PUBLIC_KEY_HEX CONTROL_FILE\n");
    return 2;
}

// Reads the whole file as bytes. It returns false only when the file cannot be opened or a read
// error occurs, so an empty file gives true with an empty vector; callers that need a fixed size
// check it themselves.
bool ReadFile(const char *path, std::vector<unsigned char> &bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Created, never overwritten, readable by its owner only.
bool WriteNewFile(const char *path, const unsigned char *data, size_t size, mode_t mode) {
    // O_EXCL makes the call fail when the path already exists, so nothing is written over. The
    // mode takes effect as reduced by the process umask.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return false;
    // A single write call: a short write counts as a failure and is not retried.
    const bool written = ::write(fd, data, size) == static_cast<ssize_t>(size);
    const bool synced = ::fsync(fd) == 0;
    // close runs even when writing or syncing failed, so the descriptor is released on every path.
    return (::close(fd) == 0) && written && synced;
}

std::string Hex(const unsigned char *data, size_t size) {
    // sodium_bin2hex writes a terminating NUL, so the buffer needs size*2+1 bytes. For a 32-byte
    // key that is 65, and pop_back leaves the 64 hex digits.
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), data, size);
    hex.pop_back();
    return hex;
}

int KeyGen(const char *secretKeyFile) {
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publicKey, secretKey);
    const bool written = WriteNewFile(secretKeyFile, secretKey, sizeof secretKey, 0600);
    // The secret key is wiped from the stack whether or not it was saved.
    sodium_memzero(secretKey, sizeof secretKey);
    if (!written) {
        std::fprintf(stderr, "tolvan-sign: cannot create %s (it must not exist yet)\n",
                     secretKeyFile);
        return 1;
    }
    // The public key is printed only once the secret key file exists; this hex form is what verify
    // takes.
    std::printf("%s\n", Hex(publicKey, sizeof publicKey).c_str());
    return 0;
}

int Sign(const char *secretKeyFile, const char *controlFile) {
    std::vector<unsigned char> secretKey, message;
    if (!ReadFile(secretKeyFile, secretKey) || secretKey.size() != crypto_sign_SECRETKEYBYTES) {
        std::fprintf(stderr, "tolvan-sign: %s is no secret key\n", secretKeyFile);
        return 1;
    }
    if (!ReadFile(controlFile, message)) {
        std::fprintf(stderr, "tolvan-sign: cannot read %s\n", controlFile);
        return 1;
    }
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, message.data(), message.size(), secretKey.data());
    sodium_memzero(secretKey.data(), secretKey.size());
    const std::string signatureFile = std::string(controlFile) + ".sig";
    ::unlink(signatureFile.c_str());
    // The old signature is unlinked just before this, with any failure ignored, so that O_EXCL in
    // WriteNewFile can create the file afresh.
    if (!WriteNewFile(signatureFile.c_str(), signature, sizeof signature, 0644)) {
        std::fprintf(stderr, "tolvan-sign: cannot write %s\n", signatureFile.c_str());
        return 1;
    }
    return 0;
}

int Verify(const char *publicKeyHex, const char *controlFile) {
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    size_t length = 0;
    std::vector<unsigned char> message, signature;
    const std::string signatureFile = std::string(controlFile) + ".sig";
    // The conditions short-circuit in order: the hex must decode to exactly
    // crypto_sign_PUBLICKEYBYTES bytes, both files must read, and the signature must be
    // crypto_sign_BYTES long and must verify. Any failure gives the same message.
    if (sodium_hex2bin(publicKey, sizeof publicKey, publicKeyHex, std::strlen(publicKeyHex),
                       nullptr, &length, nullptr) != 0 ||
        length != sizeof publicKey || !ReadFile(controlFile, message) ||
        !ReadFile(signatureFile.c_str(), signature) || signature.size() != crypto_sign_BYTES ||
        crypto_sign_verify_detached(signature.data(), message.data(), message.size(), publicKey) !=
            0) {
        std::fprintf(stderr, "tolvan-sign: %s is not signed by this key\n", controlFile);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    // libsodium must be initialised before any key or signing call; a negative result means it
    // could not be.
    if (sodium_init() < 0) return 1;
    // With no arguments the command is empty and falls through to Usage. An argument count other
    // than the one a command takes does the same.
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "keygen" && argc == 3) return KeyGen(argv[2]);
    if (command == "sign" && argc == 4) return Sign(argv[2], argv[3]);
    if (command == "verify" && argc == 4) return Verify(argv[2], argv[3]);
    return Usage();
}
