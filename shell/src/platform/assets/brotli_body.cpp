#include "brotli_body.hpp"

#include <algorithm>
#include <memory>

#include <brotli/decode.h>

namespace reelmark::shell::assets {
namespace {

struct DecoderDeleter {
  void operator()(BrotliDecoderState* state) const noexcept { BrotliDecoderDestroyInstance(state); }
};

}  // namespace

std::optional<std::string> decode_brotli(std::span<const std::uint8_t> body) {
  const std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::nullopt;

  // Decoded straight into the answer's buffer, which starts at the stored size and doubles.
  std::string out(std::max<std::size_t>(body.size(), 4096), '\0');
  std::size_t written = 0;
  const std::uint8_t* next_in = body.data();
  std::size_t available_in = body.size();
  for (;;) {
    auto* next_out = reinterpret_cast<std::uint8_t*>(out.data() + written);
    std::size_t available_out = out.size() - written;
    const BrotliDecoderResult result = BrotliDecoderDecompressStream(
        decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
    written = out.size() - available_out;
    switch (result) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        if (available_in != 0) return std::nullopt;  // bytes after the end of the stream
        out.resize(written);
        return out;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        out.resize(out.size() * 2);
        break;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:  // the whole body was given: truncated
      case BROTLI_DECODER_RESULT_ERROR:
        return std::nullopt;
    }
  }
}

}  // namespace reelmark::shell::assets
