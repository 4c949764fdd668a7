// A column's text read with SQLGetData in pieces of a fixed buffer, as the driver hands a value
// longer than the buffer: as SQL_C_WCHAR each piece is cut at the buffer's end, which may fall
// between the two halves of a surrogate pair, so the pieces are joined as UTF-16 and converted
// only whole; as SQL_C_CHAR from a driver that speaks UTF-8, the bytes are joined as they come.
#pragma once

#include <sql.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace db {

// One SQLGetData call: fills `buffer` (`bytes` long, room for the terminator included) and the
// indicator. It returns SQL_SUCCESS, SQL_SUCCESS_WITH_INFO or SQL_NO_DATA, throwing itself on a
// failure.
using WidePiece = std::function<SQLRETURN(SQLWCHAR* buffer, SQLLEN bytes, SQLLEN* indicator)>;
using NarrowPiece = std::function<SQLRETURN(SQLCHAR* buffer, SQLLEN bytes, SQLLEN* indicator)>;

inline constexpr std::size_t kWidePieceUnits = 2048;

// The whole value in UTF-8; nothing for NULL. `pieceUnits` counts characters of the buffer
// (SQLWCHARs or bytes), terminator included.
std::optional<std::string> ReadWideText(const WidePiece& piece,
                                        std::size_t pieceUnits = kWidePieceUnits);
std::optional<std::string> ReadNarrowText(const NarrowPiece& piece,
                                          std::size_t pieceUnits = kWidePieceUnits);

}  // namespace db
