// Oracle's blank-padded comparison of two CHAR values as a SQLite collation: the shorter value
// is compared as if padded with blanks to the length of the longer, so 'ab' equals 'ab   ' and
// 'a' sorts after 'a' followed by a tab. The translator puts it on comparisons of two CHARs.
#pragma once

struct sqlite3;

namespace oracle {

inline constexpr const char* kBlankPaddedCollation = "ora_pad";

// Byte order (UTF-8 text, as SQLite's own BINARY) with the blank padding; <0, 0 or >0.
int CompareBlankPadded(int leftSize, const void* left, int rightSize, const void* right);

// Installs the collation on the connection; throws std::runtime_error when SQLite refuses.
void RegisterBlankPaddedCollation(sqlite3* db);

}  // namespace oracle
