/*
 * Turns a vector of records into the bytes of one NRBF stream: a list object, the array behind it,
 * then the records that the array refers to. Ids are fixed before anything is written, so the
 * array can point ahead to records that come later. Class layouts and texts are written once and
 * referred to by id from then on. The output and both id maps live in one Writer, which serves a
 * single write; a second call would append to the first stream.
 */
#include <algorithm>
#include <bit>
#include <map>

#include "engine/storage/record_list.h"
#include "engine/storage/record_list_format.h"

namespace engine {
namespace {

using namespace nrbf;

constexpr std::int32_t kListId = 1;
constexpr std::int32_t kArrayId = 2;
constexpr std::int32_t kLibraryId = 3;
constexpr std::int32_t kFirstRecordId = 4;
/// A list grown one record at a time makes room for this many at its first record, and doubles its room when full.
constexpr std::uint32_t kFirstCapacity = 4;
/// The longest run of nulls that the short form counts in its one byte.
constexpr std::int32_t kLongestShortNullRun = 255;

// The room a list would have after growing to this count: 0 gives 0, 3 gives 4, 5 gives 8, and 8
// stays 8.
std::int32_t capacityFor(std::int32_t count) {
    if (count == 0) return 0;
    return static_cast<std::int32_t>(std::max(kFirstCapacity, std::bit_ceil(static_cast<std::uint32_t>(count))));
}

class Writer {
public:
    std::string write(const std::vector<Record>& records, std::string_view libraryName) {
        const auto count = static_cast<std::int32_t>(records.size());
        // Strings are numbered after the records: three records take ids 4 to 6, so the first
        // string gets 7.
        nextStringId_ = kFirstRecordId + count;

        put(RecordType::Header, kListId, -1, 1, 0);
        // The member name is wrapped in a string_view because a bare literal would decay to a
        // pointer, and putOne would write the address.
        put(RecordType::SystemClassWithMembersAndTypes, kListId, kListClass, 3, kItemsMember, kSizeMember,
            std::string_view("_version"));
        // One type for each of the three members, then the extra detail that only the two
        // primitive ones need.
        put(BinaryType::ObjectArray, BinaryType::Primitive, BinaryType::Primitive, PrimitiveType::Int32,
            PrimitiveType::Int32);
        put(RecordType::MemberReference, kArrayId, count, count);

        const std::int32_t capacity = capacityFor(count);
        put(RecordType::ObjectArray, kArrayId, capacity);
        for (std::int32_t i = 0; i < count; ++i) put(RecordType::MemberReference, kFirstRecordId + i);
        putNulls(capacity - count);
        if (count > 0) put(RecordType::Library, kLibraryId, libraryName);
        for (std::int32_t i = 0; i < count; ++i) putRecord(records[i], kFirstRecordId + i);
        put(RecordType::MessageEnd);
        return bytes_;
    }

private:
    void put(const auto&... values) { (putOne(values), ...); }

    // The argument's type decides how many bytes are written, in the machine's own byte order, so
    // passing a wider type shifts all that follows.
    template <class T>
    requires std::is_scalar_v<T>
    void putOne(T value) { bytes_.append(reinterpret_cast<const char*>(&value), sizeof value); }

    // The length in bytes goes first, seven bits at a time from the lowest, with the top bit set
    // while more follow: 300 becomes AC 02.
    void putOne(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) bytes_ += static_cast<char>(length | 0x80);
        (bytes_ += static_cast<char>(length)) += text;
    }

    // A count of 0 writes nothing. Five records leave 3 nulls and take the short form; 600 leave
    // 424 and take the long one.
    void putNulls(std::int32_t count) {
        if (count == 1) put(RecordType::Null);
        if (count > 1 && count <= kLongestShortNullRun) put(RecordType::ShortNullRun, static_cast<std::uint8_t>(count));
        if (count > kLongestShortNullRun) put(RecordType::LongNullRun, count);
    }

    // The order is all names, all types, then details for the primitives alone: an int, a text and
    // a bool give three types but two details.
    void putClass(const Record& record, std::int32_t id) {
        put(RecordType::ClassWithMembersAndTypes, id, record.className,
            static_cast<std::int32_t>(record.members.size()));
        for (const auto& member : record.members) put(member.name);
        for (const auto& member : record.members) {
            put(std::holds_alternative<Record::Text>(member.value) ? BinaryType::String : BinaryType::Primitive);
        }
        for (const auto& member : record.members) {
            if (std::holds_alternative<std::int32_t>(member.value)) put(PrimitiveType::Int32);
            if (std::holds_alternative<float>(member.value)) put(PrimitiveType::Single);
            if (std::holds_alternative<bool>(member.value)) put(PrimitiveType::Boolean);
        }
        put(kLibraryId);
    }

    // Later records of a class name only the first one's id and then list bare values, so records
    // sharing a class name must have the same members in the same order.
    void putRecord(const Record& record, std::int32_t id) {
        const auto [firstOfClass, isFirst] = classIds_.try_emplace(record.className, id);
        isFirst ? putClass(record, id) : put(RecordType::ClassWithId, id, firstOfClass->second);
        for (const auto& member : record.members)
            std::visit([this](const auto& value) { putMember(value); }, member.value);
    }

    void putMember(auto primitive) { put(primitive); }

    // A missing text is written as null, while an empty one is still a string. The id stored in
    // the map is the one written, as the counter moves on only for new text.
    void putMember(const Record::Text& text) {
        if (!text) return put(RecordType::Null);
        const auto [entry, isNew] = stringIds_.try_emplace(*text, nextStringId_);
        isNew ? put(RecordType::String, nextStringId_++, *text) : put(RecordType::MemberReference, entry->second);
    }

    std::string bytes_;
    std::map<std::string, std::int32_t> classIds_, stringIds_;
    std::int32_t nextStringId_ = 0;
};

}  // namespace

std::string encodeRecordList(const std::vector<Record>& records, std::string_view libraryName) {
    return Writer().write(records, libraryName);
}

}  // namespace engine
