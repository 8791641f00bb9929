// Ogg Vorbis sounds for the tests, encoded on the spot from interleaved samples in -1..1
// (link vorbisenc): the whole stream as bytes, its pages in order.
#pragma once
#include <vector>

#include <vorbis/vorbisenc.h>

#include "tests/support/TempFolder.h"

namespace testsupport {

inline void AppendOggPages(ogg_stream_state &os, Bytes &out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }
}

// quality -0.1..1 as the encoder takes it; serial numbers the stream. Empty when the
// encoder refuses the channels, rate or quality.
inline Bytes EncodeOggBytes(int channels, long rate, const std::vector<float> &interleaved, float quality,
                            int serial = 1) {
    Bytes out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);
    ogg_packet header, comments, codes;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codes);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codes);
    AppendOggPages(os, out, true);

    const size_t frames = interleaved.size() / channels;
    const size_t step = 1024;
    for (size_t at = 0;; at += step) {
        const size_t n = at >= frames ? 0 : frames - at < step ? frames - at : step;
        if (n > 0) {
            float **buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; i++)
                for (int c = 0; c < channels; c++)
                    buf[c][i] = interleaved[(at + i) * channels + c];
        }
        vorbis_analysis_wrote(&vd, static_cast<int>(n));   // 0 marks the end of the stream
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                AppendOggPages(os, out, false);
            }
        }
        if (n == 0)
            break;
    }
    AppendOggPages(os, out, true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

} // namespace testsupport
