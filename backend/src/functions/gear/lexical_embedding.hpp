#pragma once
// A lexical embedding of gear names for gear-embed when no model is configured: the character
// trigrams of a name's matching key (with a blank on either side, so word starts and ends
// count), hashed into a fixed number of buckets and scaled to unit length. The cosine of two
// such vectors is high for names that share most of their letters in order (word order,
// spacing and punctuation hardly matter) and near zero for unrelated names; the page's vector
// candidate threshold of 0.6 is set for it.
#include <cstddef>
#include <string_view>
#include <vector>

namespace reelmark::backend::functions::gear {

inline constexpr std::size_t kEmbeddingDimensions = 1024;

// An empty vector for a name without letters or digits.
[[nodiscard]] std::vector<float> lexical_embedding(std::string_view name);

// The cosine of two unit vectors (0 when either is empty).
[[nodiscard]] double cosine_similarity(const std::vector<float>& a, const std::vector<float>& b);

}  // namespace reelmark::backend::functions::gear
