// Reads the header of a wave file image held in memory (RIFF/WAVE with PCM samples), so that the
// sound player knows the sample format and where the samples are without copying or decoding them.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

struct WaveImage {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::size_t dataOffset = 0; // first byte of the samples within the image
    std::size_t dataSize = 0;   // bytes of samples

    // nullopt when `image` is not a complete RIFF/WAVE image of 8- or 16-bit integer PCM with one
    // or two channels: such an image is never played (there is no fallback sound).
    static std::optional<WaveImage> Parse(std::string_view image);
};
