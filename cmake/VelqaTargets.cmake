# Helpers that give every target of ours the same warnings and layout conventions.

# Our own code builds with warnings as errors; third-party headers come in as system includes.
function(velqa_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion -Werror)
    if(VELQA_SANITIZE)
        # GCC 12 reports false -Wrestrict overlaps inside std::string when sanitizers instrument it.
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
endfunction()

# velqa_library(NAME DIR [DEPS...]): one static library made of every source file of one src/ folder
# (subfolders included), so that the folder is the unit of the architecture.
function(velqa_library name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    velqa_warnings(${name})
endfunction()

# velqa_test(NAME DIR [DEPS...]): one GoogleTest executable of every test source in one tests/ folder.
function(velqa_test name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${dir})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE VELQA_TEST_DATA_DIR="${dir}")
    velqa_warnings(${name})
    include(GoogleTest)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
