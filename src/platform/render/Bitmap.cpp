/*
 * Moves pictures between PNG files and premultiplied RGBA memory. Reading goes one of two ways:
 * libpng's simplified interface fills a whole bitmap, or its row interface refills a single band
 * that goes to a callback each time it is full. Both premultiply before the caller sees a pixel,
 * and both turn a libpng failure into a runtime_error that names the file. The rest works on
 * pixels in memory.
 */
#include "platform/render/Bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>

#include <sys/stat.h>

namespace Platform {
namespace {

// Opaque pixels end the inner loop at once, since an alpha of 255 changes nothing. A channel of
// 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
void Premultiply(std::span<Bitmap::Pixel> pixels) {
    for (Bitmap::Pixel& pixel : pixels)
        for (int channel = 0; channel < 3 && pixel[3] != 255; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
}

[[noreturn]] void CannotRead(const std::filesystem::path& file, std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", file.string(), reason));
}

// libpng leaves by a long jump, so what it jumps over holds no destructor: the message goes where the error pointer
// says.
[[noreturn]] void JumpBack(png_structp png, png_const_charp message) {
    *static_cast<png_const_charp*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

using Take = std::function<void(const Bitmap& band, int top)>;

// Reads an open PNG into `band`, `rows` at a time, and gives each band to `take`. False when libpng failed.
bool ReadBands(png_structp png, png_infop info, int rows, Bitmap& band, const Take& take) {
    // A libpng error in a call below lands here again with a nonzero value. The band belongs to
    // the caller, so its memory outlives the jump.
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    png_read_info(png, info);
    // Palette, grey and 16-bit files all become four bytes a pixel, the layout that png_read_row
    // must find in the band's rows.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // An interlaced picture takes several passes over all its rows, which a band cannot hold.
    // png_error does not return: it jumps to the setjmp above.
    if (png_set_interlace_handling(png) != 1)
        png_error(png, "interlaced");
    png_read_update_info(png, info);
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    band.width = width;
    // Sized once and used again for each band. With 300 rows and bands of 128, they start at 0,
    // 128 and 256, and the last has 44 rows.
    band.pixels.resize(static_cast<size_t>(width) * std::min(rows, height));
    for (int top = 0; top < height; top += rows) {
        band.height = std::min(rows, height - top);
        for (int row = 0; row < band.height; ++row)
            png_read_row(png, band.At(0, row).data(), nullptr);
        // Below a lower last band the buffer still holds rows of the band before, so only the rows
        // just read are converted.
        Premultiply(std::span(band.pixels).first(static_cast<size_t>(width) * band.height));
        take(band, top);
    }
    png_read_end(png, nullptr);
    return true;
}

} // namespace

// Straight into the bitmap, row by row: a page never stands in memory twice while it is read.
Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Bitmap bitmap;
    if (png_image_begin_read_from_file(&image, file.c_str()) != 0) {
        image.format = PNG_FORMAT_RGBA;
        bitmap = Bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) != 0) {
            Premultiply(bitmap.pixels);
            return bitmap;
        }
    }
    // Reached when either libpng step fails; success has returned above.
    const std::string reason = image.message;
    png_image_free(&image);
    CannotRead(file, reason);
}

void Bitmap::LoadPngInBands(const std::filesystem::path& file, int rows, const Take& take) {
    const std::unique_ptr<FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream)
        CannotRead(file, std::strerror(errno));
    // Stands as the reason when libpng cannot create its structures and JumpBack has set no other.
    png_const_charp message = "out of memory";
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &message, JumpBack, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const auto release = [&] { png_destroy_read_struct(&png, &info, nullptr); };
    Bitmap band;
    bool isRead = false;
    try {
        if (info) {
            png_init_io(png, stream.get());
            isRead = ReadBands(png, info, rows, band, take);
        }
    } catch (...) {
        // The callback or the band's allocation may throw, and libpng's structures have no
        // destructor to free them.
        release();
        throw;
    }
    const std::string reason = message;
    release();
    if (!isRead)
        CannotRead(file, reason);
}

// A picture that cannot be written whole, as on a full disk, is a failure, and leaves no file that looks like one.
void Bitmap::SavePng(const std::filesystem::path& file) const {
    const auto fail = [&](const std::string& reason) {
        return std::runtime_error(fmt::format("Cannot write the picture {}: {}", file.string(), reason));
    };
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        throw fail(std::strerror(errno));
    struct stat status {};
    // Only a regular file is removed after a failure; a device or pipe given as the path must
    // stay.
    const bool isRegular = fstat(fileno(out), &status) == 0 && S_ISREG(status.st_mode);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // The first step that fails names the cause: the system's, or else the encoder's own message.
    std::optional<std::string> reason;
    const auto note = [&reason](bool failed, const char* ownMessage) {
        if (failed && !reason)
            reason = errno ? std::strerror(errno) : ownMessage;
        // Cleared after each step, so that a later failure is not blamed on a code left by an
        // earlier one.
        errno = 0;
    };
    errno = 0;
    note(png_image_write_to_stdio(&image, out, 0, pixels.data(), 0, nullptr) == 0, image.message);
    note(std::fflush(out) != 0 || std::ferror(out), "the stream failed");
    // Closed even after a failed write, and checked, because buffered data may fail only now.
    note(std::fclose(out) != 0, "the file could not be closed");
    png_image_free(&image);
    if (!reason)
        return;
    // An error in the removal is dropped, so the caller hears why the writing failed.
    if (std::error_code ignored; isRegular)
        std::filesystem::remove(file, ignored);
    throw fail(*reason);
}

// Averages each 2 x 2 block, and the added 2 rounds to nearest: 1, 1, 1 and 0 give 5 / 4 = 1.
// Premultiplied colours can be averaged as they are, since clear pixels add no colour. An odd last
// column or row is left out.
Bitmap Bitmap::Halved(int top, int bottom) const {
    Bitmap half(width / 2, (bottom - top) / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = At(0, top + y * 2).data();
        const std::uint8_t* lower = At(0, top + y * 2 + 1).data();
        std::uint8_t* to = half.At(0, y).data();
        for (int x = 0; x < half.width; ++x, upper += 8, lower += 8, to += 4)
            for (int c = 0; c < 4; ++c)
                to[c] = static_cast<std::uint8_t>((upper[c] + upper[c + 4] + lower[c] + lower[c + 4] + 2) / 4);
    }
    return half;
}

// Keeps one range that spans all changes: rows 10 to 20 and then 40 to 50 give 10 to 50. An empty
// range is replaced rather than widened, or its old position would be drawn in.
void Bitmap::Touch(int top, int bottom) {
    const bool clean = touchedTop == touchedBottom;
    touchedTop = clean ? top : std::min(touchedTop, top);
    touchedBottom = clean ? bottom : std::max(touchedBottom, bottom);
}

} // namespace Platform
