// Byte layout of the archive: numbers, strings, counts, class tags, and refusal of bad input.
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TERVAK_TEST_UNIT {

namespace {

using Bytes = std::vector<std::uint8_t>;

// A small persistent class with one int, and a container holding a list of them.
class CLeaf : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void Serialize(CArchive& ar) override { ar.IsStoring() ? ar << value : ar >> value; }
    std::int32_t value = 0;
};
const CRuntimeClass CLeaf::runtimeClass{"CLeaf", 1, &CObject::runtimeClass, &CreateObject<CLeaf>};

class CNode : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void Serialize(CArchive& ar) override { SerializeObList(ar, children); }
    std::vector<std::unique_ptr<CObject>> children;
};
const CRuntimeClass CNode::runtimeClass{"CNode", 1, &CObject::runtimeClass, &CreateObject<CNode>};

// Declares CLeaf as its base though it derives from it in code: no kind of CLeaf.
class COther : public CLeaf {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};
const CRuntimeClass COther::runtimeClass{"COther", 1, &CObject::runtimeClass, &CreateObject<COther>};

CClassRegistry TestRegistry() {
    CClassRegistry registry;
    registry.Register(CLeaf::runtimeClass);
    registry.Register(CNode::runtimeClass);
    registry.Register(COther::runtimeClass);
    return registry;
}

Bytes Prefix(const Bytes& bytes, std::size_t n) { return Bytes(bytes.begin(), bytes.begin() + n); }

TEST(Archive, WritesNumbersLittleEndian) {
    CArchive ar;
    ar << std::int32_t{-2} << std::uint16_t{0x1234} << 1.5f;
    ar.WriteInt64(0x0102030405060708);
    EXPECT_EQ(ar.GetBytes(), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0x00, 0x00, 0xC0, 0x3F, 8, 7, 6, 5, 4, 3,
                                    2, 1}));
}

// An archive over a buffer handed back writes from its start, in the buffer's own memory.
TEST(Archive, StoresIntoAHandedBackBufferFromItsStart) {
    Bytes buffer(64, 0xAA);
    const std::uint8_t* memory = buffer.data();
    CArchive ar(std::move(buffer));
    ar << std::int32_t{-2} << std::uint8_t{7};
    EXPECT_EQ(ar.GetBytes(), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 7}));
    EXPECT_EQ(ar.TakeBytes().data(), memory);
}

// A limited archive holds at most its limit. Past it, what it held goes and what follows is only
// counted: the whole size is still known, also where the bytes dropped had named the classes.
TEST(Archive, PastItsLimitAStoringArchiveOnlyCountsWhatIsWritten) {
    CNode node;
    for (int v = 0; v < 100; ++v) {
        node.children.push_back(std::make_unique<CLeaf>());
        node.children.push_back(std::make_unique<CNode>());
    }
    const auto store = [&node](CArchive& ar) {
        ar.WriteObject(&node);
        ar << std::string(300, 'x');
        ar.WriteObject(&node);
    };
    CArchive whole;
    store(whole);
    const std::size_t size = whole.GetBytes().size();
    const struct {
        const char* what;
        std::size_t limit;
        bool past;
    } cases[] = {
        {"far below the size", size / 3, true},
        {"one byte below", size - 1, true},
        {"at the size", size, false},
        {"above it", size + 100, false},
        {"none", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CArchive ar;
        ar.LimitStoredBytes(c.limit);
        store(ar);
        EXPECT_EQ(ar.IsPastLimit(), c.past);
        EXPECT_EQ(ar.GetStoredSize(), size);
        EXPECT_LE(ar.GetBytes().capacity(), c.limit);
        EXPECT_EQ(ar.GetBytes(), c.past ? Bytes{} : whole.GetBytes());
    }
}

// Passing over known bytes: only when they all come next, and then exactly past them.
TEST(Archive, SkipsKnownBytesOnlyWhenTheyComeNext) {
    const Bytes stored{1, 2, 3, 4, 5};
    const struct {
        Bytes known;
        std::size_t readFirst;
        bool skipped;
    } cases[] = {{{1, 2, 3}, 0, true},  {{3, 4, 5}, 2, true},  {{}, 5, true},        {{1, 2, 4}, 0, false},
                 {{3, 4, 5, 6}, 2, false}, {{2, 3}, 0, false}, {{1, 2, 3, 4, 5}, 0, true}};
    const CClassRegistry registry;
    for (const auto& c : cases) {
        CArchive ar(stored, registry);
        Bytes first(c.readFirst);
        ar.ReadRaw(first.data(), first.size());
        EXPECT_EQ(ar.SkipIfNext(c.known), c.skipped) << c.readFirst << " + " << c.known.size();
        EXPECT_EQ(ar.GetPosition(), c.readFirst + (c.skipped ? c.known.size() : 0)) << c.readFirst;
    }
}

TEST(Archive, StringLengthPrefixesByLength) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0x2C, 0x01}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    CClassRegistry registry;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'x');
        CArchive out;
        out << text;
        ASSERT_EQ(out.GetBytes().size(), c.prefix.size() + c.length);
        EXPECT_EQ(Prefix(out.GetBytes(), c.prefix.size()), c.prefix);
        CArchive in(out.GetBytes(), registry);
        EXPECT_EQ(in.ReadString(), text);
        EXPECT_EQ(in.BytesLeft(), 0u);
    }
}

TEST(Archive, StringsAreWindows1252OnDisk) {
    CArchive out;
    out << std::string("Årlig €");
    EXPECT_EQ(out.GetBytes(), (Bytes{7, 0xC5, 'r', 'l', 'i', 'g', ' ', 0x80}));
    CClassRegistry registry;
    CArchive in(out.GetBytes(), registry);
    EXPECT_EQ(in.ReadString(), "Årlig €");
}

TEST(Archive, ReadsWideStringsOfOtherWriters) {
    const Bytes bytes{0xFF, 0xFE, 0xFF, 2, 0xE5, 0x00, 0xAC, 0x20};
    CClassRegistry registry;
    CArchive in(bytes, registry);
    EXPECT_EQ(in.ReadString(), "å€");
}

TEST(Archive, CountsUseTheLongFormFromFFFF) {
    CArchive ar;
    ar.WriteCount(0xFFFE);
    ar.WriteCount(0xFFFF);
    EXPECT_EQ(ar.GetBytes(), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
}

TEST(Archive, FirstObjectOfAClassCarriesItsNameLaterOnesItsIndex) {
    CLeaf a, b;
    a.value = 7;
    b.value = 8;
    CArchive ar;
    ar.WriteObject(&a);
    ar.WriteObject(&b);
    const Bytes expected{0xFF, 0xFF, 1, 0, 5, 0, 'C', 'L', 'e', 'a', 'f', 7, 0, 0, 0,
                         0x01, 0x80, 8, 0, 0, 0};
    EXPECT_EQ(ar.GetBytes(), expected);
}

TEST(Archive, ClassIndexesPast7FFEUseTheBigForm) {
    // Classes and objects share one counter: fill it with 0x7FFE leaf objects (class index 1,
    // objects 2..0x7FFF), so that the node class takes index 0x8000.
    CArchive ar;
    CLeaf leaf;
    for (int i = 0; i < 0x7FFE; ++i) {
        ar.WriteObject(&leaf);
    }
    const std::size_t start = ar.GetBytes().size();
    CNode node;
    ar.WriteObject(&node);
    ar.WriteObject(&node);
    const Bytes tail(ar.GetBytes().begin() + static_cast<std::ptrdiff_t>(start), ar.GetBytes().end());
    const Bytes expected{0xFF, 0xFF, 1, 0, 5, 0, 'C', 'N', 'o', 'd', 'e', 0, 0,
                         0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80, 0, 0};
    EXPECT_EQ(tail, expected);

    const CClassRegistry registry = TestRegistry();
    CArchive in(ar.GetBytes(), registry);
    for (int i = 0; i < 0x7FFE; ++i) {
        ASSERT_NE(in.ReadObject(&CLeaf::runtimeClass), nullptr);
    }
    EXPECT_TRUE(in.ReadObject(&CObject::runtimeClass)->IsKindOf(&CNode::runtimeClass));
    EXPECT_TRUE(in.ReadObject(&CObject::runtimeClass)->IsKindOf(&CNode::runtimeClass));
    EXPECT_EQ(in.BytesLeft(), 0u);
}

TEST(Archive, ObjectListsRoundTrip) {
    CNode node;
    for (int v : {3, 4, 5}) {
        auto leaf = std::make_unique<CLeaf>();
        leaf->value = v;
        node.children.push_back(std::move(leaf));
    }
    node.children.push_back(std::make_unique<CNode>());
    CArchive out;
    out.WriteObject(&node);
    const CClassRegistry registry = TestRegistry();
    CArchive in(out.GetBytes(), registry);
    auto read = in.ReadObject(&CNode::runtimeClass);
    auto* copy = static_cast<CNode*>(read.get());
    ASSERT_EQ(copy->children.size(), 4u);
    EXPECT_EQ(static_cast<CLeaf*>(copy->children[2].get())->value, 5);
    EXPECT_TRUE(copy->children[3]->IsKindOf(&CNode::runtimeClass));
}

TEST(Archive, KindOfFollowsTheDeclaredBase) {
    COther other;
    EXPECT_FALSE(other.IsKindOf(&CLeaf::runtimeClass));
    EXPECT_TRUE(other.IsKindOf(&CObject::runtimeClass));
    CArchive out;
    out.WriteObject(&other);
    const CClassRegistry registry = TestRegistry();
    CArchive in(out.GetBytes(), registry);
    EXPECT_THROW(in.ReadObject(&CLeaf::runtimeClass), CArchiveException);
}

// Each malformed stream must end in an archive error, never a crash or a huge allocation.
TEST(Archive, RefusesMalformedStreams) {
    enum class Read { Int, String, Object };
    struct Case {
        const char* what;
        Read read;
        Bytes bytes;
    };
    const Case cases[] = {
        {"truncated int", Read::Int, {0x01, 0x02}},
        {"string longer than the rest", Read::String, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}},
        {"unknown class", Read::Object, {0xFF, 0xFF, 1, 0, 3, 0, 'C', 'X', 'Y'}},
        {"other schema", Read::Object, {0xFF, 0xFF, 2, 0, 5, 0, 'C', 'L', 'e', 'a', 'f', 0, 0, 0, 0}},
        {"empty class name", Read::Object, {0xFF, 0xFF, 1, 0, 0, 0}},
        {"class index never defined", Read::Object, {0x05, 0x80}},
        {"back-reference", Read::Object, {0xFF, 0xFF, 1, 0, 5, 0, 'C', 'N', 'o', 'd', 'e', 1, 0, 0x02, 0x00}},
        // Node class 1, node 2, leaf class 3, leaf 4: index 2 is an object's, between two classes.
        {"class reference to an object's index", Read::Object,
         {0xFF, 0xFF, 1, 0, 5, 0, 'C', 'N', 'o', 'd', 'e', 2, 0, 0xFF, 0xFF, 1, 0, 5, 0, 'C', 'L', 'e', 'a', 'f',
          7, 0, 0, 0, 0x02, 0x80, 8, 0, 0, 0}},
        {"null in a list", Read::Object, {0xFF, 0xFF, 1, 0, 5, 0, 'C', 'N', 'o', 'd', 'e', 1, 0, 0x00, 0x00}},
        {"list count past the end", Read::Object,
         {0xFF, 0xFF, 1, 0, 5, 0, 'C', 'N', 'o', 'd', 'e', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {"big class tag out of range", Read::Object, {0xFF, 0x7F, 0x05, 0x00, 0x00, 0x80}},
    };
    const CClassRegistry registry = TestRegistry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CArchive in(c.bytes, registry);
        switch (c.read) {
        case Read::Int:
            EXPECT_THROW(in.ReadInt(), CArchiveException);
            break;
        case Read::String:
            EXPECT_THROW(in.ReadString(), CArchiveException);
            break;
        case Read::Object:
            EXPECT_THROW(in.ReadObject(&CObject::runtimeClass), CArchiveException);
            break;
        }
    }
}

TEST(Archive, RefusesDeepNesting) {
    Bytes bytes{0xFF, 0xFF, 1, 0, 5, 0, 'C', 'N', 'o', 'd', 'e'};
    for (int i = 0; i < 1000; ++i) {
        bytes.insert(bytes.end(), {0x01, 0x00, 0x01, 0x80});
    }
    const CClassRegistry registry = TestRegistry();
    CArchive in(bytes, registry);
    EXPECT_THROW(in.ReadObject(&CObject::runtimeClass), CArchiveException);
}

TEST(Archive, FloatArraysCheckTheirCountFirst) {
    const Bytes bytes{0, 0, 0x80, 0x3F};
    CClassRegistry registry;
    CArchive in(bytes, registry);
    std::vector<float> values;
    EXPECT_THROW(SerializeFloats(in, values, 1 << 30), CArchiveException);
    EXPECT_THROW(SerializeFloats(in, values, -1), CArchiveException);
    SerializeFloats(in, values, 1);
    EXPECT_EQ(values, std::vector<float>{1.0f});
}

TEST(Archive, RefusesNumbersThatAreNotFinite) {
    const CClassRegistry registry;
    for (const float value : {NAN, INFINITY, -INFINITY}) {
        SCOPED_TRACE(value);
        CArchive out;
        out << value << static_cast<double>(value);
        CArchive in(out.GetBytes(), registry);
        float f = 0;
        EXPECT_THROW(in >> f, CArchiveException);
        double d = 0;
        EXPECT_THROW(in >> d, CArchiveException);
    }
}

TEST(Archive, ObjectLimitCountsEveryObjectOfTheLoad) {
    CNode node;
    for (int i = 0; i < 3; ++i) {
        node.children.push_back(std::make_unique<CLeaf>());
    }
    CArchive out;
    out.WriteObject(&node);
    const CClassRegistry registry = TestRegistry();
    for (const std::size_t limit : {3u, 4u}) {
        SCOPED_TRACE(limit);
        CArchive in(out.GetBytes(), registry);
        in.SetObjectLimit(limit);
        if (limit == 4) {
            EXPECT_NE(in.ReadObject(&CNode::runtimeClass), nullptr);
            continue;
        }
        try {
            in.ReadObject(&CNode::runtimeClass);
            ADD_FAILURE() << "read past the limit";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.GetCause(), CArchiveException::Cause::BadCount);
        }
    }
}

// Memory is charged by the classes' sizes, on writing as on reading, so that a writer can check
// the budget its reader will set; one byte short of a load's objects refuses the load.
TEST(Archive, ObjectMemoryBudgetCountsTheSizesOfTheObjects) {
    CNode node;
    node.children.push_back(std::make_unique<CLeaf>());
    node.children.push_back(std::make_unique<COther>());
    CArchive out;
    out.WriteObject(&node);
    const std::size_t memory = sizeof(CNode) + sizeof(CLeaf) + sizeof(COther);
    EXPECT_EQ(out.GetObjectMemory(), memory);
    const CClassRegistry registry = TestRegistry();
    for (const std::size_t budget : {memory, memory - 1}) {
        SCOPED_TRACE(budget);
        CArchive in(out.GetBytes(), registry);
        in.SetObjectMemoryBudget(budget);
        if (budget == memory) {
            EXPECT_NE(in.ReadObject(&CNode::runtimeClass), nullptr);
            EXPECT_EQ(in.GetObjectMemory(), memory);
            continue;
        }
        try {
            in.ReadObject(&CNode::runtimeClass);
            ADD_FAILURE() << "read past the budget";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.GetCause(), CArchiveException::Cause::BadCount);
        }
    }
}

// An array holds at most what its caller says it may; the strings of a load share a budget of
// memory, in which an empty string of an array costs its string object.
TEST(Archive, StringArraysKeepToTheirBoundAndToTheStringBudget) {
    const CClassRegistry registry;
    std::vector<std::string> three{"en", "", std::string(40, 'x')};
    CArchive out;
    SerializeStringArray(out, three, three.size());
    struct Case {
        const char* what;
        std::size_t maxCount;
        std::size_t budget;
        bool read;
    };
    const std::size_t needed = 3 * sizeof(std::string) + 2 + 40;
    const Case cases[] = {
        {"within both", 3, needed, true},
        {"more strings than the bound", 2, SIZE_MAX, false},
        {"the objects past the budget", 3, 3 * sizeof(std::string) - 1, false},
        {"the text past the budget", 3, needed - 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CArchive in(out.GetBytes(), registry);
        in.SetStringBudget(c.budget);
        std::vector<std::string> loaded{"kept"};
        if (c.read) {
            SerializeStringArray(in, loaded, c.maxCount);
            EXPECT_EQ(loaded, three);
            continue;
        }
        EXPECT_THROW(SerializeStringArray(in, loaded, c.maxCount), CArchiveException);
        EXPECT_EQ(loaded, std::vector<std::string>{"kept"});
    }
}

// By default the budget grows with the bytes loaded: a file of nothing but empty strings, which
// costs some tens of times its size in string objects, is refused.
TEST(Archive, TheDefaultStringBudgetRefusesAFileOfEmptyStrings) {
    const std::size_t count = 2 * CArchive::kStringBudgetBase / sizeof(std::string);
    Bytes bytes{0xFF, 0xFF};
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>(count >> shift));
    }
    bytes.resize(bytes.size() + count, 0);
    const CClassRegistry registry;
    CArchive in(bytes, registry);
    std::vector<std::string> loaded;
    EXPECT_THROW(SerializeStringArray(in, loaded, SIZE_MAX), CArchiveException);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
