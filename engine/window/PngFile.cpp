/*
 * Decodes PNG data into 8-bit RGBA pictures and writes such pictures to disk, both through libpng.
 * Read loads a whole file and hands its bytes to Decode, where libpng pulls them in through
 * ReadFromMemory. When libpng meets an error it calls WarnOnError, which logs the message and
 * jumps back to the setjmp in Decode or Write; the libpng structs are destroyed there and the call
 * returns false.
 */
#include "engine/window/PngFile.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/platform/Log.h"

namespace Engine {

namespace {

// Borrows the caller's bytes without copying them, so they must outlive the decode. The offset is
// the next unread byte and never passes the size.
struct ReadCursor {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t offset;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
    // png_error does not return, so the copy below runs only when all the bytes asked for are
    // there.
    if (cursor->offset + length > cursor->size) png_error(png, "the file ends early");
    std::memcpy(out, cursor->data + cursor->offset, length);
    cursor->offset += length;
}

// libpng requires that an error handler does not return to it, hence the jump to the caller's
// setjmp point.
void WarnOnError(png_structp png, png_const_charp message) {
    Log::Warning(std::string("PNG: ") + message);
    png_longjmp(png, 1);
}

// Takes the place of libpng's default handler, which prints warnings on standard error.
void IgnoreWarning(png_structp, png_const_charp) {}

}  // namespace

bool PngFile::Decode(std::string_view bytes, RgbaImage& out, std::string_view nameForLog) {
    out = RgbaImage{};
    // The length is tested first because the signature check reads eight bytes.
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) {
        Log::Warning("picture '" + std::string(nameForLog) + "' is not a PNG file");
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, WarnOnError, IgnoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    ReadCursor cursor{reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), 0};
    // Rows live outside the jump's reach: a failed decode frees them through the vector.
    std::vector<png_bytep> rows;
    RgbaImage image;
    // setjmp gives 0 on the first pass and a nonzero value when WarnOnError jumps back, so this
    // block is the failure exit for the libpng calls below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        Log::Warning("picture '" + std::string(nameForLog) + "' could not be decoded");
        return false;
    }
    png_set_read_fn(png, &cursor, ReadFromMemory);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // Pictures beyond this are not ours: refuse them before allocating.
    if (width == 0 || height == 0 || width > 8192 || height > 8192) png_error(png, "unsupported size");
    // Together these conversions bring every colour type to four bytes a pixel: palettes and low
    // depths are expanded, 16-bit samples cut to 8, grey spread to RGB, and a missing alpha filled
    // with 255. The buffer size below depends on it.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    rows.resize(height);
    // libpng writes through one pointer per row into the single pixel buffer; at a width of 100,
    // row 2 starts at byte 800.
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = image.pixels.data() + static_cast<std::size_t>(y) * width * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    // The result is handed over only after a full decode, so a failure leaves the output empty and
    // not half filled.
    out = std::move(image);
    return true;
}

bool PngFile::Read(const std::string& path, RgbaImage& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("cannot open the picture " + path);
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, out, path);
}

bool PngFile::Write(const std::string& path, const RgbaImage& image) {
    // Checking the buffer size here keeps the row pointers taken below inside the pixels.
    if (image.empty() || image.pixels.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
        Log::Warning("no picture to write to " + path);
        return false;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) {
        Log::Warning("cannot write the picture " + path);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, WarnOnError, IgnoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<png_const_bytep> rows(image.height);
    // A missing info struct and any later libpng error share this cleanup.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        Log::Warning("writing the picture " + path + " failed");
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) rows[y] = image.At(0, y);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The result of fclose is dropped by the unique_ptr, so flushing here lets a late write error
    // show as false.
    return std::fflush(file.get()) == 0;
}

}  // namespace Engine
