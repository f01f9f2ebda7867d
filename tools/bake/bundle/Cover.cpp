/*
 * Covers what shows of a large picture with boxes made of whole tiles. In each row, neighbouring
 * tiles that show something form a run, and AddRun joins it to an equally wide box that ends right
 * above. Small pictures, and those that would be covered almost whole, get no boxes.
 */
#include "bake/bundle/Cover.h"

#include <algorithm>

namespace hayloft {
namespace {

using Box = std::array<int, 4>;

constexpr size_t kSmallestWorthCovering = 500 * 500;
constexpr double kLargestShareWorthCovering = 0.85;
constexpr int kTileWidth = 64;
constexpr int kTileHeight = 32;
// How far the smaller mipmaps spread a shape.
constexpr int kSpread = 4;

// The tile at (64, 32) looks at x from 60 to 131 and y from 28 to 67, within the picture.
bool Shows(const Image& image, int left, int top) {
    for (int y = std::max(top - kSpread, 0); y < std::min(top + kTileHeight + kSpread, image.size.y); ++y) {
        for (int x = std::max(left - kSpread, 0); x < std::min(left + kTileWidth + kSpread, image.size.x); ++x) {
            if (image.At(x, y)) return true;
        }
    }
    return false;
}

// Lengthens the box right above it, if that is just as wide.
void AddRun(const Box& run, std::vector<Box>& boxes) {
    const auto above = std::ranges::find_if(
        boxes, [&](const Box& box) { return box[0] == run[0] && box[2] == run[2] && box[1] + box[3] == run[1]; });
    if (above == boxes.end()) return boxes.push_back(run);
    (*above)[3] += run[3];
}

}  // namespace

std::vector<Box> Cover(const Image& image) {
    if (image.pixels.size() < kSmallestWorthCovering) return {};
    std::vector<Box> boxes;
    double covered = 0;
    for (int top = 0; top < image.size.y; top += kTileHeight) {
        for (int left = 0; left < image.size.x; left += kTileWidth) {
            const int start = left;
            while (left < image.size.x && Shows(image, left, top)) left += kTileWidth;
            // The loop above stopped at a clear tile or past the edge, so the outer step passes
            // over nothing that shows.
            if (left == start) continue;
            // In a picture 700 wide, a run from 640 stops at 704 and is cut to a width of 60.
            const Box run{start, top, std::min(left, image.size.x) - start, std::min(kTileHeight, image.size.y - top)};
            AddRun(run, boxes);
            covered += run[2] * run[3];
        }
    }
    if (covered > kLargestShareWorthCovering * static_cast<double>(image.pixels.size())) return {};
    return boxes;
}

}  // namespace hayloft
