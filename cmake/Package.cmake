# `make package`: a Debian package of what `cmake --install` puts in place.
# The shared-library dependencies are found by dpkg-shlibdeps; lp (cups-client)
# is the default printer command and so only recommended.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvelt)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
# The maintainer named in the package: set it to a real address.
set(KORVELT_PACKAGE_CONTACT "KORVELT developers <korvelt@example.org>" CACHE STRING
    "Name and mail address of the Debian package's maintainer")
set(CPACK_PACKAGE_CONTACT "${KORVELT_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "operator console for S12 telephone exchanges")
set(CPACK_PACKAGE_DESCRIPTION
    "Man-machine commands over one serial line, the exchange's output as an emulated\nterminal screen and a scroll-back, session logs, batch files paced by the\nexchange, reference look-ups, user keys and editors in a text window interface.\nIncludes s12sim, a simulator of an exchange's operator port.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# What Debian expects beside the programs: the copyright file and, for a
# package without a separate source package, its changelog, compressed; the
# changelog's date is the build's (SOURCE_DATE_EPOCH when set).
string(TIMESTAMP KORVELT_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/package/changelog.in ${PROJECT_BINARY_DIR}/package/changelog @ONLY)
korvelt_gzip(package_changelog ${PROJECT_BINARY_DIR}/package/changelog ${PROJECT_BINARY_DIR}/package/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/package/copyright ${PROJECT_BINARY_DIR}/package/changelog.gz
        DESTINATION share/doc/korvelt)
include(CPack)
