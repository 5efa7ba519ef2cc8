// engine/core/Failure.h: the text of an error raised by game code, for the log line that
// replaces it. A routine, a message receiver or a delayed call that raises any exception fails
// on its own; the frame goes on.
#pragma once

#include <exception>
#include <string>

namespace engine {

/// What the error says: a ValueError's message, a library exception's what(), or "unknown
/// error" for anything else thrown.
std::string DescribeError(const std::exception_ptr& error);

/// The same for the exception being handled; call it inside a catch block.
std::string DescribeCurrentError();

}  // namespace engine
