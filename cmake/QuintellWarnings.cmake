# Every target of the tree gets the same strict warnings; a warning is a build failure.
function(quintell_strict_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wconversion -Werror)
endfunction()
