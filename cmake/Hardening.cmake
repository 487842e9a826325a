# Debian's hardening at link time, for every program of the build: relocations read-only
# (relro) and all symbols bound at start (now), so that the whole table can stay read-only.
# Debian's compiler already makes position-independent executables, and Qt asks for -fPIC.
add_link_options(LINKER:-z,relro LINKER:-z,now)
