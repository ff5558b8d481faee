#pragma once

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "support/temporary_folder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace testing_support {

/// Makes a small sound or video file of the kind that its extension names. The test program must wrap FFmpeg.
class EncodedMedia {
 public:
  static constexpr int kSampleRate = 22050;
  static constexpr int kSide = 32;

  explicit EncodedMedia(std::string_view extension) : path_(folder_ / "media" + std::string(extension)) {
    av_log_set_level(AV_LOG_QUIET);
    avformat_alloc_output_context2(&file_, nullptr, nullptr, path_.c_str());
  }
  ~EncodedMedia() { avformat_free_context(file_); }

  /// A mono sine of amplitude 0.5.
  EncodedMedia& Tone(const char* encoder, double hertz, double seconds) {
    AVCodecContext* codec = avcodec_alloc_context3(avcodec_find_encoder_by_name(encoder));
    codec->sample_rate = kSampleRate;
    codec->sample_fmt = codec->codec->sample_fmts[0];
    codec->time_base = {1, kSampleRate};
    av_channel_layout_default(&codec->ch_layout, 1);
    Open(codec);
    const int block = codec->frame_size > 0 ? codec->frame_size : 105;
    for (int first = 0; first < seconds * kSampleRate; first += block) {
      AVFrame* frame = av_frame_alloc();
      frame->format = codec->sample_fmt;
      frame->ch_layout = codec->ch_layout;
      frame->nb_samples = block;
      frame->pts = first;
      av_frame_get_buffer(frame, 0);
      for (int i = 0; i < block; ++i) {
        PutSample(*frame, i, 0.5 * std::sin(2 * std::numbers::pi * hertz * (first + i) / kSampleRate));
      }
      Encode(codec, frame);
    }
    return Close(codec);
  }

  /// Ten pictures a second, black below and as bright as the next of `greys` above.
  EncodedMedia& Pictures(const std::vector<int>& greys) {
    AVCodecContext* codec = avcodec_alloc_context3(avcodec_find_encoder_by_name("mpeg4"));
    codec->width = codec->height = kSide;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->time_base = {1, 10};
    Open(codec);
    for (std::size_t i = 0; i < greys.size(); ++i) {
      AVFrame* frame = av_frame_alloc();
      frame->format = codec->pix_fmt;
      frame->width = frame->height = kSide;
      frame->pts = i;
      av_frame_get_buffer(frame, 0);
      std::memset(frame->data[0], 16, frame->linesize[0] * kSide);
      std::memset(frame->data[0], 16 + greys[i] * 219 / 255, frame->linesize[0] * kSide / 2);
      for (int plane : {1, 2}) std::memset(frame->data[plane], 128, frame->linesize[plane] * kSide / 2);
      Encode(codec, frame);
    }
    return Close(codec);
  }

  std::string Finish() {
    avio_open(&file_->pb, path_.c_str(), AVIO_FLAG_WRITE);
    if (avformat_write_header(file_, nullptr) < 0) throw std::runtime_error("cannot write " + path_);
    for (AVPacket* packet : packets_) {
      av_packet_rescale_ts(packet, packet->time_base, file_->streams[packet->stream_index]->time_base);
      av_interleaved_write_frame(file_, packet);
      av_packet_free(&packet);
    }
    av_write_trailer(file_);
    avio_closep(&file_->pb);
    return engine::ReadFile(path_);
  }

 private:
  static void PutSample(AVFrame& frame, int index, double value) {
    switch (av_get_packed_sample_fmt(static_cast<AVSampleFormat>(frame.format))) {
      case AV_SAMPLE_FMT_S16: reinterpret_cast<std::int16_t*>(frame.data[0])[index] = value * INT16_MAX; break;
      case AV_SAMPLE_FMT_S32: reinterpret_cast<std::int32_t*>(frame.data[0])[index] = value * INT32_MAX; break;
      default: reinterpret_cast<float*>(frame.data[0])[index] = value;
    }
  }

  void Open(AVCodecContext* codec) {
    if (file_->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    avcodec_open2(codec, nullptr, nullptr);
    AVStream* stream = avformat_new_stream(file_, nullptr);
    stream->time_base = codec->time_base;
    avcodec_parameters_from_context(stream->codecpar, codec);
  }

  void Encode(AVCodecContext* codec, AVFrame* frame) {
    avcodec_send_frame(codec, frame);
    av_frame_free(&frame);
    AVPacket* packet = av_packet_alloc();
    for (; avcodec_receive_packet(codec, packet) == 0; packet = av_packet_alloc()) {
      packet->stream_index = file_->nb_streams - 1;
      packet->time_base = codec->time_base;
      if (packet->duration == 0) packet->duration = 1;
      packets_.push_back(packet);
    }
    av_packet_free(&packet);
  }

  EncodedMedia& Close(AVCodecContext* codec) {
    Encode(codec, nullptr);
    avcodec_free_context(&codec);
    return *this;
  }

  TemporaryFolder folder_;
  std::string path_;
  AVFormatContext* file_ = nullptr;
  std::vector<AVPacket*> packets_;
};

}  // namespace testing_support
