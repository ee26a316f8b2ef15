/*
 * Makes Ogg Vorbis files in memory for tests. A sine is computed in blocks and passed to the
 * Vorbis encoder, whose packets go through an Ogg stream into pages appended to one byte vector. A
 * separate helper edits such a finished file, changing the length its last page claims, so it
 * needs at least one complete page to work on.
 */
#include "audio/ogg_fixture.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace ZAN::test {

namespace {

void fAppendPage(std::vector<unsigned char>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

ZS_TONE fTone(int channels, double seconds, double amplitude) {
  ZS_TONE tone;
  tone.channels = channels;
  tone.seconds = seconds;
  tone.amplitude = amplitude;
  return tone;
}

// The default amplitude of 0.5 gives about 0.354.
double fSineLevel(double amplitude) { return amplitude / std::sqrt(2.0); }

std::vector<unsigned char> fMakeToneOgg(const ZS_TONE& tone) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, tone.channels, tone.rate, 0.4f) != 0) std::abort();
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::vector<unsigned char> out;
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  // Flushing, unlike pageout, writes a page even when it is not full, so the headers end on a page
  // boundary and audio starts on a new page, as Vorbis in Ogg requires.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) fAppendPage(out, page);

  // 0.3 s at 44100 Hz is 13230 samples: twelve steps of 1024 and a last one of 942.
  const long total = std::lround(tone.seconds * tone.rate);
  const long step = 1024;
  long written = 0;
  bool endSent = false;
  // Set only by a page carrying the end-of-stream flag, so the loop goes on past the last sample
  // until the encoder's tail is written.
  bool finished = false;
  while (!finished) {
    const long count = std::min(step, total - written);
    if (count > 0) {
      float** channelsOut = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (long i = 0; i < count; ++i) {
        // Time comes from the sample's index in the whole tone, which keeps the phase continuous
        // from one block to the next.
        const double t = static_cast<double>(written + i) / tone.rate;
        const float value = static_cast<float>(tone.amplitude * std::sin(2 * std::numbers::pi * tone.frequency * t));
        for (int c = 0; c < tone.channels; ++c) channelsOut[c][i] = value;
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(count));
      written += count;
    } else if (!endSent) {
      vorbis_analysis_wrote(&dsp, 0);  // end of the stream
      endSent = true;
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          fAppendPage(out, page);
          if (ogg_page_eos(&page)) finished = true;
        }
      }
    }
  }

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

void fSetLastGranule(std::vector<unsigned char>& file, int64_t samples) {
  size_t last = 0;
  for (size_t at = 0; at + 27 <= file.size(); ++at) {
    if (std::memcmp(file.data() + at, "OggS", 4) == 0) last = at;
  }
  // The position is eight little-endian bytes at offset 6 of the page header; 1 << 40 puts a 1 in
  // the sixth byte and zeros in the others.
  for (int i = 0; i < 8; ++i) file[last + 6 + i] = static_cast<unsigned char>(static_cast<uint64_t>(samples) >> (8 * i));
  ogg_page page;
  page.header = file.data() + last;
  // Byte 26 holds the number of one-byte segment entries after the 27 fixed header bytes.
  page.header_len = 27 + file[last + 26];
  page.body = page.header + page.header_len;
  page.body_len = static_cast<long>(file.size() - last) - page.header_len;
  // The checksum covers the changed bytes, and a decoder drops a page whose checksum does not
  // match.
  ogg_page_checksum_set(&page);
}

}  // namespace ZAN::test
