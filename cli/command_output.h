#pragma once
// What the command writes to standard output: gathered in a buffer and written out in blocks.
// Every write and the final flush are checked, so that a full disk, a closed standard output or
// a reader gone away end the command with a failure instead of a report of success.

#include <iosfwd>
#include <string>

class CommandOutput {
 public:
  explicit CommandOutput(std::ostream& out);

  // Text to write goes here.
  [[nodiscard]] std::string& Buffer() { return buffer_; }
  // Writes out the buffer and flushes the stream; false once a write has failed (the buffer is
  // then dropped, and nothing more is written).
  bool Flush();
  // Flush() once the buffer holds a block.
  bool FlushIfFull() { return buffer_.size() < BlockSize || Flush(); }
  [[nodiscard]] bool Failed() const { return failed_; }
  // For standard error: "cannot write the output: No space left on device".
  [[nodiscard]] std::string FailureText() const;

  static constexpr std::size_t BlockSize = 64 * 1024;

 private:
  std::ostream& out_;
  std::string buffer_;
  bool failed_ = false;
  int error_ = 0;  // errno of the failed write, 0 when the stream did not leave one
};
