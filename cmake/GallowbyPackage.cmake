# Install layout extras and the Debian package (filled in below).
