# Every target of the tree gets the same strict warnings. They are the project's own check: its
# test command and CI turn them into errors (QUINTELL_WERROR), while a user's or a packager's plain
# build only shows them, as a newer or older compiler may well warn of something new.
option(QUINTELL_WERROR "Treat the strict warnings as errors (the project's test command does)" OFF)

function(quintell_strict_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wconversion)
    if(QUINTELL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# Since Qt 6.8 the QTRY_* macros of Qt Test narrow their std::chrono timeout to int where they
# expand, so -Wconversion reports Qt's code in the test's own file at every use. The tests that
# use them keep every other strict warning; they leave out -Wconversion only where a QTRY_VERIFY
# under it does not compile cleanly.
function(quintell_qtest_warnings target)
    quintell_strict_warnings(${target})
    if(NOT DEFINED CACHE{QUINTELL_QTRY_CONVERSION_CLEAN})
        include(CheckCXXSourceCompiles)
        set(CMAKE_REQUIRED_LIBRARIES Qt6::Test)
        set(CMAKE_REQUIRED_FLAGS "-Wconversion -Werror -fPIC")
        set(CMAKE_REQUIRED_QUIET ON)
        check_cxx_source_compiles("#include <QtTest>
            int main() { bool done = true; [&] { QTRY_VERIFY(done); }(); }"
            QUINTELL_QTRY_CONVERSION_CLEAN)
    endif()
    if(NOT QUINTELL_QTRY_CONVERSION_CLEAN)
        target_compile_options(${target} PRIVATE -Wno-conversion)
    endif()
endfunction()
