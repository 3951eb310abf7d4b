#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace Platform {

// Pixels in memory: premultiplied RGBA, row by row from the top. Whoever changes them calls Touch, so that the copy on
// the graphics processor can follow.
struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>;

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

    // Both throw std::runtime_error, and may run on any thread.
    static Bitmap LoadPng(const std::filesystem::path& file);
    // The same, `rows` at a time: each band, the last one perhaps lower, goes to `take` with the row it starts at, so
    // that the picture never stands in memory whole.
    static void LoadPngInBands(const std::filesystem::path& file, int rows,
                               const std::function<void(const Bitmap& band, int top)>& take);
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    // Rows [top, bottom) at half the size in both directions. `top` is even.
    Bitmap Halved(int top, int bottom) const;

    // Records that rows [top, bottom) have changed.
    void Touch(int top, int bottom);

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    int touchedTop = 0; // the two are equal when nothing has changed
    int touchedBottom = 0;
};

} // namespace Platform
