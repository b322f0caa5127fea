#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// A leaf value of the cloud tree.
using CloudValue = std::variant<std::string, std::int64_t, double, bool>;

// The fields of one update, in the order they were given.
using CloudFields = std::vector<std::pair<std::string, CloudValue>>;

// How a value is stored: its kind ('string', 'int', 'double', 'bool') and its text.
const char* CloudValueKind(const CloudValue& value);
std::string CloudValueText(const CloudValue& value);
