// The string functions through SQLite: character counting on UTF-8, Oracle's NULL for every
// empty result, numbers turned into text the Oracle way. Cases marked "doc" are the examples of
// Oracle's SQL Language Reference for that function.
#include <gtest/gtest.h>

#include "support/OracleConnection.h"

namespace oracle::testing {
namespace {

TEST(StringFunctions, Concat) {
    OracleConnection connection;
    ExpectResults(connection, {
                                  {"SELECT ora_concat('a', 'b')", "[ab]"},
                                  {"SELECT ora_concat('a', NULL)", "[a]"},
                                  {"SELECT ora_concat(NULL, 'b')", "[b]"},
                                  {"SELECT ora_concat(NULL, NULL)", "NULL"},
                                  {"SELECT ora_concat('', '')", "NULL"},
                                  {"SELECT ora_concat(3, 'x')", "[3x]"},
                                  {"SELECT ora_concat('ROS-1-', 0.5)", "[ROS-1-.5]"},
                              });
}

TEST(StringFunctions, PadAndCut) {
    OracleConnection connection;
    ExpectResults(connection, {
                                  {"SELECT ora_lpad('abc', 5)", "[  abc]"},
                                  {"SELECT ora_rpad('abc', 5)", "[abc  ]"},
                                  {"SELECT ora_lpad('x', 5, 'ab')", "[ababx]"},
                                  // Both cut to the first n characters.
                                  {"SELECT ora_lpad('abcdef', 3, '0')", "[abc]"},
                                  {"SELECT ora_rpad('abcdef', 3)", "[abc]"},
                                  {"SELECT ora_lpad(5, 3, 0)", "[005]"},
                                  {"SELECT ora_lpad(231477, 6, 0)", "[231477]"},
                                  {"SELECT ora_lpad(0.5, 3, 0)", "[0.5]"},
                                  {"SELECT ora_lpad('12', 3.9, 0)", "[012]"},
                                  {"SELECT ora_rpad('ç', 3, '*')", "[ç**]"},
                                  {"SELECT ora_lpad('ação', 2)", "[aç]"},
                                  {"SELECT ora_lpad('x', 3, '')", "NULL"},
                                  {"SELECT ora_lpad('x', 3, NULL)", "NULL"},
                                  {"SELECT ora_lpad(NULL, 3, 0)", "NULL"},
                                  {"SELECT ora_lpad('x', NULL)", "NULL"},
                                  {"SELECT ora_lpad('x', 0)", "NULL"},
                                  {"SELECT ora_lpad('x', -2)", "NULL"},
                                  {"SELECT length(ora_rpad('x', 100000000))", "int 4000"},
                              });
}

TEST(StringFunctions, Substr) {
    OracleConnection connection;
    ExpectResults(connection, {
                                  {"SELECT ora_substr('ABCDEFG', 3, 4)", "[CDEF]"},   // doc
                                  {"SELECT ora_substr('ABCDEFG', -5, 4)", "[CDEF]"},  // doc
                                  {"SELECT ora_substr('abcdef', 0, 2)", "[ab]"},
                                  {"SELECT ora_substr('abcdef', 3)", "[cdef]"},
                                  {"SELECT ora_substr('abcdef', -2)", "[ef]"},
                                  {"SELECT ora_substr('abcdef', 5, 10)", "[ef]"},
                                  {"SELECT ora_substr('abc', 4)", "NULL"},
                                  {"SELECT ora_substr('abc', -4)", "NULL"},
                                  {"SELECT ora_substr('abc', 1, 0)", "NULL"},
                                  {"SELECT ora_substr('abc', 1, NULL)", "NULL"},
                                  {"SELECT ora_substr('çãé', 2, 1)", "[ã]"},
                                  {"SELECT ora_substr(231477, 1, 6)", "[231477]"},
                                  {"SELECT ora_substr(1234567890, 1, 6)", "[123456]"},
                              });
}

TEST(StringFunctions, InstrAndLength) {
    OracleConnection connection;
    ExpectResults(connection, {
                                  {"SELECT ora_instr('CORPORATE FLOOR', 'OR', 3, 2)", "int 14"},
                                  {"SELECT ora_instr('CORPORATE FLOOR', 'OR', -3, 2)", "int 2"},
                                  {"SELECT ora_instr('CORPORATE FLOOR', 'OR')", "int 2"},
                                  {"SELECT ora_instr('aaa', 'aa', 1, 2)", "int 2"},
                                  {"SELECT ora_instr('abc', 'z')", "int 0"},
                                  {"SELECT ora_instr('abc', 'a', 0)", "int 0"},
                                  {"SELECT ora_instr('çab', 'b')", "int 3"},
                                  {"SELECT ora_instr('abc', NULL)", "NULL"},
                                  {"SELECT ora_instr('abc', 'a', 1, 0)",
                                   "error: ORA-01428: argument '0' is out of range"},
                                  {"SELECT ora_length('çã')", "int 2"},
                                  {"SELECT ora_length(12.5)", "int 4"},
                                  {"SELECT ora_length('')", "NULL"},
                              });
}

TEST(StringFunctions, Trim) {
    OracleConnection connection;
    ExpectResults(connection, {
                                  {"SELECT ora_trim('  a b  ')", "[a b]"},
                                  {"SELECT ora_trim('   ')", "NULL"},
                                  {"SELECT ora_trim(NULL)", "NULL"},
                                  {"SELECT ora_ltrim('  a ')", "[a ]"},
                                  {"SELECT ora_rtrim('  a ')", "[  a]"},
                                  {"SELECT ora_ltrim('xyxXxyLAST WORD', 'xy')", "[XxyLAST WORD]"},
                                  {"SELECT ora_rtrim('BROWNINGyxXxy', 'xy')", "[BROWNINGyxX]"},
                                  {"SELECT ora_ltrim('çça', 'ç')", "[a]"},
                                  {"SELECT ora_rtrim('xx', 'x')", "NULL"},
                                  {"SELECT ora_ltrim('abc', NULL)", "NULL"},
                              });
}

TEST(StringFunctions, CaseReplaceTranslate) {
    OracleConnection connection;
    ExpectResults(connection,
                  {
                      {"SELECT ora_upper('ação é ñ ü ÿ œ š')", "[AÇÃO É Ñ Ü Ÿ Œ Š]"},
                      {"SELECT ora_lower('AÇÃO É Ñ Ü Ÿ Œ Š')", "[ação é ñ ü ÿ œ š]"},
                      {"SELECT ora_upper('ß × ÷ 1')", "[ß × ÷ 1]"},
                      {"SELECT ora_upper('')", "NULL"},
                      {"SELECT ora_replace('JACK and JUE', 'J', 'BL')", "[BLACK and BLUE]"},  // doc
                      {"SELECT ora_replace('a,b,c', ',', '')", "[abc]"},
                      {"SELECT ora_replace('a,b,c', ',')", "[abc]"},
                      {"SELECT ora_replace('aaa', 'a')", "NULL"},
                      {"SELECT ora_replace('abc', NULL, 'x')", "[abc]"},
                      {"SELECT ora_replace(NULL, 'a', 'x')", "NULL"},
                      {"SELECT ora_translate('SQL*Plus User''s Guide', ' */''', '___')",
                       "[SQL_Plus_Users_Guide]"},  // doc
                      {"SELECT ora_translate('53,5', '0123456789,', '0123456789')", "[535]"},
                      {"SELECT ora_translate('aabb', 'abab', 'xyzw')", "[xxyy]"},
                      {"SELECT ora_translate('abc', 'abc', '')", "NULL"},
                      {"SELECT ora_translate('ção', 'çã', 'ca')", "[cao]"},
                  });
}

}  // namespace
}  // namespace oracle::testing
