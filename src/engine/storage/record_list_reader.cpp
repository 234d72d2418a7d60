/*
 * Decodes a record list in two stages. First every object in the stream is read into a table by
 * its id, with references left as bare ids; then the list is followed from the root id and its
 * items are turned into `Record`s. Names and texts stay views into the input until `copyOf` copies
 * them, so the bytes must outlive the reader. Any broken rule throws `Damaged`, which
 * `decodeRecordList` turns into an empty result.
 */
#include <cstring>
#include <map>
#include <memory>

#include "engine/storage/record_list.h"
#include "engine/storage/record_list_format.h"

namespace engine {
namespace {

using namespace nrbf;

// Objects are read by recursion, so without a limit nested input could exhaust the stack. A
// top-level object has depth 0; depth 8 is accepted and 9 refused.
constexpr int kDeepestNesting = 8;
/// References let a few bytes name a long text or a wide record again and again; this bounds what they expand to.
constexpr std::size_t kLargestExpansionBytes = 32 << 20;

struct Damaged {};

void require(bool condition) {
    if (!condition) throw Damaged{};
}

// May name an object that comes later in the stream, so it is resolved only after everything is
// read.
struct Reference {
    std::int32_t id;
};
// The first alternative of `Field`, which makes `Field{}` a null.
struct Null {};
using Field = std::variant<Null, Reference, std::int32_t, float, bool>;

struct Class {
    struct Member {
        std::string_view name;
        BinaryType type{};
        // Has a meaning only when `type` is `Primitive`.
        PrimitiveType primitive{};
    };

    std::string_view name;
    std::vector<Member> members;
};

// `fields[i]` belongs to `type->members[i]`. The layout is shared because later instances may
// refer to it instead of repeating it.
struct Instance {
    std::shared_ptr<const Class> type;
    std::vector<Field> fields;
};

/// Without its nulls, which can only be spare capacity at its end.
using Array = std::vector<Reference>;

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    std::vector<Record> readList() {
        require(take<RecordType>() == RecordType::Header);
        const Reference root{take<std::int32_t>()};
        take<std::int32_t>();
        require(take<std::int32_t>() == 1 && take<std::int32_t>() == 0);
        // The results can be ignored, as `takeObject` files each object under its id.
        for (RecordType type; (type = takeRecordType()) != RecordType::MessageEnd;) takeObject(type, 0);

        const auto& list = resolve<Instance>(root);
        require(list.type->name == kListClass);
        const auto& items = resolve<Array>(fieldOf<Reference>(list, kItemsMember));
        const auto size = fieldOf<std::int32_t>(list, kSizeMember);
        // With 5 records in an array of 8 slots, `items` holds 5, since the nulls were left out; a
        // size of 6 is therefore refused.
        require(size >= 0 && size <= std::ssize(items));

        std::vector<Record> records;
        for (std::int32_t i = 0; i < size; ++i) records.push_back(toRecord(resolve<Instance>(items[i])));
        return records;
    }

private:
    // All reading goes through here, so this one check keeps every read within the input.
    std::string_view takeBytes(std::size_t count) {
        require(count <= rest_.size());
        const std::string_view bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return bytes;
    }

    template <class T>
    T take() {
        T value;
        // Copied because the bytes need not be aligned for `T`.
        std::memcpy(&value, takeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::string_view takeText() {
        std::uint64_t length = 0;
        // The length comes in groups of 7 bits, lowest first, and a set high bit means that more
        // follow: 0xAC 0x02 is 44 + (2 << 7) = 300.
        for (int shift = 0;; shift += 7) {
            const auto byte = take<std::uint8_t>();
            // Allows five bytes, at most 35 bits, which the 64-bit length holds without overflow.
            require(shift <= 28);
            length |= std::uint64_t{byte & 0x7fu} << shift;
            if (byte < 0x80) return takeBytes(length);
        }
    }

    /// Passes over library records: classes are matched by name alone.
    RecordType takeRecordType() {
        RecordType type;
        while ((type = take<RecordType>()) == RecordType::Library) {
            take<std::int32_t>();
            takeText();
        }
        return type;
    }

    std::shared_ptr<const Class> takeClass(bool hasLibrary) {
        auto type = std::make_shared<Class>();
        type->name = takeText();
        // Every name takes at least one byte, so a false huge count runs out of input before it
        // can fill memory.
        for (auto left = take<std::uint32_t>(); left > 0; --left) type->members.push_back({takeText()});
        // The stream lists all names, then all types, then the extra bytes of the primitive
        // members, hence three separate loops.
        for (auto& member : type->members) member.type = take<BinaryType>();
        for (auto& member : type->members) {
            require(member.type <= BinaryType::Object || member.type == BinaryType::ObjectArray);
            if (member.type == BinaryType::Primitive) member.primitive = take<PrimitiveType>();
        }
        if (hasLibrary) take<std::int32_t>();
        return type;
    }

    Field takeField(const Class::Member& member, int depth) {
        // The declared type is not compared with the record found; a mismatch comes to light when
        // the field is resolved.
        if (member.type != BinaryType::Primitive) {
            const RecordType type = takeRecordType();
            return type == RecordType::Null ? Field{} : takeObject(type, depth + 1);
        }
        switch (member.primitive) {
            case PrimitiveType::Boolean: return take<std::uint8_t>() != 0;
            case PrimitiveType::Int32: return take<std::int32_t>();
            case PrimitiveType::Single: return take<float>();
        }
        throw Damaged{};
    }

    Instance takeInstance(RecordType type, std::int32_t id, int depth) {
        // Filed before the fields are read, so that an object nested in them can already refer to
        // this class.
        if (type != RecordType::ClassWithId) classes_[id] = takeClass(type == RecordType::ClassWithMembersAndTypes);
        // A `ClassWithId` record carries a second id, that of an earlier object whose layout it
        // reuses.
        const auto found = classes_.find(type == RecordType::ClassWithId ? take<std::int32_t>() : id);
        require(found != classes_.end());
        Instance instance{found->second, {}};
        for (const auto& member : instance.type->members) instance.fields.push_back(takeField(member, depth));
        return instance;
    }

    Array takeArray(int depth) {
        Array items;
        // Wide enough that adding a 32-bit run of nulls cannot overflow.
        const std::int64_t length = take<std::int32_t>();
        std::int64_t filled = 0;
        while (filled < length) {
            switch (const RecordType type = takeRecordType()) {
                case RecordType::Null: ++filled; break;
                case RecordType::ShortNullRun: filled += take<std::uint8_t>(); break;
                case RecordType::LongNullRun: filled += take<std::uint32_t>(); break;
                // `filled` counts slots and `items` only objects, so they are equal only while no
                // null has come. Object, null, object is refused: 2 slots against 1 item.
                default: require(filled++ == std::ssize(items)); items.push_back(takeObject(type, depth + 1));
            }
        }
        // Refuses a run that goes past the end, and a negative length, for which the loop never
        // ran.
        require(filled == length);
        return items;
    }

    Reference takeObject(RecordType type, int depth) {
        require(depth <= kDeepestNesting);
        const auto id = take<std::int32_t>();
        switch (type) {
            // The id just read is that of the target, so there is nothing to store.
            case RecordType::MemberReference: break;
            case RecordType::String: objects_[id] = takeText(); break;
            case RecordType::ObjectArray: objects_[id] = takeArray(depth); break;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: objects_[id] = takeInstance(type, id, depth); break;
            default: throw Damaged{};
        }
        return {id};
    }

    template <class T>
    const T& resolve(Reference reference) const {
        const auto found = objects_.find(reference.id);
        // An id of the wrong kind is refused just like an unknown one.
        require(found != objects_.end() && std::holds_alternative<T>(found->second));
        return std::get<T>(found->second);
    }

    template <class T>
    static T fieldOf(const Instance& instance, std::string_view name) {
        for (std::size_t i = 0; i < instance.fields.size(); ++i) {
            const T* value = std::get_if<T>(&instance.fields[i]);
            // Both name and type must match; a member of the right name but another type counts as
            // absent.
            if (value && instance.type->members[i].name == name) return *value;
        }
        throw Damaged{};
    }

    std::string copyOf(std::string_view text) {
        // Counted before copying, and with a fixed share for each text so that empty ones add up
        // too. A text of 1 MiB can thus be copied 31 times, but not 32.
        require((expandedBytes_ += text.size() + sizeof(Record::Member)) <= kLargestExpansionBytes);
        return std::string(text);
    }

    Record::Value toValue(Null) { return Record::Text(); }
    // Only texts are followed from a record's members, so objects that refer to each other in a
    // circle cannot cause an endless walk.
    Record::Value toValue(Reference text) { return Record::Text(copyOf(resolve<std::string_view>(text))); }
    Record::Value toValue(auto primitive) { return primitive; }

    Record toRecord(const Instance& instance) {
        Record record{copyOf(instance.type->name), {}};
        for (std::size_t i = 0; i < instance.fields.size(); ++i) {
            record.members.push_back({copyOf(instance.type->members[i].name),
                                      std::visit([this](auto field) { return toValue(field); }, instance.fields[i])});
        }
        return record;
    }

    std::string_view rest_;
    std::map<std::int32_t, std::shared_ptr<const Class>> classes_;
    // By object id; a later object with the same id replaces the earlier one.
    std::map<std::int32_t, std::variant<std::string_view, Array, Instance>> objects_;
    std::size_t expandedBytes_ = 0;
};

}  // namespace

// Records already built are dropped when a later one is damaged. Other exceptions, such as running
// out of memory, pass through.
std::optional<std::vector<Record>> decodeRecordList(std::string_view bytes) try {
    return Reader(bytes).readList();
} catch (const Damaged&) {
    return {};
}

}  // namespace engine
