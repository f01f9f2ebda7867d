#include "platform/reflect/DataNode.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace hayloft {

using nlohmann::ordered_json;

namespace {

// Builds a document in a single pass, in time that grows with its size. The library's own builder looks for each key
// among all those before it in the record, which takes minutes for a record of a hundred thousand keys.
class DocumentBuilder {
public:
    ordered_json Take() { return std::move(_root); }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(ordered_json::number_integer_t value) { return Add(value); }
    bool number_unsigned(ordered_json::number_unsigned_t value) { return Add(value); }
    bool number_float(ordered_json::number_float_t value, const std::string& /*text*/) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(ordered_json::binary_t& value) { return Add(ordered_json::binary(std::move(value))); }
    bool start_object(std::size_t /*size*/) { return Open(ordered_json::object()); }
    bool start_array(std::size_t /*size*/) { return Open(ordered_json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // A key given twice keeps its first place and takes its last value, as the library's own builder does.
    bool key(std::string& key) {
        Container& record = _open.back();
        auto& members =
            static_cast<ordered_json::object_t::Container&>(record.value->get_ref<ordered_json::object_t&>());
        const auto [found, isNew] = record.keys.try_emplace(key, members.size());
        if (isNew) members.emplace_back(std::move(key), nullptr);
        record.next = &members[found->second].second;
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception& error) {
        throw DataError(error.what());
    }

private:
    struct Container {
        ordered_json* value;
        // Of a record: where each key is among its members, and where the value of the last key goes.
        std::unordered_map<std::string, std::size_t> keys;
        ordered_json* next = nullptr;
    };

    // Only the innermost open container grows, so the others stay where they are.
    ordered_json& Place() {
        if (_open.empty()) return _root;
        Container& inner = _open.back();
        if (inner.value->is_object()) return *inner.next;
        inner.value->get_ref<ordered_json::array_t&>().emplace_back();
        return inner.value->back();
    }

    bool Add(ordered_json value) {
        Place() = std::move(value);
        return true;
    }

    bool Open(ordered_json container) {
        // Whatever walks a document recurses, so a damaged file must not nest without end.
        constexpr std::size_t kDeepest = 100;
        if (_open.size() == kDeepest) throw DataError("nested too deeply");
        ordered_json& placed = Place();
        placed = std::move(container);
        _open.push_back({&placed});
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    ordered_json _root;
    std::vector<Container> _open;
};

}  // namespace

DataNode DataNode::Parse(std::string_view text) {
    DocumentBuilder builder;
    ordered_json::sax_parse(text, &builder, ordered_json::input_format_t::json, true, true);
    return DataNode(builder.Take());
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
