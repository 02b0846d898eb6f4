// platform/Archive.h: the byte layout of the class-tagged archive that documents and result files use.
#pragma once

#include "platform/Object.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A stored archive that does not match its layout. Loading code throws it; whoever started the
// load reports it and keeps what it had before.
class CAppContext;

class CArchiveException : public std::runtime_error {
public:
    enum class Cause { EndOfFile, BadIndex, BadClass, BadSchema, BadCount, Malformed };
    CArchiveException(Cause cause, const std::string& what) : std::runtime_error(what), cause(cause) {}
    Cause GetCause() const { return cause; }

private:
    Cause cause;
};

// One archive, either storing (bytes accumulate in memory, to be written to a file in one piece)
// or loading (over bytes read whole from a file). Numbers are little-endian; strings are
// Windows-1252 on disk and UTF-8 in memory. Every count and length read is checked against the
// bytes left before anything is allocated; a float or double that is not finite is refused.
class CArchive {
public:
    // A storing archive.
    CArchive();
    // A storing archive that writes into `buffer`'s memory, emptied first: a caller that stores
    // again and again hands back the bytes it took, and each store needs no new block.
    explicit CArchive(std::vector<std::uint8_t> buffer);
    // A loading archive over `bytes`, which must outlive it; objects are created from `registry`.
    CArchive(std::span<const std::uint8_t> bytes, const CClassRegistry& registry);

    bool IsStoring() const { return storing; }
    bool IsLoading() const { return !storing; }

    // The application context that stored objects reach through the archive while they are
    // read or written (the component database, the climate list); null when none was set.
    void SetContext(CAppContext* appContext) { context = appContext; }
    CAppContext* GetContext() const { return context; }

    // Storing: the bytes written so far; TakeBytes hands them over once the archive is done (a
    // project's bytes hold a climate year: a copy costs as much as writing them). None once the
    // archive went past its limit.
    const std::vector<std::uint8_t>& GetBytes() const { return output; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(output); }
    // Storing: the most bytes the archive holds [bytes]. A write that would pass it lets go of the
    // bytes held, and from then on the archive only counts what is written: a writer learns how
    // large its file would be without holding more than the limit. No limit by default.
    void LimitStoredBytes(std::size_t limit) { storedLimit = limit; }
    bool IsPastLimit() const { return pastLimit; }
    // Storing: every byte written, those only counted past the limit too [bytes].
    std::uintmax_t GetStoredSize() const { return pastLimit ? countedSize : output.size(); }
    // Loading: bytes not yet read, and the read position.
    std::size_t BytesLeft() const { return input.size() - position; }
    std::size_t GetPosition() const { return position; }
    // Loading: throws EndOfFile unless `count` items of `itemSize` bytes each can still follow.
    void Require(std::size_t count, std::size_t itemSize = 1) const;
    // Loading: the reader marks the point from which the bytes read show the file to be of its
    // kind, so that a failure after it tells a damaged file from one of another kind.
    void MarkKindRecognised() { kindRecognised = true; }
    bool IsKindRecognised() const { return kindRecognised; }

    CArchive& operator<<(std::int8_t v) { return WriteRaw(&v, 1); }
    CArchive& operator<<(std::uint8_t v) { return WriteRaw(&v, 1); }
    CArchive& operator<<(std::int16_t v) { return WriteLE(static_cast<std::uint16_t>(v), 2); }
    CArchive& operator<<(std::uint16_t v) { return WriteLE(v, 2); }
    CArchive& operator<<(std::int32_t v) { return WriteLE(static_cast<std::uint32_t>(v), 4); }
    CArchive& operator<<(std::uint32_t v) { return WriteLE(v, 4); }
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);
    CArchive& operator<<(std::string_view utf8);
    CArchive& operator<<(const std::string& utf8) { return *this << std::string_view(utf8); }
    CArchive& operator<<(const char* utf8) { return *this << std::string_view(utf8); }
    CArchive& operator<<(bool) = delete; // stored flags are ints: say which width

    CArchive& operator>>(std::int8_t& v);
    CArchive& operator>>(std::uint8_t& v);
    CArchive& operator>>(std::int16_t& v);
    CArchive& operator>>(std::uint16_t& v);
    CArchive& operator>>(std::int32_t& v);
    CArchive& operator>>(std::uint32_t& v);
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(std::string& utf8);
    CArchive& operator>>(bool&) = delete;

    // 64-bit values are written by name, so that a size_t never slips in as 8 bytes.
    CArchive& WriteInt64(std::int64_t v) { return WriteLE(static_cast<std::uint64_t>(v), 8); }
    std::int64_t ReadInt64();

    // Typed reads for code that reads a value into an expression.
    std::int32_t ReadInt();
    std::uint32_t ReadUInt();
    float ReadFloat();
    std::string ReadString();

    // Raw bytes, without a length.
    CArchive& WriteRaw(const void* data, std::size_t size);
    void ReadRaw(void* data, std::size_t size);
    // Loading: passes over `bytes` when they come next and says so; reads nothing otherwise.
    bool SkipIfNext(std::span<const std::uint8_t> bytes);

    // Element counts of lists and arrays: 16-bit, or 0xFFFF and 32-bit.
    void WriteCount(std::size_t count);
    // Reads a count and checks that as many items of at least `minItemSize` bytes can follow.
    std::size_t ReadCount(std::size_t minItemSize);

    // Class-tagged objects. A null pointer is stored as the null tag.
    void WriteObject(const CObject* object);
    // Reads an object of a registered class that is a kind of `expected`: null for the null tag.
    // An unknown class, another schema, a class of another kind, an index out of range and a
    // second reference to an object already read (which would give it two owners) all throw.
    std::unique_ptr<CObject> ReadObject(const CRuntimeClass* expected);

    // Deepest nesting of objects inside objects that a load accepts.
    static constexpr int kMaxObjectDepth = 64;

    // Loading: most objects the whole load may create; one more throws BadCount. An object can
    // take far more memory than its bytes on disk, so readers of files that may be hostile set
    // it above what any file of their kind holds. No limit by default.
    void SetObjectLimit(std::size_t limit) { objectLimit = limit; }
    // Loading: objects the load may still create.
    std::size_t ObjectsLeft() const { return objectLimit > objectsRead ? objectLimit - objectsRead : 0; }

    // Loading: the memory that the objects of the whole load may take, counted by the sizes of
    // their classes [bytes]; an object past it throws BadCount. No budget by default.
    void SetObjectMemoryBudget(std::size_t bytes) { objectMemoryBudget = bytes; }
    // The memory of the objects read so far, or (storing) written so far [bytes]: a writer
    // compares it with the budget its reader will set.
    std::size_t GetObjectMemory() const { return objectMemory; }
    // Loading: the most objects of `runtimeClass` the whole load may hold, by the object limit
    // and the memory budget.
    std::size_t GetMostObjectsOf(const CRuntimeClass& runtimeClass) const;

    // Loading: the memory that the strings of one load may take [bytes]. A string costs its
    // text, and a string object besides when it is an element of an array: an empty string in
    // an array takes one byte of the file and some tens of bytes of memory. Charges past the
    // budget throw BadCount. By default it grows with the bytes loaded, above what any file
    // that a writer of this family produces can need.
    void SetStringBudget(std::size_t bytes) { stringBudget = bytes; }
    // Takes `bytes` from the string budget, or throws BadCount when it does not hold them.
    void ChargeStrings(std::size_t bytes);
    static constexpr std::size_t kStringBudgetBase = std::size_t{16} << 20;
    static constexpr std::size_t kStringBudgetPerByte = 4;

private:
    CArchive& WriteLE(std::uint64_t value, int bytes);
    void CountPastLimit(std::size_t size);
    std::uint64_t ReadLE(int bytes);
    void WriteClass(const CRuntimeClass* runtimeClass);
    const CRuntimeClass* ReadClassAfterTag(std::uint16_t tag, std::uint32_t& objectTag);
    const CRuntimeClass* LoadNewClass();

    bool storing;
    std::vector<std::uint8_t> output;
    std::size_t storedLimit = SIZE_MAX;
    bool pastLimit = false;
    std::uintmax_t countedSize = 0; // past the limit: every byte written
    std::span<const std::uint8_t> input;
    std::size_t position = 0;
    const CClassRegistry* registry = nullptr;
    CAppContext* context = nullptr;

    // One index counter for classes and objects, starting at 1 (0 is the null tag).
    std::uint32_t mapCount = 1;
    // The classes written or read, each with its index, in the order of their indexes. The
    // objects' own indexes are only counted: a file of millions of table cells keeps no slot for each.
    std::vector<std::pair<const CRuntimeClass*, std::uint32_t>> classes;
    int objectDepth = 0;
    std::size_t objectsRead = 0;
    std::size_t objectLimit = SIZE_MAX;
    std::size_t objectMemory = 0;
    std::size_t objectMemoryBudget = SIZE_MAX;
    std::size_t stringBudget = SIZE_MAX;
    bool kindRecognised = false;
};

// Object list: count, then each object with its class tag. Loading replaces the list; a null
// entry, an object that is no kind of T and a count above `maxCount` are refused.
template <class T>
void SerializeObList(CArchive& ar, std::vector<std::unique_ptr<T>>& list, std::size_t maxCount = SIZE_MAX) {
    if (ar.IsStoring()) {
        ar.WriteCount(list.size());
        for (const auto& object : list) {
            ar.WriteObject(object.get());
        }
        return;
    }
    const std::size_t count = ar.ReadCount(2);
    if (count > maxCount) {
        throw CArchiveException(CArchiveException::Cause::BadCount,
                                "more objects in a list than it may hold");
    }
    std::vector<std::unique_ptr<T>> loaded;
    loaded.reserve(std::min(count, ar.ObjectsLeft()));
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_ptr<CObject> object = ar.ReadObject(&T::runtimeClass);
        if (!object) {
            throw CArchiveException(CArchiveException::Cause::Malformed, "empty entry in an object list");
        }
        loaded.emplace_back(static_cast<T*>(object.release()));
    }
    list = std::move(loaded);
}

// String array: count, then the strings. Loading refuses a count above `maxCount`, which the
// caller takes from what the array means (a legend's rows, the zones a file may hold), and
// charges every string to the archive's string budget.
void SerializeStringArray(CArchive& ar, std::vector<std::string>& strings, std::size_t maxCount);
// 16-bit array and byte array: count, then the elements.
void SerializeWordArray(CArchive& ar, std::vector<std::uint16_t>& words);
void SerializeByteArray(CArchive& ar, std::vector<std::uint8_t>& bytes);

// `count` floats or 32-bit values without a count before them (the count is stored elsewhere).
// Loading checks the count against the bytes left and replaces the vector.
void SerializeFloats(CArchive& ar, std::vector<float>& values, std::int32_t count);
void SerializeUInts(CArchive& ar, std::vector<std::uint32_t>& values, std::int32_t count);
