/*
 * Compresses sound to Ogg Vorbis in memory. Samples pass in chunks through the Vorbis analysis,
 * which yields blocks, then packets; the Ogg stream gathers these into pages, and FlushPages
 * appends the pages to one string. The headers must go first and an empty chunk last. An Encoder
 * serves for one sound, since Encode ends the stream and moves the bytes out.
 */
#include "content/sound/ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace content::sound {
namespace {

constexpr float kQuality = 0.6f;  // With less, the coding noise leaves a step at the seam of a loop.
// Fixed, because the serial is written into each page and equal sounds must give equal bytes.
constexpr int kStreamSerial = 1;
constexpr size_t kChunkFrames = 4096;

class Encoder {
 public:
  explicit Encoder(size_t channels) {
    vorbis_info_init(&_info);
    if (vorbis_encode_init_vbr(&_info, static_cast<long>(channels), kSampleRate, kQuality) != 0) {
      // A constructor that throws gets no destructor call, so what was set up so far is cleared
      // here.
      vorbis_info_clear(&_info);
      throw std::runtime_error("the Vorbis encoder refused its settings");
    }
    vorbis_analysis_init(&_state, &_info);
    vorbis_block_init(&_state, &_block);
    ogg_stream_init(&_stream, kStreamSerial);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  // Clears in the reverse order of setup, as the block refers to the state and the state to the
  // info.
  ~Encoder() {
    ogg_stream_clear(&_stream);
    vorbis_block_clear(&_block);
    vorbis_dsp_clear(&_state);
    vorbis_info_clear(&_info);
  }

  std::string Encode(const Audio& audio) {
    WriteHeaders();
    for (size_t start = 0; start < audio.Frames(); start += kChunkFrames) {
      const auto frames = static_cast<int>(std::min(kChunkFrames, audio.Frames() - start));
      float** buffers = vorbis_analysis_buffer(&_state, frames);
      // Vorbis gives one buffer per channel, so the constructor's count must match, and each
      // channel must hold audio.Frames() samples.
      for (const Samples& channel : audio.channels) std::copy_n(&channel[start], frames, *buffers++);
      Analyse(frames);
    }
    Analyse(0);  // Ends the stream.
    FlushPages();
    return std::move(_bytes);
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    std::array<ogg_packet, 3> headers{};
    vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
    vorbis_comment_clear(&comment);
    FlushPages();  // The sound must begin on a page of its own.
  }

  void Analyse(int frames) {
    vorbis_analysis_wrote(&_state, frames);
    // One chunk may complete no block or several, so both loops drain whatever is ready before
    // more samples arrive.
    while (vorbis_analysis_blockout(&_state, &_block) == 1) {
      vorbis_analysis(&_block, nullptr);
      vorbis_bitrate_addblock(&_block);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&_state, &packet) == 1;)
        ogg_stream_packetin(&_stream, &packet);
    }
  }

  void FlushPages() {
    // Unlike ogg_stream_pageout, a flush also gives out a page that is not full, so no packet
    // stays behind.
    for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) {
      _bytes.append(page.header, page.header + page.header_len);
      _bytes.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info _info{};
  vorbis_dsp_state _state{};
  vorbis_block _block{};
  ogg_stream_state _stream{};
  std::string _bytes;
};

}  // namespace

std::string EncodeOgg(const Audio& audio) { return Encoder(audio.channels.size()).Encode(audio); }

}  // namespace content::sound
