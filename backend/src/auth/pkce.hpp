#pragma once
// Proof key for code exchange: the client keeps a verifier and sends only its challenge; the
// code it gets back is worth a session only together with the verifier.
#include <optional>
#include <string>
#include <string_view>

namespace reelmark::backend::auth {

enum class ChallengeMethod { s256, plain };

// "s256"/"S256" or "plain"; nullopt for anything else.
[[nodiscard]] std::optional<ChallengeMethod> parse_challenge_method(std::string_view text);
[[nodiscard]] std::string_view to_string(ChallengeMethod method);

// A verifier or challenge must be 43 to 128 characters of A-Z a-z 0-9 - . _ ~.
[[nodiscard]] bool is_valid_code_text(std::string_view text);

// True when the verifier answers the challenge under the method.
[[nodiscard]] bool verifier_matches(std::string_view verifier, std::string_view challenge,
                                    ChallengeMethod method);

}  // namespace reelmark::backend::auth
