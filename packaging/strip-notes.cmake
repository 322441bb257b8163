# Run by CPack once the package's files are staged: takes the compiler's identification comments
# and notes out of every ELF file, which a stripped binary has no use for; Debian's own packages
# are stripped the same way.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(
            COMMAND "${CPACK_QUINTELL_STRIP}" --remove-section=.comment --remove-section=.note
                    "${file}"
            RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "could not strip ${file}")
        endif()
    endif()
endforeach()
