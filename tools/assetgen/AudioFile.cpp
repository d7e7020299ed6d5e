/*
 * Turns a buffer of floating-point samples into a mono 16-bit WAV or a constant-bitrate MP3. Both
 * writers convert through toPcm, build the complete output in memory and hand it to writeFile, so
 * an encoder failure leaves the target path untouched. Failures return false with a message in
 * error, which is not cleared on success.
 */
#include "AudioFile.h"

#include <lame/lame.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace assetgen {

namespace {

std::vector<short> toPcm(const Samples& samples) {
    std::vector<short> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // Without the clamp, 1.5 would scale to about 49150 and not fit a short. Full scale is
        // symmetric: -1.0 gives -32767, never -32768.
        double v = std::clamp(static_cast<double>(samples[i]), -1.0, 1.0);
        pcm[i] = static_cast<short>(std::lround(v * 32767.0));
    }
    return pcm;
}

// Low byte first, as RIFF requires, whatever the byte order of the machine.
void put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int k = 0; k < 4; ++k)
        b.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

void put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the test so the file is closed even after a short write; it can also
    // report buffered data that failed to reach the disk.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) error = "write failed: " + path;
    return ok;
}

}  // namespace

bool writeWav(const Samples& samples, const std::string& path, std::string& error) {
    std::vector<short> pcm = toPcm(samples);
    uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    std::vector<uint8_t> b;
    b.reserve(44 + dataBytes);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // Counts what follows this field: the 44-byte header less 8, plus the data. 100 samples give
    // 200 data bytes and 236 here.
    put32(b, 36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, kSampleRate);
    put32(b, kSampleRate * 2);
    put16(b, 2);
    put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, dataBytes);
    for (short s : pcm)
        put16(b, static_cast<uint16_t>(s));
    return writeFile(path, b, error);
}

bool writeMp3(const Samples& samples, int kbps, const std::string& path, std::string& error) {
    lame_global_flags* gf = lame_init();
    if (!gf) {
        error = "LAME could not be initialised";
        return false;
    }
    lame_set_num_channels(gf, 1);
    lame_set_in_samplerate(gf, kSampleRate);
    lame_set_out_samplerate(gf, kSampleRate);
    lame_set_mode(gf, MONO);
    lame_set_VBR(gf, vbr_off);
    lame_set_brate(gf, kbps);
    lame_set_quality(gf, 5);
    lame_set_bWriteVbrTag(gf, 0);
    lame_set_write_id3tag_automatic(gf, 0);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        error = "LAME rejected its parameters";
        return false;
    }
    std::vector<short> pcm = toPcm(samples);
    std::vector<uint8_t> out;
    // Worst-case output for one chunk: 1.25 * 8192 + 7200 = 17440 bytes.
    std::vector<unsigned char> buf(static_cast<size_t>(1.25 * 8192 + 7200));
    const size_t chunk = 8192;
    for (size_t at = 0; at < pcm.size(); at += chunk) {
        int n = static_cast<int>(std::min(chunk, pcm.size() - at));
        int got =
            lame_encode_buffer(gf, pcm.data() + at, nullptr, n, buf.data(), static_cast<int>(buf.size()));
        if (got < 0) {
            lame_close(gf);
            error = "LAME encoding failed (" + std::to_string(got) + ")";
            return false;
        }
        out.insert(out.end(), buf.begin(), buf.begin() + got);
    }
    // LAME holds back samples between calls, so without the flush the end of the sound would be
    // missing.
    int got = lame_encode_flush(gf, buf.data(), static_cast<int>(buf.size()));
    if (got > 0) out.insert(out.end(), buf.begin(), buf.begin() + got);
    lame_close(gf);
    return writeFile(path, out, error);
}

}  // namespace assetgen
