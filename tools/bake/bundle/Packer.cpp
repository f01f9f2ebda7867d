/*
 * Packs rectangles by trying several page widths and keeping the cheapest result. For each width
 * PackInOrder offers the rectangles, longest first, to each page in turn, and opens a new page
 * when none has room. A Page answers from its list of free boxes, which Occupy updates after each
 * rectangle that is placed.
 */
#include "bake/bundle/Packer.h"

#include <algorithm>
#include <glm/common.hpp>
#include <numeric>
#include <optional>
#include <tuple>

namespace hayloft {
namespace {

constexpr int kWidthStep = 256;

struct Box {
    glm::ivec2 low, high;

    bool Holds(const Box& other) const { return glm::min(low, other.low) == low && glm::max(high, other.high) == high; }
    // Boxes that merely share an edge do not overlap, so rectangles can lie side by side.
    bool Overlaps(const Box& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
};

// A page being filled from the top. It keeps every largest free rectangle, overlapping as they may.
class Page {
public:
    explicit Page(glm::ivec2 size) : _free{{{0, 0}, size}} {}

    // Takes the topmost corner with room, and the leftmost of those. Without room the page stays
    // as it was.
    std::optional<glm::ivec2> Take(glm::ivec2 size) {
        std::optional<glm::ivec2> best;
        for (const Box& box : _free) {
            if (!box.Holds({box.low, box.low + size})) continue;
            if (!best || std::tie(box.low.y, box.low.x) < std::tie(best->y, best->x)) best = box.low;
        }
        if (best) Occupy({*best, *best + size});
        return best;
    }

private:
    // Splits each free box that is hit into what remains on its four sides, at full length. Taking
    // 30 by 20 from the corner of a box of 100 by 100 leaves (30, 0) to (100, 100) and (0, 20) to
    // (100, 100).
    void Occupy(const Box& used) {
        std::vector<Box> pieces;
        for (const Box& box : _free) {
            if (!box.Overlaps(used)) continue;
            if (used.low.x > box.low.x) pieces.push_back({box.low, {used.low.x, box.high.y}});
            if (used.low.y > box.low.y) pieces.push_back({box.low, {box.high.x, used.low.y}});
            if (used.high.x < box.high.x) pieces.push_back({{used.high.x, box.low.y}, box.high});
            if (used.high.y < box.high.y) pieces.push_back({{box.low.x, used.high.y}, box.high});
        }
        std::erase_if(_free, [&](const Box& box) { return box.Overlaps(used); });
        for (const Box& piece : pieces) {
            // Keeps any free box from lying inside another. Of two equal pieces the first stays,
            // as equal boxes hold each other.
            if (std::ranges::any_of(_free, [&](const Box& box) { return box.Holds(piece); })) continue;
            std::erase_if(_free, [&](const Box& box) { return piece.Holds(box); });
            _free.push_back(piece);
        }
    }

    std::vector<Box> _free;
};

Packing PackInOrder(const std::vector<glm::ivec2>& sizes, const std::vector<size_t>& order, glm::ivec2 pageSize) {
    Packing packing{.places = std::vector<Packing::Place>(sizes.size())};
    std::vector<Page> pages;
    for (const size_t index : order) {
        // This ends because a new page takes any rectangle within pageSize, so no width below the
        // widest rectangle may be tried.
        for (size_t page = 0;; ++page) {
            if (page == pages.size()) {
                pages.emplace_back(pageSize);
                packing.pages.emplace_back(0);
            }
            if (const std::optional<glm::ivec2> corner = pages[page].Take(sizes[index])) {
                packing.places[index] = {static_cast<int>(page), *corner};
                // A page is reported only as large as its rectangles reach, which is what Cost
                // measures.
                packing.pages[page] = glm::max(packing.pages[page], *corner + sizes[index]);
                break;
            }
        }
    }
    return packing;
}

// Pairs compare by their first member, so fewer pages win whatever their area.
std::pair<size_t, long> Cost(const Packing& packing) {
    long area = 0;
    for (const glm::ivec2 page : packing.pages) area += page.x * page.y;
    return {packing.pages.size(), area};
}

}  // namespace

Packing Pack(const std::vector<glm::ivec2>& sizes, int longestSide) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(),
                             [&](size_t index) { return std::max(sizes[index].x, sizes[index].y); });

    int widest = 0;
    for (const glm::ivec2 size : sizes) widest = std::max(widest, size.x);
    Packing best = PackInOrder(sizes, order, {longestSide, longestSide});
    // If the widest is 300, this tries 300, 556, 812 and so on. On a tie the earlier packing
    // stays.
    for (int width = widest; width < longestSide; width += kWidthStep) {
        Packing other = PackInOrder(sizes, order, {width, longestSide});
        if (Cost(other) < Cost(best)) best = std::move(other);
    }
    return best;
}

}  // namespace hayloft
