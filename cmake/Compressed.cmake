# Files installed compressed, as Debian has them. korvelt_gzip(TARGET SOURCE
# OUTPUT) makes OUTPUT from SOURCE (a file of this directory's build, or of
# the source tree) in the target TARGET of the default build.
function(korvelt_gzip target source output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()

# Manual pages go to share/man/man1. korvelt_man_page(NAME SOURCE) installs
# the page SOURCE as NAME.1.gz; korvelt_man_link(NAME PAGE) installs NAME.1.gz
# as a link to PAGE.1.gz, for a program that PAGE describes.
set(KORVELT_MAN_DIR ${PROJECT_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${KORVELT_MAN_DIR})

function(korvelt_man_page name source)
  korvelt_gzip(${name}_man_page ${source} ${KORVELT_MAN_DIR}/${name}.1.gz)
  install(FILES ${KORVELT_MAN_DIR}/${name}.1.gz DESTINATION share/man/man1)
endfunction()

function(korvelt_man_link name page)
  file(CREATE_LINK ${page}.1.gz ${KORVELT_MAN_DIR}/${name}.1.gz SYMBOLIC)
  install(FILES ${KORVELT_MAN_DIR}/${name}.1.gz DESTINATION share/man/man1)
endfunction()
