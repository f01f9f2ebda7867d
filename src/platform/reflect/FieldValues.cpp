/*
 * Turns data nodes into plain field values, from numbers and texts to colours and curves, and
 * names into enum values. The DataNode getters check kind, range and length and throw a DataError,
 * so the code here adds only the checks that they lack. Apart from the curve, a value is assigned
 * only once its data has been read in full.
 */
#include "platform/reflect/FieldValues.h"

#include <fmt/core.h>

#include <charconv>

namespace hayloft {

void ReadValue(bool& value, const DataNode& data, const ReadContext&) {
    value = data.Bool();
}

void ReadValue(int& value, const DataNode& data, const ReadContext&) {
    value = data.Int();
}

void ReadValue(float& value, const DataNode& data, const ReadContext&) {
    value = data.Float();
}

void ReadValue(std::string& value, const DataNode& data, const ReadContext&) {
    value = data.Text();
}

void ReadValue(IntVec2& value, const DataNode& data, const ReadContext&) {
    // Items with Int rather than Floats, so that 1.5 is refused instead of rounded.
    const std::vector<DataNode> items = data.Items();
    if (items.size() != 2) throw DataError("expected 2 whole numbers");
    value = {items[0].Int(), items[1].Int()};
}

void ReadValue(Vec2& value, const DataNode& data, const ReadContext&) {
    const std::vector<float> numbers = data.Floats(2, 2);
    value = {numbers[0], numbers[1]};
}

void ReadValue(Vec3& value, const DataNode& data, const ReadContext&) {
    const std::vector<float> numbers = data.Floats(2, 3);
    value = {numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : value.z};
}

void ReadValue(Rect& value, const DataNode& data, const ReadContext&) {
    const std::vector<float> numbers = data.Floats(4, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadValue(Color& value, const DataNode& data, const ReadContext&) {
    // Seven characters mean no alpha was given, so FF is added to make the colour opaque.
    const std::string digits = data.Text().size() == 7 ? data.Text() + "FF" : data.Text();
    const char* end = digits.data() + digits.size();
    std::uint32_t packed = 0;
    // from_chars stops at the first character that is no hex digit, so reaching the end proves
    // that all eight are. The length is tested first, which keeps digits[0] in range.
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(digits.data() + 1, end, packed, 16).ptr != end) {
        throw DataError(fmt::format("\"{}\" is not a colour like \"#FFD755\"", data.Text()));
    }
    // "#FFD755" is packed as 0xFFD755FF; a shift of 16 leaves 0xD7, which is 215 / 255, about
    // 0.84.
    const auto channel = [packed](int shift) { return static_cast<float>((packed >> shift) & 0xFF) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

void ReadValue(Curve& value, const DataNode& data, const ReadContext&) {
    // Starts afresh, so the keys replace earlier ones. A bad key throws with those before it
    // already added.
    value = {};
    for (const DataNode& key : data.Items()) {
        const std::vector<float> numbers = key.Floats(2, 2);
        value.AddKey(numbers[0], numbers[1]);
    }
}

int ReadEnum(const EnumTable& table, const DataNode& data) {
    if (const std::optional<int> value = table.ValueOf(data.Text())) return *value;
    std::string names;
    // Each name brings its own leading space, so the message has none after its colon.
    for (const EnumTable::Member& member : table.Members()) names += " " + member.name;
    throw DataError(fmt::format("\"{}\" is not one of:{}", data.Text(), names));
}

}  // namespace hayloft
