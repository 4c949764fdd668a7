// The silent stop: ends the current user action without a message. The event guard swallows it;
// nothing further in the handler chain runs.
#pragma once

#include <exception>

class EAbort : public std::exception {
  public:
    const char* what() const noexcept override { return "Operation aborted"; }
};
