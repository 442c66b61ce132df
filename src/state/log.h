#pragma once
// One-line diagnostics: refused appends, indices outside a table, and other
// things the program survives but a developer wants to hear about.

#include <functional>
#include <string>

namespace koratsu {

// Writes one line to standard error (or to the installed sink).
void LogLine(const std::string& line);

// Writes `line` the first time `key` is reported in this run of the program
// and drops every later report of it: a missing file or window says so once.
void LogOnce(const std::string& key, const std::string& line);

// Forgets what LogOnce has reported, as a new run of the program would. Each
// test starts so.
void ForgetLoggedOnce();

// Replaces where log lines go; an empty function restores standard error.
// Tests use it to see that a refused write was reported.
void SetLogSink(std::function<void(const std::string&)> sink);

}  // namespace koratsu
