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

class Writer {
public:
    std::string write(const std::vector<Record>& records, std::string_view libraryName) {
        const auto count = static_cast<std::int32_t>(records.size());
        nextStringId_ = kFirstRecordId + count;

        put(RecordType::Header, kListId, -1, 1, 0);
        put(RecordType::SystemClassWithMembersAndTypes, kListId, kListClass, 3, kItemsMember, kSizeMember,
            std::string_view("_version"));
        put(BinaryType::ObjectArray, BinaryType::Primitive, BinaryType::Primitive, PrimitiveType::Int32,
            PrimitiveType::Int32);
        put(RecordType::MemberReference, kArrayId, count, count);

        put(RecordType::ObjectArray, kArrayId, count);
        for (std::int32_t i = 0; i < count; ++i) put(RecordType::MemberReference, kFirstRecordId + i);
        if (count > 0) put(RecordType::Library, kLibraryId, libraryName);
        for (std::int32_t i = 0; i < count; ++i) putRecord(records[i], kFirstRecordId + i);
        put(RecordType::MessageEnd);
        return bytes_;
    }

private:
    void put(const auto&... values) { (putOne(values), ...); }

    template <class T>
    requires std::is_scalar_v<T>
    void putOne(T value) { bytes_.append(reinterpret_cast<const char*>(&value), sizeof value); }

    void putOne(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) bytes_ += static_cast<char>(length | 0x80);
        (bytes_ += static_cast<char>(length)) += text;
    }

    void putClass(const Record& record, std::int32_t id) {
        put(RecordType::ClassWithMembersAndTypes, id, record.className,
            static_cast<std::int32_t>(record.members.size()));
        for (const auto& member : record.members) put(member.name);
        for (const auto& member : record.members) {
            put(std::holds_alternative<std::string>(member.value) ? BinaryType::String : BinaryType::Primitive);
        }
        for (const auto& member : record.members) {
            if (std::holds_alternative<std::int32_t>(member.value)) put(PrimitiveType::Int32);
            if (std::holds_alternative<float>(member.value)) put(PrimitiveType::Single);
            if (std::holds_alternative<bool>(member.value)) put(PrimitiveType::Boolean);
        }
        put(kLibraryId);
    }

    void putRecord(const Record& record, std::int32_t id) {
        const auto [firstOfClass, isFirst] = classIds_.try_emplace(record.className, id);
        isFirst ? putClass(record, id) : put(RecordType::ClassWithId, id, firstOfClass->second);
        for (const auto& member : record.members)
            std::visit([this](const auto& value) { putMember(value); }, member.value);
    }

    void putMember(auto primitive) { put(primitive); }

    void putMember(const std::string& text) {
        const auto [entry, isNew] = stringIds_.try_emplace(text, nextStringId_);
        isNew ? put(RecordType::String, nextStringId_++, text) : put(RecordType::MemberReference, entry->second);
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
