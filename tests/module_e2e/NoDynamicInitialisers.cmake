# The module's start-up runs inside the library's load, and the linker decides where it falls
# among the files' own initialisers. So no object of the library may need one: every
# namespace-scope object is constant-initialised (constexpr data, plain pointers, or a
# function-local static made on first use). The compiler emits a _GLOBAL__sub_I_ function for
# each file that breaks this; the address sanitizer's own (priority 99) are not ours.
execute_process(COMMAND ${NM} ${MODULE} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${MODULE}")
endif()
string(REGEX MATCHALL "_GLOBAL__sub_I_[^\n]*" initialisers "${symbols}")
list(FILTER initialisers EXCLUDE REGEX "^_GLOBAL__sub_I_00099_")
if(initialisers)
    string(REPLACE ";" "\n  " listed "${initialisers}")
    message(FATAL_ERROR "Files of the module with load-time initialisers:\n  ${listed}")
endif()
