/*
 * Collects output in memory and hands it to a stream in blocks; the first failed write is
 * remembered with its errno and ends all later writing.
 */
#include "cli/command_output.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <ostream>

// Reserves 80 KiB for a block of 64 KiB, since the text that fills a block usually runs past its
// end before the buffer is flushed.
CommandOutput::CommandOutput(std::ostream& out) : out_(out) {
  buffer_.reserve(BlockSize + BlockSize / 4);
}

bool CommandOutput::Flush() {
  if (failed_) {
    buffer_.clear();
    return false;
  }
  // Cleared first, so that a value left by some earlier call is not reported as the reason for
  // this failure.
  errno = 0;
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  // The stream may hold the bytes back itself, so an error can show only at this flush; the state
  // is therefore tested after it.
  out_.flush();
  buffer_.clear();
  if (!out_) {
    failed_ = true;
    error_ = errno;
  }
  return !failed_;
}

std::string CommandOutput::FailureText() const {
  std::string text = QCoreApplication::translate("CommandOutput", "cannot write the output").toStdString();
  if (error_ != 0) text += std::string(": ") + std::strerror(error_);
  return text;
}
