#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sheet/Puppet.h"

namespace hayloft {

// A page of puppets, each in a labelled cell with a ground line.
class Sheet {
public:
    struct Cell {
        Puppet* puppet = nullptr;
        std::string skin;
        Puppet::Stance stance;
        std::string label;
    };

    // One cell that follows on from the last, going to a new row when it has to.
    void Add(const Cell& cell);
    // A row of its own, whose cells have one size so that motion shows. It is scaled to fit the page's width.
    void AddStrip(const std::vector<Cell>& cells);

    // `zoom` enlarges everything; `pivots` marks and names the joints.
    void Save(const std::filesystem::path& file, float zoom, bool pivots);

private:
    struct Slot {
        Cell cell;
        Extent extent;
        int stripLength = 0;  // 0 outside a strip.
        bool startsStrip = false;
        float scale = 0;      // Pixels a world unit.
        glm::vec2 corner{0};  // On the page, in pixels.
        glm::vec2 size{0};
    };

    Extent Measure(const std::vector<Cell>& cells);
    glm::vec2 LayOut(float zoom);
    void CutPuppets();
    static void Paint(cairo_t* context, const Slot& slot, bool pivots);

    std::vector<Slot> _slots;
};

}  // namespace hayloft
