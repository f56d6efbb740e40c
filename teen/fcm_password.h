#pragma once
// The guardian password's stored form: a salted, slow hash (libsodium's
// crypto_pwhash_str, Argon2id with the interactive limits), so the settings
// file never holds the password itself. Passwords are never logged.
#include <string>

namespace FCM {

class PasswordHash {
public:
    // The hashing cost. The program always uses Interactive; a test may
    // choose Minimum (see MinimumCostScope) to keep its hashes quick.
    enum class Cost { Interactive, Minimum };

    // The stored form of `password`; empty when hashing fails (logged).
    static std::string Hash(const std::string& password);
    // True when `entry` hashes to `stored`, a form made by Hash.
    static bool Verify(const std::string& stored, const std::string& entry);
    // True when `stored` is a form made by Hash (not a plain password).
    static bool IsHash(const std::string& stored);

    static Cost cost();

    // Lowers the cost of new hashes while it lives (tests only).
    class MinimumCostScope {
    public:
        MinimumCostScope();
        ~MinimumCostScope();
        MinimumCostScope(const MinimumCostScope&) = delete;
        MinimumCostScope& operator=(const MinimumCostScope&) = delete;

    private:
        Cost previous_;
    };
};

// Compares two texts in time that does not depend on where they differ.
bool SameText(const std::string& a, const std::string& b);

}  // namespace FCM
