# Writes a C++ source that holds a binary file as a constant byte array:
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=name -DNAMESPACE=ns -P EmbedBinary.cmake
# The array is constant-initialised: nothing runs when the library loads.
file(READ "${INPUT}" content HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}.\nnamespace ${NAMESPACE} {\nextern const unsigned char ${SYMBOL}[];\nalignas(8) const unsigned char ${SYMBOL}[] = {\n${bytes}\n};\n}\n")
