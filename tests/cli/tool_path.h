#pragma once
// The tarnwick-size the tests drive: the build's own, or the one built with ThreadSanitizer that
// TARNWICK_SIZE_TSAN names (./test.sh --sanitize drives it with these test programs, which start
// it through QProcess or posix_spawn, something a program under ThreadSanitizer cannot do itself).

#include <QString>
#include <QtGlobal>

inline QString ToolPath() {
  const QString tsan = qEnvironmentVariable("TARNWICK_SIZE_TSAN");
  return tsan.isEmpty() ? QStringLiteral(TARNWICK_SIZE) : tsan;
}

// ThreadSanitizer maps its shadow memory at start and keeps its own heap: the tool then starts
// under no address-space limit, and its peak memory is measured in the plain build.
inline bool ToolUnderThreadSanitizer() {
  return !qEnvironmentVariableIsEmpty("TARNWICK_SIZE_TSAN");
}
