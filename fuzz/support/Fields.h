// The layout of structured fuzz inputs: a sequence of fields read from the front, each a byte
// or a length-prefixed run of bytes (two little-endian length bytes, then that many, fewer at
// the end of the input). A field past the end reads as 0 or empty, so every input is valid and
// a mutation of one field leaves the others where they were. FieldWriter makes seeds in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzing {

class Fields {
public:
    Fields(const uint8_t* data, size_t size) : data(data), size(size) {}

    bool Empty() const { return at >= size; }

    uint8_t Byte() { return at < size ? data[at++] : 0; }

    std::string Bytes() {
        size_t length = Byte();
        length |= size_t(Byte()) << 8;
        if (length > size - at) length = size - at;
        std::string out(reinterpret_cast<const char*>(data + at), length);
        at += length;
        return out;
    }

    // Everything not read yet.
    std::string Rest() {
        std::string out(reinterpret_cast<const char*>(data + at), size - at);
        at = size;
        return out;
    }

private:
    const uint8_t* data;
    size_t size;
    size_t at = 0;
};

class FieldWriter {
public:
    FieldWriter& Byte(uint8_t value) {
        out += char(value);
        return *this;
    }
    FieldWriter& Bytes(const std::string& bytes) {
        Byte(uint8_t(bytes.size() & 0xff)).Byte(uint8_t(bytes.size() >> 8));
        out += bytes;
        return *this;
    }
    FieldWriter& Rest(const std::string& bytes) {
        out += bytes;
        return *this;
    }
    const std::string& Text() const { return out; }

private:
    std::string out;
};

} // namespace fuzzing
