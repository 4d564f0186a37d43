# Compares the reference database with the fingerprint written when it was built.
file(SHA256 "${DATABASE}" now)
file(READ "${DATABASE}.sha256" built)
string(STRIP "${built}" built)
if(NOT now STREQUAL built)
  message(FATAL_ERROR "${DATABASE} has changed since it was built")
endif()
message(STATUS "${DATABASE} is unchanged")
