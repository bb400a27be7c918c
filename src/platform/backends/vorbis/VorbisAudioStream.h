// VorbisAudioStream: Ogg Vorbis files decoded a piece at a time with libvorbisfile.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioStream.h"

namespace engine::vorbis {

// Opens an Ogg Vorbis file (mono or stereo); null, with `error` set, when it is not one.
std::unique_ptr<AudioStream> openStream(const std::string& path, std::string& error);

}  // namespace engine::vorbis
