/*
 * Hashes and checks the guardian password through libsodium, and compares two texts. Hash and
 * Verify both pass through sodiumReady, so the library is started once, before its first use, and
 * a failed start gives an empty hash or a refusal. The cost is one process-wide value that Hash
 * reads at each call.
 */
#include "teen/fcm_password.h"

#include "engine/core/log.h"

#include <sodium.h>

namespace FCM {

namespace {

PasswordHash::Cost& currentCost() {
    static PasswordHash::Cost cost = PasswordHash::Cost::Interactive;
    return cost;
}

bool sodiumReady() {
    // sodium_init gives 1 when the library is already running, so only negative results count as
    // failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready) engine::log().error("teen mode: libsodium cannot start; passwords cannot be checked");
    return ready;
}

constexpr const char kHashPrefix[] = crypto_pwhash_STRPREFIX;  // "$argon2id$"

}  // namespace

PasswordHash::Cost PasswordHash::cost() { return currentCost(); }

PasswordHash::MinimumCostScope::MinimumCostScope() : previous_(currentCost()) { currentCost() = Cost::Minimum; }
PasswordHash::MinimumCostScope::~MinimumCostScope() { currentCost() = previous_; }

std::string PasswordHash::Hash(const std::string& password) {
    if (!sodiumReady()) return {};
    const bool minimum = currentCost() == Cost::Minimum;
    const unsigned long long ops = minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const std::size_t mem = minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), ops, mem) != 0) {
        engine::log().error("teen mode: the password cannot be hashed (out of memory)");
        return {};
    }
    return out;
}

bool PasswordHash::Verify(const std::string& stored, const std::string& entry) {
    // A plain stored text ends here with false, which is why GameConfig::IsPasword compares those
    // itself with SameText.
    if (!IsHash(stored) || !sodiumReady()) return false;
    return crypto_pwhash_str_verify(stored.c_str(), entry.data(), entry.size()) == 0;
}

bool PasswordHash::IsHash(const std::string& stored) {
    // STRBYTES includes the closing null, so a stored form is at least one character shorter.
    return stored.size() < crypto_pwhash_STRBYTES && stored.rfind(kHashPrefix, 0) == 0;
}

bool SameText(const std::string& a, const std::string& b) {
    // sodium_memcmp takes one length for both buffers, so the sizes must match first.
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace FCM
