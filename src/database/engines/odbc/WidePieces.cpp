// Joining the pieces: the indicator of each call says how many bytes were left before it (or
// SQL_NO_TOTAL); a piece that did not fit fills the buffer but for the terminator.
#include "database/engines/odbc/WidePieces.h"

#include <sqlext.h>

#include <vector>

#include "database/engines/odbc/Utf16.h"

namespace db {
namespace {

template <typename Unit, typename Text, typename Piece>
std::optional<Text> JoinPieces(const Piece& piece, std::size_t pieceUnits) {
    std::vector<Unit> buffer(pieceUnits < 2 ? 2 : pieceUnits);
    const auto bytes = static_cast<SQLLEN>(buffer.size() * sizeof(Unit));
    const SQLLEN room = bytes - static_cast<SQLLEN>(sizeof(Unit));
    Text text;
    for (;;) {
        SQLLEN indicator = 0;
        if (piece(buffer.data(), bytes, &indicator) == SQL_NO_DATA) {
            break;
        }
        if (indicator == SQL_NULL_DATA) {
            return std::nullopt;
        }
        const bool more = indicator == SQL_NO_TOTAL || indicator > room;
        const SQLLEN taken = more ? room : indicator;
        for (SQLLEN k = 0; k < taken / static_cast<SQLLEN>(sizeof(Unit)); ++k) {
            text.push_back(
                static_cast<typename Text::value_type>(buffer[static_cast<std::size_t>(k)]));
        }
        if (!more) {
            break;
        }
    }
    return text;
}

}  // namespace

std::optional<std::string> ReadWideText(const WidePiece& piece, std::size_t pieceUnits) {
    static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC's SQLWCHAR is UTF-16");
    const auto text = JoinPieces<SQLWCHAR, std::u16string>(piece, pieceUnits);
    if (!text) {
        return std::nullopt;
    }
    return Utf8FromUtf16(*text);
}

std::optional<std::string> ReadNarrowText(const NarrowPiece& piece, std::size_t pieceUnits) {
    return JoinPieces<SQLCHAR, std::string>(piece, pieceUnits);
}

}  // namespace db
