#include "platform/stream_choice.h"

namespace koratsu::platform {

StreamChoice ChooseStream(const StreamFacts& facts) {
  if (!facts.outputListed) return StreamChoice::kNone;
  // A failed stream may be bound to an output, or a server, that has gone;
  // one opened anew takes the default output there is now.
  if (!facts.haveStream || facts.streamFailed || facts.outputChanged || facts.formatChanged) return StreamChoice::kNew;
  return StreamChoice::kSame;
}

}  // namespace koratsu::platform
