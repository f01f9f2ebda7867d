#include "platform/reflect/DataNode.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>

namespace hayloft {

using nlohmann::ordered_json;

DataNode DataNode::Parse(std::string_view text) {
    // Whatever walks a document recurses, so a damaged file must not nest without end.
    const auto limitDepth = [](int depth, ordered_json::parse_event_t, const ordered_json&) {
        constexpr int kDeepest = 100;
        if (depth > kDeepest) throw DataError("nested too deeply");
        return true;
    };
    try {
        return DataNode(ordered_json::parse(text, limitDepth, true, true));
    } catch (const ordered_json::exception& error) {
        throw DataError(error.what());
    }
}

DataNode::DataNode(ordered_json document) : _value(std::make_shared<const ordered_json>(std::move(document))) {}

bool DataNode::IsNull() const {
    return _value->is_null();
}

bool DataNode::IsNumber() const {
    return _value->is_number();
}

bool DataNode::IsText() const {
    return _value->is_string();
}

bool DataNode::IsList() const {
    return _value->is_array();
}

bool DataNode::IsRecord() const {
    return _value->is_object();
}

bool DataNode::Bool() const {
    Expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

int DataNode::Int() const {
    Expect(_value->is_number_integer() && std::abs(_value->get<double>()) <= std::numeric_limits<int>::max(),
           "a whole number");
    return _value->get<int>();
}

float DataNode::Float() const {
    return static_cast<float>(Double());
}

double DataNode::Double() const {
    Expect(IsNumber() && std::abs(_value->get<double>()) <= std::numeric_limits<float>::max(), "a number");
    return _value->get<double>();
}

const std::string& DataNode::Text() const {
    Expect(IsText(), "a text");
    return _value->get_ref<const std::string&>();
}

std::vector<DataNode> DataNode::Items() const {
    Expect(IsList(), "a list");
    std::vector<DataNode> items;
    items.reserve(_value->size());
    for (const ordered_json& item : *_value) items.push_back({*this, item});
    return items;
}

std::vector<float> DataNode::Floats(size_t fewest, size_t most) const {
    if (!IsList() || _value->size() < fewest || _value->size() > most) {
        Expect(false, fewest == most ? fmt::format("{} numbers", most) : fmt::format("{} to {} numbers", fewest, most));
    }
    std::vector<float> numbers;
    for (const DataNode& item : Items()) numbers.push_back(item.Float());
    return numbers;
}

std::vector<std::pair<std::string_view, DataNode>> DataNode::Members() const {
    Expect(IsRecord(), "a record");
    std::vector<std::pair<std::string_view, DataNode>> members;
    for (const auto& [key, value] : _value->get_ref<const ordered_json::object_t&>()) {
        members.emplace_back(key, DataNode(*this, value));
    }
    return members;
}

bool DataNode::Has(std::string_view key) const {
    return _value->contains(key);
}

DataNode DataNode::operator[](std::string_view key) const {
    Expect(IsRecord(), "a record");
    const auto found = _value->find(key);
    if (found == _value->end()) throw DataError(fmt::format("\"{}\" is missing", key));
    return {*this, *found};
}

void DataNode::Expect(bool isSo, std::string_view kind) const {
    if (isSo) return;
    throw DataError(fmt::format("expected {}, found {:.60}", kind,
                                _value->dump(-1, ' ', false, ordered_json::error_handler_t::replace)));
}

}  // namespace hayloft
