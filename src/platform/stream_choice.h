#pragma once
// Which stream the next sound effect plays on. Plain logic: the sound channel
// gathers the facts, this decides.

namespace koratsu::platform {

struct StreamFacts {
  bool outputListed = false;    // the computer lists an audio output
  bool haveStream = false;      // a stream was opened before
  bool streamFailed = false;    // it stopped with an error: its server or its output went away
  bool outputChanged = false;   // the default output is not the one it was opened on
  bool formatChanged = false;   // the sound's format is not the stream's
};

enum class StreamChoice {
  kNone,  // play nothing, and let go of any stream
  kSame,  // start the stream there is again
  kNew,   // open a stream anew, on the default output
};

StreamChoice ChooseStream(const StreamFacts& facts);

}  // namespace koratsu::platform
