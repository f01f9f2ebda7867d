#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hayloft {

// Data that cannot be used, and why.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A read-only view of a JSON value. Asking it for something that it is not throws a DataError.
class DataNode {
public:
    // Comments are allowed.
    static DataNode Parse(std::string_view text);
    explicit DataNode(nlohmann::ordered_json document);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    // Within the range of a float, but not rounded to one.
    double Double() const;
    const std::string& Text() const;
    std::vector<DataNode> Items() const;
    // A list of `fewest` to `most` numbers.
    std::vector<float> Floats(std::size_t fewest, std::size_t most) const;
    // In the order of the file.
    std::vector<std::pair<std::string_view, DataNode>> Members() const;
    bool Has(std::string_view key) const;
    DataNode operator[](std::string_view key) const;

    const nlohmann::ordered_json& Json() const { return *_value; }

private:
    DataNode(const DataNode& parent, const nlohmann::ordered_json& value) : _value(parent._value, &value) {}
    void Expect(bool isSo, std::string_view kind) const;

    // Shares ownership of the whole document.
    std::shared_ptr<const nlohmann::ordered_json> _value;
};

}  // namespace hayloft
