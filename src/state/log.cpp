/*
 * Sends one-line diagnostics to an installed sink or to standard error with a "koratsu: " prefix.
 * LogOnce remembers keys in a process-wide set.
 */
#include "state/log.h"

#include <cstdio>
#include <set>
#include <utility>

namespace koratsu {

namespace {
// Function-local statics exist from their first use, even inside other files' static initialisers.
std::function<void(const std::string&)>& Sink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}

std::set<std::string>& Reported() {
  static std::set<std::string> reported;
  return reported;
}
}  // namespace

void LogLine(const std::string& line) {
  if (Sink()) {
    Sink()(line);
    return;
  }
  std::fprintf(stderr, "koratsu: %s\n", line.c_str());
}

void LogOnce(const std::string& key, const std::string& line) {
  // insert reports true only for a key not yet present. The key, not the line's text, decides
  // whether something is a repeat.
  if (Reported().insert(key).second) LogLine(line);
}

void ForgetLoggedOnce() { Reported().clear(); }

void SetLogSink(std::function<void(const std::string&)> sink) { Sink() = std::move(sink); }

}  // namespace koratsu
