/*
 * Checks a RIFF/WAVE image and walks its chunks from byte 12. It takes the sample format from the
 * "fmt " chunk and the sample position from the first "data" chunk after it. Walking stops at that
 * data chunk, so any later chunks are never read.
 */
#include "WaveImage.h"

#include <cstdint>

namespace {

// Builds a little-endian unsigned value from its last byte down, so bytes 01 02 give 0x0201;
// callers check the bounds beforehand.
std::uint32_t ReadLE(std::string_view bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

constexpr std::uint16_t kFormatPcm = 1;

} // namespace

std::optional<WaveImage> WaveImage::Parse(std::string_view image) {
    if (image.size() < 12 || image.substr(0, 4) != "RIFF" || image.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    WaveImage wave;
    bool haveFormat = false;
    std::size_t at = 12;
    // Chunks are walked by their declared sizes, every size checked against what is really there,
    // so a damaged image can never lead the player outside the array.
    while (image.size() - at >= 8) {
        const std::string_view id = image.substr(at, 4);
        const std::size_t size = ReadLE(image, at + 4, 4);
        const std::size_t body = at + 8;
        // Compared with the bytes left rather than as body + size, which cannot overflow this way:
        // a 100-byte image with a chunk at 12 declaring 90 bytes fails, since 90 > 100 - 20.
        if (size > image.size() - body) {
            return std::nullopt;
        }
        if (id == "fmt ") {
            if (size < 16 || ReadLE(image, body, 2) != kFormatPcm) {
                return std::nullopt;
            }
            wave.channels = static_cast<int>(ReadLE(image, body + 2, 2));
            wave.sampleRate = static_cast<int>(ReadLE(image, body + 4, 4));
            // Bits per sample sit at offset 14 of the format body, after the byte rate and block
            // alignment, which are not used.
            wave.bitsPerSample = static_cast<int>(ReadLE(image, body + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                return std::nullopt;
            }
            wave.dataOffset = body;
            wave.dataSize = size;
            const bool supported = (wave.channels == 1 || wave.channels == 2) &&
                                   (wave.bitsPerSample == 8 || wave.bitsPerSample == 16) &&
                                   wave.sampleRate > 0 && wave.sampleRate <= 384000;
            if (!supported) {
                return std::nullopt;
            }
            return wave;
        }
        at = body + size + (size & 1); // chunks are padded to an even length
        if (at > image.size()) {
            break;
        }
    }
    return std::nullopt;
}
