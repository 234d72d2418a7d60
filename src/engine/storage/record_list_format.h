/*
 * Names the record, member and primitive codes, and the list's class and member names, that
 * encoding and decoding must agree on.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

/// The codes of MS-NRBF that the reader and the writer share.
namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

// One byte in the stream. A byte read from input may hold a value not named here, so a switch over
// it needs a way out for the rest.
enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    MemberReference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    ShortNullRun = 13,
    LongNullRun = 14,
    ObjectArray = 16,
};

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, Object = 2, ObjectArray = 5 };
enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8, Single = 11 };

inline constexpr std::string_view kListClass = "System.Collections.ArrayList";
inline constexpr std::string_view kItemsMember = "_items";
inline constexpr std::string_view kSizeMember = "_size";

}  // namespace engine::nrbf
