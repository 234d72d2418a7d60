#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Lists of flat records in the binary format published as MS-NRBF, with a `System.Collections.ArrayList` at the root.
namespace engine {

struct Record {
    /// A string member, which may be null.
    using Text = std::optional<std::string>;
    using Value = std::variant<Text, std::int32_t, float, bool>;
    struct Member {
        std::string name;
        Value value;

        bool operator==(const Member&) const = default;
    };

    std::string className;
    std::vector<Member> members;

    bool operator==(const Record&) const = default;
};

/// Records of one class name must have the same members. The item array is as long as the capacity of a list grown one
/// record at a time: none for no records, else 4 doubled until they fit. Its spare slots are null.
std::string encodeRecordList(const std::vector<Record>& records, std::string_view libraryName);

/// Nothing if the bytes are not such a list. Any input is safe: time and memory are bounded by its length.
std::optional<std::vector<Record>> decodeRecordList(std::string_view bytes);

}  // namespace engine
