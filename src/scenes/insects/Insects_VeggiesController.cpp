/*
 * Shuffles the vegetables, gives the first of them a grid cell each and switches off the rest
 * along with their targets. Init moves the target of each chosen one to its cell, adds the
 * vegetable as a piece and files it under its row in _vegetablesGrid, which
 * Insects_InsectsController hands to its rows.
 */
#include "scenes/insects/Insects_VeggiesController.h"

#include "common/Helper.h"
#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "puzzle/panel/Puzzle_Point.h"
#include "puzzle/panel/Puzzle_SlotContainer.h"
#include "scenes/insects/Insects_General.h"

namespace hayloft {
namespace {

Puzzle_Point& TargetOf(const Insects_Vegetable& vegetable) {
    return *vegetable.SlotContainer()->Points().front();
}

}  // namespace

void Insects_VeggiesController::Describe(Type<Insects_VeggiesController>& type) {
    type.Field("_sizeGrid", &Insects_VeggiesController::_sizeGrid);
    type.Field("_sizeCell", &Insects_VeggiesController::_sizeCell);
    type.Field("_scaleCell", &Insects_VeggiesController::_scaleCell);
    type.Field("_vegetables", &Insects_VeggiesController::_vegetables);
}

void Insects_VeggiesController::Check(ContentCheck& check) const {
    check.Require(std::ssize(_vegetables) >= _sizeGrid.x * _sizeGrid.y, "_vegetables", "fewer than the bed has cells");
    for (const Insects_Vegetable* vegetable : _vegetables)
        check.Require(vegetable && vegetable->SlotContainer(), "_vegetables", "each has to be a piece");
}

std::vector<Vec3> Insects_VeggiesController::GetPos() const {
    const Vec2 step{_sizeCell.x, -_sizeCell.y};
    // Centres the grid: three columns of width 2 start at x = -2 and go on to 0 and 2, while two
    // rows of height 1 lie at y = 0.5 and -0.5.
    const Vec2 first = step * Vec2(1 - _sizeGrid) / 2.0f;
    std::vector<Vec3> cells;
    for (int row = 0; row < _sizeGrid.y; ++row) {
        for (int column = 0; column < _sizeGrid.x; ++column)
            cells.emplace_back(first + step * Vec2(column, row), -(row + 1));
    }
    return cells;
}

void Insects_VeggiesController::Init(Insects_General& general) {
    // Without this, a second Init would append to the rows of the first.
    _vegetablesGrid.clear();
    const std::vector<Vec3> cells = GetPos();
    Helper::SortListRnd(_vegetables);
    for (int index = 0; index < std::ssize(_vegetables); ++index) {
        Insects_Vegetable* vegetable = _vegetables[index];
        Puzzle_Point& target = TargetOf(*vegetable);
        if (index < std::ssize(cells)) {
            target.RootTransform().SetPosition(cells[index]);
            general.AddPiece(vegetable);
            // Integer division matches the order of GetPos: with three columns, indices 0 to 2
            // fall in row 0 and 3 to 5 in row 1.
            _vegetablesGrid[index / _sizeGrid.x].emplace_back(vegetable);
        } else {
            target.Object().SetActive(false);
            vegetable->Object().SetActive(false);
        }
    }
}

}  // namespace hayloft
