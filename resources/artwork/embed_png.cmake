# Writes a C++ source that holds a PNG file as a byte array.
# -D INPUT=<png> -D OUTPUT=<cpp> -D SYMBOL=<name>
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT} "// Generated from ${INPUT}; do not edit.\n"
  "extern const unsigned char ${SYMBOL}[];\nextern const unsigned long ${SYMBOL}_size;\n"
  "const unsigned char ${SYMBOL}[] = {${bytes}};\n"
  "const unsigned long ${SYMBOL}_size = sizeof(${SYMBOL});\n")
