/*
 * Turns a gear name into a vector of hashed three-character pieces, so that two names can be
 * compared by a dot product without a model.
 */
#include "functions/gear/lexical_embedding.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "functions/gear/gear_names.hpp"

namespace reelmark::backend::functions::gear {
namespace {

// FNV-1a: the same buckets on every build and machine, so scores never shift between servers.
std::uint32_t fnv1a(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace

std::vector<float> lexical_embedding(std::string_view name) {
  const auto key = normalize_gear_name(name);
  if (key.empty()) return {};
  // "c70" becomes " c70 " and yields " c7", "c70" and "70 ". Even a one-character key yields one
  // piece, so the norm below is never zero.
  const std::string padded = " " + key + " ";
  std::vector<float> vector(kEmbeddingDimensions, 0.0f);
  for (std::size_t i = 0; i + 3 <= padded.size(); ++i) {
    vector[fnv1a(std::string_view(padded).substr(i, 3)) % kEmbeddingDimensions] += 1.0f;
  }
  double norm = 0;
  for (const float v : vector) norm += static_cast<double>(v) * v;
  norm = std::sqrt(norm);
  for (auto& v : vector) v = static_cast<float>(v / norm);
  return vector;
}

// Divides by no lengths, so it is a true cosine only for vectors already scaled as above.
double cosine_similarity(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.empty() || b.empty() || a.size() != b.size()) return 0;
  double dot = 0;
  for (std::size_t i = 0; i < a.size(); ++i) dot += static_cast<double>(a[i]) * b[i];
  return dot;
}

}  // namespace reelmark::backend::functions::gear
