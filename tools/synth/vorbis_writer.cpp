/*
 * Feeds samples to libvorbis in blocks and collects the finished Ogg pages in memory. Data passes
 * from the analysis buffer through blocks and packets to pages, and drain() moves it along after
 * each write so that little piles up inside the library. The three header packets must go in
 * before any audio, which the constructor sees to. finish() ends the stream and hands over the
 * bytes, so it is the last call on an encoder.
 */
#include "tools/synth/vorbis_writer.h"

#include <algorithm>

#include <vorbis/vorbisenc.h>

namespace tools {

namespace {

constexpr int kSerialNumber = 0x4e4f4e4f;
constexpr long kBlock = 1024;

class Encoder {
 public:
  Encoder(int channels, int rate, float quality) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, channels, rate, quality) != 0) {
      // The destructor does not run when a constructor throws, so the one structure set up so far
      // is released here.
      vorbis_info_clear(&info_);
      throw VorbisError("libvorbisenc refuses " + std::to_string(channels) + " channels at " + std::to_string(rate) + " Hz");
    }
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, kSerialNumber);
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream_, &header);
    ogg_stream_packetin(&stream_, &commentHeader);
    ogg_stream_packetin(&stream_, &codeHeader);
    // Audio starts on a fresh page, as players expect.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) append(page);
  }

  // Releases in reverse order of setup, because the block refers to the analysis state and that
  // state to the info.
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }

  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  // `frames` must be above 0, since reporting 0 frames to the library means end of stream. The
  // library wants one array per channel, so the interleaved samples are spread out here.
  void write(const float* samples, long frames, int channels) {
    float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(frames));
    for (long i = 0; i < frames; ++i) {
      for (int c = 0; c < channels; ++c) buffer[c][i] = samples[i * channels + c];
    }
    vorbis_analysis_wrote(&dsp_, static_cast<int>(frames));
    drain();
  }

  std::vector<std::uint8_t> finish() {
    // Zero frames marks the end of the input; the drain that follows gets the remaining blocks,
    // the last packet among them.
    vorbis_analysis_wrote(&dsp_, 0);
    drain();
    return std::move(bytes_);
  }

 private:
  void append(const ogg_page& page) {
    bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
    bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
  }

  void drain() {
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) append(page);
      }
    }
    ogg_page page;
    // Until the last packet is in, partly filled pages wait for more data. Afterwards nothing else
    // would push them out, so they are flushed.
    if (ogg_stream_eos(&stream_) != 0) {
      while (ogg_stream_flush(&stream_, &page) != 0) append(page);
    }
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace

std::vector<std::uint8_t> encodeVorbis(const std::vector<float>& samples, int channels, int rate, float quality) {
  Encoder encoder(channels, rate, quality);
  const long frames = static_cast<long>(samples.size() / static_cast<std::size_t>(channels));
  // 2500 frames go in as 1024, 1024 and 452. With no samples the loop is skipped, so write() never
  // sees a count of 0.
  for (long done = 0; done < frames; done += kBlock) {
    encoder.write(samples.data() + done * channels, std::min(kBlock, frames - done), channels);
  }
  return encoder.finish();
}

}  // namespace tools
