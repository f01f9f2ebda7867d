/*
 * Collects puppets in slots, arranges them on a page and writes it as a PNG. Add and AddStrip
 * measure their cells with a coarse cut. Save then runs LayOut, CutPuppets and Paint in that
 * order, because LayOut sets the scales that the other two read, and CutPuppets replaces the
 * coarse pictures with fine ones. Slots hold plain pointers, so the puppets must stay where they
 * are until Save has returned.
 */
#include "sheet/Sheet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/util/BakeError.h"

namespace hayloft {
namespace {

constexpr float kPageWidth = 1600;
// The area in pixels that the cells outside strips share before zoom.
constexpr float kPageArea = kPageWidth * 1300;
constexpr float kMargin = 6;
constexpr float kLabelHeight = 20;
constexpr float kNarrowestCell = 110;
constexpr float kTallestStrip = 320;
// Pixels a drawing unit: one pixel covers 4 units, which is coarse but quick to scan.
constexpr float kMeasuringScale = 0.25f;
// Pictures are cut finer than they are shown, so that they stay crisp when turned.
constexpr float kOversampling = 2;

void Write(cairo_t* context, glm::vec2 at, double size, const std::string& text) {
    cairo_set_font_size(context, size);
    cairo_move_to(context, at.x, at.y);
    cairo_show_text(context, text.c_str());
    // Showing text leaves a current point behind, and the next cairo_arc would draw a line from
    // it.
    cairo_new_path(context);
}

}  // namespace

void Sheet::Add(const Cell& cell) {
    _slots.push_back({.cell = cell, .extent = Measure({cell})});
}

void Sheet::AddStrip(const std::vector<Cell>& cells) {
    const Extent extent = Measure(cells);
    // The cells share one extent, which gives them the same scale and origin. Comparing addresses
    // finds the first, so the loop must go by reference.
    for (const Cell& cell : cells) _slots.push_back({cell, extent, static_cast<int>(cells.size()), &cell == &cells[0]});
}

Extent Sheet::Measure(const std::vector<Cell>& cells) {
    // The list must not be empty, and its cells must share one puppet and skin, since the first
    // alone is cut.
    const Cell& first = cells[0];
    // When the last slot has the same puppet and skin, its coarse pictures are still in place and
    // need no new cut.
    if (_slots.empty() || _slots.back().cell.puppet != first.puppet || _slots.back().cell.skin != first.skin) {
        first.puppet->Cut(first.skin, kMeasuringScale);
    }
    Extent extent;
    extent.Add({0, 0});
    // Together with the origin this keeps the size above zero even when no pixel shows, so LayOut
    // can divide by it.
    extent.Add(DrawingToWorld({1, -1}));
    for (const Cell& cell : cells) cell.puppet->Measure(cell.skin, cell.stance, extent);
    return extent;
}

glm::vec2 Sheet::LayOut(float zoom) {
    // Starts at one pixel a drawing unit, which is the most that cells outside strips get before
    // zoom.
    float commonScale = kDrawingUnitsPerWorldUnit;
    float area = 0;
    for (const Slot& slot : _slots) {
        if (slot.stripLength) continue;
        area += slot.extent.Size().x * slot.extent.Size().y;
        // The area only grows, so the last slot sets the tightest limit: 52 square world units in
        // total allow sqrt(2080000 / 52) = 200 pixels a unit.
        commonScale = std::min({commonScale, kPageWidth / slot.extent.Size().x, std::sqrt(kPageArea / area)});
    }

    glm::vec2 page{0};
    glm::vec2 next{0};
    for (Slot& slot : _slots) {
        const glm::vec2 size = slot.extent.Size();
        // For 8 frames this is 1600 / 8 - 12 = 188 pixels.
        const float frameWidth = kPageWidth / static_cast<float>(std::max(slot.stripLength, 1)) - 2 * kMargin;
        slot.scale = zoom * (slot.stripLength ? std::min(frameWidth / size.x, kTallestStrip / size.y) : commonScale);
        // At zoom 1 a strip of 8 has cells of 188 + 12 = 200 pixels and fills the page. At zoom 2
        // they are 388 wide, and the strip wraps after four. Outside strips, the least width
        // leaves room for the label.
        slot.size = {std::max(size.x * slot.scale, slot.stripLength ? frameWidth * zoom : kNarrowestCell) + 2 * kMargin,
                     std::ceil(size.y * slot.scale) + 2 * kMargin + kLabelHeight};
        // The extra pixel forgives rounding, which could otherwise push the last frame of a strip
        // to a new row. page.y is the bottom of everything placed so far, so a row starts below
        // the tallest cell before it.
        if (slot.startsStrip || next.x + slot.size.x > kPageWidth + 1) next = {0, page.y};
        slot.corner = next;
        next.x += slot.size.x;
        page = {std::max(page.x, next.x), std::max(page.y, next.y + slot.size.y)};
    }
    return page;
}

void Sheet::CutPuppets() {
    std::map<std::pair<Puppet*, std::string>, float> scales;
    for (const Slot& slot : _slots) {
        // A new entry starts at 0, so the largest scale among the slots wins and one cut serves
        // them all.
        float& scale = scales[{slot.cell.puppet, slot.cell.skin}];
        scale = std::max(scale, slot.scale / kDrawingUnitsPerWorldUnit);
    }
    for (const auto& [shown, scale] : scales) shown.first->Cut(shown.second, scale * kOversampling);
}

void Sheet::Paint(cairo_t* context, const Slot& slot, bool pivots) {
    // Where the puppet's origin lands: the extent is centred across the cell and its top sits
    // under the label. With x from -1 to 3 at 100 pixels a unit, the cell is 412 wide and the
    // origin is at 206 - 100 = 106, which leaves 6 pixels on either side.
    const glm::vec2 origin =
        slot.corner + glm::vec2(slot.size.x / 2 - (slot.extent.low.x + slot.extent.high.x) / 2 * slot.scale,
                                kLabelHeight + kMargin + slot.extent.high.y * slot.scale);
    cairo_set_source_rgba(context, 0.2, 0.45, 0.2, 0.45);
    // Drawn before the puppet, which therefore covers it, and rounded so that the line stays one
    // pixel sharp.
    cairo_rectangle(context, slot.corner.x + 2, std::round(origin.y), slot.size.x - 4, 1);
    cairo_rectangle(context, std::round(origin.x), origin.y, 1, kMargin);
    cairo_fill(context);

    cairo_save(context);
    cairo_translate(context, origin.x, origin.y);
    // The page's y runs down and the world's runs up, hence the minus.
    cairo_scale(context, slot.scale, -slot.scale);
    slot.cell.puppet->Paint(context, slot.cell.skin, slot.cell.stance);
    cairo_restore(context);

    cairo_set_source_rgb(context, 0.15, 0.25, 0.15);
    Write(context, slot.corner + glm::vec2(kMargin, kLabelHeight - 2), 14, slot.cell.label);
    if (!pivots) return;
    cairo_set_source_rgb(context, 0.8, 0, 0.6);
    for (size_t bone = 1; bone < slot.cell.stance.size(); ++bone) {
        // The third column of the matrix is the shift, which is where the joint lies.
        const glm::vec2 pivot = origin + slot.cell.stance[bone].matrix[2] * glm::vec2(slot.scale, -slot.scale);
        cairo_arc(context, pivot.x, pivot.y, 3, 0, 2 * std::numbers::pi);
        cairo_fill(context);
        if (!slot.stripLength) Write(context, pivot + 5.0f, 12, slot.cell.puppet->GetRig().bones[bone].name);
    }
}

void Sheet::Save(const std::filesystem::path& file, float zoom, bool pivots) {
    if (_slots.empty()) throw BakeError("there is nothing to show");
    Image page = Image::Blank({0, 0}, glm::ivec2(LayOut(zoom)));
    CutPuppets();

    const CairoSurface surface = page.Surface();
    // Declared after the surface, and so destroyed before it.
    const CairoContext context(cairo_create(surface.get()), cairo_destroy);
    cairo_select_font_face(context.get(), "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_source_rgb(context.get(), 0.80, 0.91, 0.60);
    cairo_paint(context.get());
    for (const Slot& slot : _slots) Paint(context.get(), slot, pivots);
    // Success is status 0, so the branch is taken for errors alone.
    if (const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str())) {
        throw BakeError(file.string() + ": " + cairo_status_to_string(status));
    }
}

}  // namespace hayloft
