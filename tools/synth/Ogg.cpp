// Ogg Vorbis files through libvorbisenc: the compressed form of the tunes and the long clips.
#include "Ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace synth {
namespace {

// Moves finished pages from the stream to the file, header then body, and returns false at the
// first short write. Without flush, libogg hands out a page only once enough data has gathered, so
// a call may write nothing and leave packets waiting; with flush, the remainder goes out even as a
// small page.
bool writePages(std::FILE* out, ogg_stream_state& stream, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out) !=
                static_cast<size_t>(page.header_len) ||
            std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out) != static_cast<size_t>(page.body_len))
            return false;
    }
    return true;
}

}  // namespace

bool writeOgg(const std::string& path, const Audio& audio, float quality) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(path.c_str(), "wb"), &std::fclose);
    // The channel count is checked here because audio.frames() divides by it below.
    if (!out || audio.channels < 1) return false;

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, audio.channels, audio.rate, quality) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "mahjong synth");
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    // A path without a slash gives npos + 1 = 0, so the whole path is the name. The mask keeps the
    // hash within a non-negative int.
    ogg_stream_init(&stream, static_cast<int>(std::hash<std::string>{}(name)&0x7fffffff));

    bool ok = true;
    {
        ogg_packet header, commentPacket, codebook;
        vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebook);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &commentPacket);
        ogg_stream_packetin(&stream, &codebook);
        // Flushing ends the header pages here, since Vorbis requires audio to start on a fresh
        // page.
        ok = writePages(out.get(), stream, true);
    }

    // Feed the samples in slices; then an empty write marks the end of the stream.
    auto drain = [&] {
        // Takes every block the encoder can build so far. After a failed write the packets are
        // still consumed, but nothing more is written.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                ok = ok && writePages(out.get(), stream, false);
            }
        }
    };
    const size_t frames = audio.frames();
    const size_t channels = static_cast<size_t>(audio.channels);
    constexpr size_t kSlice = 4096;
    for (size_t at = 0; ok && at < frames; at += kSlice) {
        // The last slice may be short: 10000 frames go in as 4096, 4096 and 1808.
        const size_t count = std::min(kSlice, frames - at);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        // The encoder wants one array per channel, so the interleaved samples are split: in
        // stereo, frame 5 comes from samples 10 and 11.
        for (size_t i = 0; i < count; ++i)
            for (size_t c = 0; c < channels; ++c) buffer[c][i] = audio.samples[(at + i) * channels + c];
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    // Pushes out the last, partly filled page.
    ok = ok && writePages(out.get(), stream, true);

    // Failed writes also reach this point, so the encoder state is released either way. The block
    // goes before the dsp state it was built on, and info last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return ok;
}

}  // namespace synth
