// platform/Archive.cpp: storing and loading numbers, strings, counts and class-tagged objects.
#include "platform/Archive.h"

#include "platform/Text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

// A stored object starts with a 16-bit tag. 0 is a null pointer, 0xFFFF a class met for the first
// time, the high bit plus an index a class met before, and 0x7FFF says that the real tag follows
// in 32 bits.
constexpr std::uint16_t kNullTag = 0;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000;
// Loading accepts names of 1 to 63 bytes; LoadNewClass checks this before it makes the string.
constexpr std::size_t kMaxClassNameLength = 64;

using Cause = CArchiveException::Cause;

[[noreturn]] void Fail(Cause cause, const std::string& what) { throw CArchiveException(cause, what); }

template <class T> T RequireFinite(T value) {
    if (!std::isfinite(value)) {
        Fail(Cause::Malformed, "a number that is not finite");
    }
    return value;
}

} // namespace

CArchive::CArchive() : storing(true) {}

CArchive::CArchive(std::vector<std::uint8_t> buffer) : storing(true), output(std::move(buffer)) {
    // Clearing drops the old bytes but keeps the block, which the first writes then fill.
    output.clear();
}

// The string budget grows with the input: 1 MiB of bytes gives 16 + 4 = 20 MiB of text.
CArchive::CArchive(std::span<const std::uint8_t> bytes, const CClassRegistry& registry)
    : storing(false), input(bytes), registry(&registry),
      stringBudget(kStringBudgetBase + kStringBudgetPerByte * bytes.size()) {}

std::size_t CArchive::GetMostObjectsOf(const CRuntimeClass& runtimeClass) const {
    // A class that reports size 0 counts as one byte, so the division below is defined.
    const std::size_t size = std::max<std::size_t>(runtimeClass.GetObjectSize(), 1);
    // This is the total for the whole load, not what is left of it. With a limit of 1000 objects
    // and a budget of 6400 bytes, a class of 100 bytes gets 64.
    return std::min(objectLimit, objectMemoryBudget / size);
}

void CArchive::ChargeStrings(std::size_t bytes) {
    // Compared before it is subtracted, because the unsigned budget would otherwise wrap to a huge
    // value.
    if (bytes > stringBudget) {
        Fail(Cause::BadCount, "more text than a file of its kind holds");
    }
    stringBudget -= bytes;
}

void CArchive::Require(std::size_t count, std::size_t itemSize) const {
    // Dividing the bytes left avoids a product that a huge count could overflow. With 10 bytes
    // left and items of 4 bytes, a count of 2 passes and 3 throws. An item size of 0 switches the
    // check off.
    if (itemSize != 0 && count > BytesLeft() / itemSize) {
        Fail(Cause::EndOfFile, "the file ends before the data it announces");
    }
}

// A project stores hundreds of thousands of small fields, each a plain copy behind the end, and a
// climate year in one piece: the buffer then grows to twice what it must hold, so that the fields
// after the year do not move it again; never past the limit, though.
CArchive& CArchive::WriteRaw(const void* data, std::size_t size) {
    const std::size_t end = output.size();
    // The order matters: `storedLimit - end` is evaluated only once `end` is known not to exceed
    // the limit, which it can when the limit is set after bytes were written. Once past the limit,
    // even a small write that would fit is only counted.
    if (pastLimit || end > storedLimit || size > storedLimit - end) {
        CountPastLimit(size);
        return *this;
    }
    if (size != 0) {
        if (output.capacity() - end < size) {
            // With 100 bytes held and 1000 to write, this reserves 2200, or the limit if that is
            // lower. The test above has shown that the limit covers at least the 1100 needed.
            output.reserve(std::min(2 * (end + size), storedLimit));
        }
        // Appended as a copy: a resize would first fill the new bytes with zeros.
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        output.insert(output.end(), bytes, bytes + size);
    }
    return *this;
}

// The first call takes over the size held so far, then replaces the vector, since clearing it
// would keep its memory. With a limit of 100 and 90 bytes held, a write of 20 leaves no bytes and
// a count of 110.
void CArchive::CountPastLimit(std::size_t size) {
    if (!pastLimit) {
        pastLimit = true;
        countedSize = output.size();
        output = std::vector<std::uint8_t>();
    }
    countedSize += size;
}

void CArchive::ReadRaw(void* data, std::size_t size) {
    Require(size);
    // An empty vector may pass a null `data`, which memcpy must not get even for zero bytes.
    if (size != 0) {
        std::memcpy(data, input.data() + position, size);
    }
    position += size;
}

bool CArchive::SkipIfNext(std::span<const std::uint8_t> bytes) {
    // The length is tested first, so the comparison cannot run past the end of the input.
    if (BytesLeft() < bytes.size() || !std::equal(bytes.begin(), bytes.end(), input.begin() + position)) {
        return false;
    }
    position += bytes.size();
    return true;
}

// One insert a value: a climate year alone stores some hundred thousand of them.
CArchive& CArchive::WriteLE(std::uint64_t value, int bytes) {
    // Low byte first whatever the machine's own order: 0x1234 in two bytes becomes 34 12. `bytes`
    // must not exceed 8.
    std::uint8_t little[8];
    for (int i = 0; i < bytes; ++i) {
        little[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    return WriteRaw(little, static_cast<std::size_t>(bytes));
}

std::uint64_t CArchive::ReadLE(int bytes) {
    Require(static_cast<std::size_t>(bytes));
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value |= static_cast<std::uint64_t>(input[position + i]) << (8 * i);
    }
    position += static_cast<std::size_t>(bytes);
    return value;
}

CArchive& CArchive::operator<<(float v) { return WriteLE(std::bit_cast<std::uint32_t>(v), 4); }
CArchive& CArchive::operator<<(double v) { return WriteLE(std::bit_cast<std::uint64_t>(v), 8); }

CArchive& CArchive::operator<<(std::string_view utf8) {
    // The length prefix counts the converted Windows-1252 bytes, not the UTF-8 ones. 300 bytes get
    // the prefix FF 2C 01. The 16-bit form stops below 0xFFFE, because that value announces 16-bit
    // characters to the reader.
    const std::string bytes = Utf8ToCp1252(utf8);
    const std::size_t length = bytes.size();
    if (length < 0xFF) {
        *this << static_cast<std::uint8_t>(length);
    } else if (length < 0xFFFE) {
        *this << static_cast<std::uint8_t>(0xFF) << static_cast<std::uint16_t>(length);
    } else {
        *this << static_cast<std::uint8_t>(0xFF) << static_cast<std::uint16_t>(0xFFFF)
              << static_cast<std::uint32_t>(length);
    }
    return WriteRaw(bytes.data(), length);
}

CArchive& CArchive::operator>>(std::int8_t& v) { v = static_cast<std::int8_t>(ReadLE(1)); return *this; }
CArchive& CArchive::operator>>(std::uint8_t& v) { v = static_cast<std::uint8_t>(ReadLE(1)); return *this; }
CArchive& CArchive::operator>>(std::int16_t& v) { v = static_cast<std::int16_t>(ReadLE(2)); return *this; }
CArchive& CArchive::operator>>(std::uint16_t& v) { v = static_cast<std::uint16_t>(ReadLE(2)); return *this; }
CArchive& CArchive::operator>>(std::int32_t& v) { v = static_cast<std::int32_t>(ReadLE(4)); return *this; }
CArchive& CArchive::operator>>(std::uint32_t& v) { v = static_cast<std::uint32_t>(ReadLE(4)); return *this; }

// No writer of this family stores an infinity or a NaN, and one that reached a model or a report
// would spread through every sum it enters: such a value marks the file as damaged.
CArchive& CArchive::operator>>(float& v) {
    // A refused value throws before the assignment, so `v` keeps what it held.
    v = RequireFinite(std::bit_cast<float>(static_cast<std::uint32_t>(ReadLE(4))));
    return *this;
}

CArchive& CArchive::operator>>(double& v) {
    v = RequireFinite(std::bit_cast<double>(ReadLE(8)));
    return *this;
}

// The length prefix may announce 16-bit characters (0xFF 0xFFFE), as other writers of the
// format produce; those are read as UTF-16LE.
CArchive& CArchive::operator>>(std::string& utf8) {
    bool wide = false;
    std::uint64_t length = ReadLE(1);
    if (length == 0xFF) {
        length = ReadLE(2);
        if (length == 0xFFFE) {
            wide = true;
            // After the marker the length starts afresh in its shortest form: FF FE FF 05
            // announces five 16-bit characters, ten bytes of text.
            length = ReadLE(1);
            if (length == 0xFF) {
                length = ReadLE(2);
            }
        }
        if (length == 0xFFFF) {
            length = ReadLE(4);
        }
    }
    const std::size_t charSize = wide ? 2 : 1;
    // Checked in bytes before the text is touched, which also bounds the memory taken for `units`
    // below.
    Require(static_cast<std::size_t>(length), charSize);
    const auto* start = input.data() + position;
    position += static_cast<std::size_t>(length) * charSize;
    if (!wide) {
        utf8 = Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(start), length));
    } else {
        std::u16string units(length, u'\0');
        for (std::size_t i = 0; i < length; ++i) {
            units[i] = static_cast<char16_t>(start[2 * i] | (start[2 * i + 1] << 8));
        }
        utf8 = Utf16ToUtf8(units);
    }
    // The UTF-8 size is known only after the conversion, so the charge comes last; when it throws,
    // `utf8` already holds the new text.
    ChargeStrings(utf8.size());
    return *this;
}

std::int64_t CArchive::ReadInt64() { return static_cast<std::int64_t>(ReadLE(8)); }
std::int32_t CArchive::ReadInt() { return static_cast<std::int32_t>(ReadLE(4)); }
std::uint32_t CArchive::ReadUInt() { return static_cast<std::uint32_t>(ReadLE(4)); }

float CArchive::ReadFloat() {
    float v = 0;
    *this >> v;
    return v;
}

std::string CArchive::ReadString() {
    std::string s;
    *this >> s;
    return s;
}

void CArchive::WriteCount(std::size_t count) {
    // 0xFFFF marks the long form, so a count of 65535 itself needs it: 65534 takes two bytes,
    // 65535 takes six.
    if (count < 0xFFFF) {
        *this << static_cast<std::uint16_t>(count);
    } else {
        *this << static_cast<std::uint16_t>(0xFFFF) << static_cast<std::uint32_t>(count);
    }
}

std::size_t CArchive::ReadCount(std::size_t minItemSize) {
    std::size_t count = static_cast<std::size_t>(ReadLE(2));
    if (count == 0xFFFF) {
        count = static_cast<std::size_t>(ReadLE(4));
    }
    Require(count, minItemSize);
    return count;
}

void CArchive::WriteClass(const CRuntimeClass* runtimeClass) {
    // Classes are matched by address, so each class must have a single CRuntimeClass object.
    for (const auto& [known, index] : classes) {
        if (known != runtimeClass) {
            continue;
        }
        // Index 0x7FFF with the class bit would read as 0xFFFF, the tag of a new class, so the
        // short form ends just below it.
        if (index < kBigObjectTag) {
            *this << static_cast<std::uint16_t>(kClassTag | index);
        } else {
            *this << kBigObjectTag << static_cast<std::uint32_t>(kBigClassTag | index);
        }
        return;
    }
    const std::size_t nameLength = std::strlen(runtimeClass->className);
    *this << kNewClassTag << runtimeClass->schema << static_cast<std::uint16_t>(nameLength);
    WriteRaw(runtimeClass->className, nameLength);
    // Classes and objects share the counter. The first object written gives its class index 1 and
    // takes 2 itself; a second of that class is tagged 0x8001 and takes 3.
    classes.emplace_back(runtimeClass, mapCount++);
}

void CArchive::WriteObject(const CObject* object) {
    if (object == nullptr) {
        *this << kNullTag;
        return;
    }
    WriteClass(object->GetRuntimeClass());
    objectMemory += object->GetRuntimeClass()->GetObjectSize();
    ++mapCount; // the object's own index; it is never referred to again
    // The object's index must be counted before this call, since objects stored inside it take the
    // indexes that follow. ReadObject counts in the same order.
    const_cast<CObject*>(object)->Serialize(*this);
}

const CRuntimeClass* CArchive::LoadNewClass() {
    const std::uint16_t schema = static_cast<std::uint16_t>(ReadLE(2));
    const std::size_t nameLength = static_cast<std::size_t>(ReadLE(2));
    if (nameLength == 0 || nameLength >= kMaxClassNameLength) {
        Fail(Cause::BadClass, "a class name of impossible length");
    }
    std::string name(nameLength, '\0');
    ReadRaw(name.data(), nameLength);
    const CRuntimeClass* runtimeClass = registry->Find(name);
    if (runtimeClass == nullptr) {
        Fail(Cause::BadClass, "unknown class " + Cp1252ToUtf8(name));
    }
    if (runtimeClass->schema != schema) {
        Fail(Cause::BadSchema, "class " + Cp1252ToUtf8(name) + " has schema " + std::to_string(schema));
    }
    // The index must advance just as in WriteClass, or later class references would name the wrong
    // class.
    classes.emplace_back(runtimeClass, mapCount++);
    return runtimeClass;
}

// Returns the class a tag names, or null when the tag refers to an object (its index in
// `objectTag`, 0 for the null tag).
const CRuntimeClass* CArchive::ReadClassAfterTag(std::uint16_t tag, std::uint32_t& objectTag) {
    // Tested first, because 0xFFFF also has the class bit set.
    if (tag == kNewClassTag) {
        return LoadNewClass();
    }
    if (tag == kBigObjectTag) {
        objectTag = static_cast<std::uint32_t>(ReadLE(4));
    } else {
        // Moves the class bit of a short tag to the top of 32 bits, so both forms are tested alike
        // below: 0x8003 becomes 0x80000003.
        objectTag = (static_cast<std::uint32_t>(tag & kClassTag) << 16) | (tag & ~kClassTag);
    }
    if ((objectTag & kBigClassTag) == 0) {
        return nullptr;
    }
    const std::uint32_t index = objectTag & ~kBigClassTag;
    // The binary search relies on classes being appended with rising indexes.
    const auto known = std::lower_bound(classes.begin(), classes.end(), index,
                                        [](const auto& entry, std::uint32_t wanted) { return entry.second < wanted; });
    // The search stops at the first index not below the one wanted. With classes at 1 and 3, a
    // reference to 2, an object's index, lands on 3 and is refused.
    if (known == classes.end() || known->second != index) {
        Fail(Cause::BadIndex, "a class reference to index " + std::to_string(index));
    }
    return known->first;
}

std::unique_ptr<CObject> CArchive::ReadObject(const CRuntimeClass* expected) {
    std::uint32_t objectTag = 0;
    const CRuntimeClass* runtimeClass = ReadClassAfterTag(static_cast<std::uint16_t>(ReadLE(2)), objectTag);
    if (runtimeClass == nullptr) {
        if (objectTag == kNullTag) {
            return nullptr;
        }
        Fail(Cause::BadIndex, "a second reference to object " + std::to_string(objectTag));
    }
    // Checked before anything is created; SerializeObList relies on the kind when it casts the
    // result to T without a further test.
    if (!runtimeClass->IsCreatable() || !runtimeClass->IsDerivedFrom(expected)) {
        Fail(Cause::BadClass, std::string("unexpected class ") + runtimeClass->className);
    }
    // Serialize may call ReadObject again, so this bounds the recursion: 64 levels load, the 65th
    // throws.
    if (objectDepth >= kMaxObjectDepth) {
        Fail(Cause::Malformed, "objects nested too deeply");
    }
    const std::size_t size = runtimeClass->GetObjectSize();
    // The middle test keeps the subtraction from wrapping when the budget was set below what is
    // already used.
    if (objectsRead >= objectLimit || objectMemory > objectMemoryBudget || size > objectMemoryBudget - objectMemory) {
        Fail(Cause::BadCount, "more objects than a file of its kind holds");
    }
    // Counted before Serialize runs, so that nested objects are charged on top of the one that
    // holds them.
    ++objectsRead;
    objectMemory += size;
    std::unique_ptr<CObject> object = runtimeClass->createObject();
    ++mapCount; // the object's own index, which no class reference may name
    // Lowers the depth on return and also when Serialize throws.
    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    } guard{++objectDepth};
    object->Serialize(*this);
    return object;
}

void SerializeStringArray(CArchive& ar, std::vector<std::string>& strings, std::size_t maxCount) {
    if (ar.IsStoring()) {
        ar.WriteCount(strings.size());
        for (const std::string& s : strings) {
            ar << s;
        }
        return;
    }
    // The string objects are charged before they are made: the count is then known to fit.
    const std::size_t count = ar.ReadCount(1);
    if (count > maxCount) {
        Fail(Cause::BadCount, "more strings in an array than it may hold");
    }
    ar.ChargeStrings(count * sizeof(std::string));
    // Filled apart and moved over at the end, so a load that throws midway leaves the caller's
    // strings as they were.
    std::vector<std::string> loaded;
    loaded.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        loaded.push_back(ar.ReadString());
    }
    strings = std::move(loaded);
}

void SerializeWordArray(CArchive& ar, std::vector<std::uint16_t>& words) {
    if (ar.IsStoring()) {
        ar.WriteCount(words.size());
        for (const std::uint16_t w : words) {
            ar << w;
        }
        return;
    }
    // ReadCount has shown that two bytes per element remain, so the vector is no larger than the
    // input can fill.
    std::vector<std::uint16_t> loaded(ar.ReadCount(2));
    for (std::uint16_t& w : loaded) {
        ar >> w;
    }
    words = std::move(loaded);
}

void SerializeByteArray(CArchive& ar, std::vector<std::uint8_t>& bytes) {
    if (ar.IsStoring()) {
        ar.WriteCount(bytes.size());
        ar.WriteRaw(bytes.data(), bytes.size());
        return;
    }
    std::vector<std::uint8_t> loaded(ar.ReadCount(1));
    ar.ReadRaw(loaded.data(), loaded.size());
    bytes = std::move(loaded);
}

namespace {

template <class T> void SerializeFixedCount(CArchive& ar, std::vector<T>& values, std::int32_t count) {
    if (count < 0) {
        Fail(Cause::BadCount, "a negative count");
    }
    if (ar.IsStoring()) {
        // Surplus values are allowed and not written. Too few is the calling code's error and not
        // a damaged file, hence a logic_error instead of a CArchiveException.
        if (values.size() < static_cast<std::size_t>(count)) {
            throw std::logic_error("fewer values than the stored count");
        }
        for (std::int32_t i = 0; i < count; ++i) {
            ar << values[static_cast<std::size_t>(i)];
        }
        return;
    }
    // The size in memory serves as the size on disk here: both element types used, float and
    // 32-bit unsigned, take four bytes in each.
    ar.Require(static_cast<std::size_t>(count), sizeof(T));
    std::vector<T> loaded(static_cast<std::size_t>(count));
    for (T& v : loaded) {
        ar >> v;
    }
    values = std::move(loaded);
}

} // namespace

// Each float is read through the checked operator, so one infinity or NaN refuses the whole array.
void SerializeFloats(CArchive& ar, std::vector<float>& values, std::int32_t count) {
    SerializeFixedCount(ar, values, count);
}

void SerializeUInts(CArchive& ar, std::vector<std::uint32_t>& values, std::int32_t count) {
    SerializeFixedCount(ar, values, count);
}
