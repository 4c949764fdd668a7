// The operating system's reasons for refusing a file, worded in Portuguese for the product's
// users; a reason without a wording of its own keeps the system's text and number.
#pragma once

#include <string>

namespace files {

std::string SystemErrorText(int error);

}  // namespace files
