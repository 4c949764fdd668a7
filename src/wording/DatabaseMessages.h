// What the product's users read of a failure: database failures in Portuguese (SQLite's own
// texts worded, each engine's own findings by their kind, other drivers' texts as they gave
// them), any other error's text as it is. Every place that shows or prints an error goes
// through here; the engines below only raise.
#pragma once

#include <exception>
#include <string>

namespace wording {

std::string UserMessage(const std::exception& error);

}  // namespace wording
