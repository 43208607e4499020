#include "platform/assets/brotli_body.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include <brotli/decode.h>

namespace reelmark::shell::assets {
namespace {

struct DecoderDeleter {
  void operator()(BrotliDecoderState* state) const noexcept { BrotliDecoderDestroyInstance(state); }
};

// Scripts and styles shrink to a quarter or less, so four times the stored size usually holds
// the whole file at once; growing by four keeps copies and fresh pages few for the rest.
constexpr std::size_t growth = 4;
constexpr std::size_t smallest_buffer = 4096;
constexpr std::size_t check_buffer = 64 * 1024;

using Decoder = std::unique_ptr<BrotliDecoderState, DecoderDeleter>;

Decoder new_decoder() { return Decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr)); }

}  // namespace

std::optional<std::string> decode_brotli(std::span<const std::uint8_t> body) {
  const Decoder decoder = new_decoder();
  if (!decoder) return std::nullopt;

  std::string out;
  std::size_t written = 0;
  const std::uint8_t* next_in = body.data();
  std::size_t available_in = body.size();
  std::size_t capacity = std::max(body.size() * growth, smallest_buffer);
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    // Decoded straight into the answer's buffer, without zero-filling it first.
    out.resize_and_overwrite(capacity, [&](char* data, std::size_t size) {
      auto* next_out = reinterpret_cast<std::uint8_t*>(data) + written;
      std::size_t available_out = size - written;
      result = BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in, &available_out,
                                             &next_out, nullptr);
      written = size - available_out;
      return written;
    });
    capacity *= growth;
  }
  // Truncated (more input wanted after all of it) or damaged, or bytes after the stream's end.
  if (result != BROTLI_DECODER_RESULT_SUCCESS || available_in != 0) return std::nullopt;
  return out;
}

std::optional<std::string> brotli_prefix(std::span<const std::uint8_t> body, std::size_t prefix_bytes) {
  const Decoder decoder = new_decoder();
  if (!decoder) return std::nullopt;

  std::string prefix;
  std::vector<std::uint8_t> buffer(check_buffer);
  const std::uint8_t* next_in = body.data();
  std::size_t available_in = body.size();
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    std::uint8_t* next_out = buffer.data();
    std::size_t available_out = buffer.size();
    result = BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in, &available_out, &next_out,
                                           nullptr);
    const std::size_t produced = buffer.size() - available_out;
    const std::size_t wanted = std::min(produced, prefix_bytes - prefix.size());
    prefix.append(reinterpret_cast<const char*>(buffer.data()), wanted);
  }
  if (result != BROTLI_DECODER_RESULT_SUCCESS || available_in != 0) return std::nullopt;
  return prefix;
}

}  // namespace reelmark::shell::assets
