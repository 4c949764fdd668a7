// How a package routine of the ERP (VELQA.PKG_VELQA.GET_EMPRESA) is named on a SQLite connection:
// the qualified name in small letters with "__" between its parts (velqa__pkg_velqa__get_empresa).
// The emitter writes calls with this name; whoever implements a routine registers it under it.
#pragma once

#include <string>
#include <string_view>

namespace oracle {

std::string RoutineName(std::string_view qualifiedName);

}  // namespace oracle
