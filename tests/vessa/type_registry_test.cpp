/*
 * Tests how TypeRegistryImpl maps declared adapter ids to on-disk ids, how it refuses ids out of
 * range and duplicate ids, and how it picks an adapter for a value. An exact type match beats an
 * earlier base-class match, and a derived value with no adapter of its own falls back to the first
 * base-class adapter. Shape, Circle and SizeAdapter supply a small custom-type hierarchy stored as
 * one byte, and shadeAdapter builds enum adapters for Shade that store positions.
 */
#include "tests/vessa/test_support.h"
#include "vessa/default_adapters.h"
#include "vessa/enum_adapter.h"
#include "vessa/type_registry.h"
#include "vessa/vessa_error.h"

namespace vessa::test {
namespace {

enum class Shade { light, dark, dim };

// An application type with a small class hierarchy, to see exact-type and instance-of lookups.
class Shape : public CustomValue
{
public:
    explicit Shape(int size)
        : size(size)
    { }
    bool equals(const CustomValue &other) const override
    {
        auto o = dynamic_cast<const Shape *>(&other);
        // Comparing type() as well keeps a Shape from equalling a Circle of the same size.
        return o && o->type() == type() && o->size == size;
    }
    int size;
};

class Circle final : public Shape
{
public:
    using Shape::Shape;
};

template<typename T> class SizeAdapter : public TypedAdapter<T>
{
public:
    explicit SizeAdapter(int id)
        : m_id(id)
    { }
    int typeId() const override { return m_id; }

protected:
    // The size is stored in one byte, so only sizes 0 to 255 round-trip.
    T readValue(BinaryReaderImpl &reader) const override { return T(reader.readByte()); }
    void writeValue(BinaryWriterImpl &writer, const T &value) const override
    {
        writer.writeByte(static_cast<std::uint8_t>(value.size));
    }

private:
    int m_id;
};

std::shared_ptr<EnumAdapter<Shade>> shadeAdapter(int id, bool nullSafe)
{
    // The names are in enum order, so the positions are light 0, dark 1 and dim 2.
    return std::make_shared<EnumAdapter<Shade>>(
        id, std::vector<std::string> {"light", "dark", "dim"}, nullSafe);
}

TEST(VessaTypeRegistry, CalculateTypeIdFollowsTheRanges)
{
    struct Case
    {
        int declared;
        bool internal;
        int resolved;
    } cases[] = {{0, false, 32},        {150, false, 182}, {223, false, 255}, {224, false, 320},
                 {65439, false, 65535}, {18, true, 18},    {31, true, 31},    {32, true, 256}};
    // Application ids 0 to 223 are shifted by 32 (150 gives 182), and 224 and up by 96 (224 gives
    // 320, 65439 gives 65535). Internal ids below 32 stay as they are, while internal 32 moves to
    // 256.
    for (const auto &c : cases)
        EXPECT_EQ(TypeRegistryImpl::calculateTypeId(c.declared, c.internal), c.resolved)
            << c.declared;
}

TEST(VessaTypeRegistry, RejectsIdsOutOfRange)
{
    // One below the lowest allowed id and one above the highest.
    for (int id : {-1, 65440}) {
        try {
            TypeRegistryImpl::calculateTypeId(id, false);
            FAIL();
        } catch (const VessaError &e) {
            EXPECT_EQ(e.kind(), VessaError::Kind::InvalidTypeId);
            EXPECT_EQ(e.message(),
                      "TypeId " + std::to_string(id)
                          + " not allowed. Type ids must be in the range 0 <= "
                            "typeId <= 65439.");
        }
    }
}

TEST(VessaTypeRegistry, AdapterIdsOnDisk)
{
    TypeRegistryImpl registry;
    registry.registerAdapter(shadeAdapter(150, false));
    // Declared 150 becomes on-disk id 182, 0xb6, the first byte of the encoding.
    EXPECT_EQ(toHex(encode(Value::of(Shade::dark), &registry)),
              toHex(hex("b6 00 00 00 00 00 00 f0 3f")));

    TypeRegistryImpl extended;
    extended.registerAdapter(shadeAdapter(224, false));
    // Declared 224 falls in the upper range, so its id 320 is written in a longer form, and decode
    // reads it back as the same value.
    EXPECT_EQ(toHex(encode(Value::of(Shade::dim), &extended)),
              toHex(hex("15 40 01 00 00 00 00 00 00 00 40")));
    EXPECT_EQ(decode(hex("15 40 01 00 00 00 00 00 00 00 40"), &extended), Value::of(Shade::dim));
}

TEST(VessaTypeRegistry, DuplicateApplicationIdFails)
{
    TypeRegistryImpl registry;
    registry.registerAdapter(shadeAdapter(150, false));
    try {
        // A different value type under the same id still fails, because duplicates are judged by
        // id.
        registry.registerAdapter(std::make_shared<SizeAdapter<Shape>>(150));
        FAIL();
    } catch (const VessaError &e) {
        EXPECT_EQ(e.kind(), VessaError::Kind::DuplicateAdapter);
        EXPECT_EQ(e.message(), "There is already a TypeAdapter for typeId 150.");
    }
    // The engine's own registrations replace silently.
    registry.registerDefaultAdapters();
    EXPECT_NO_THROW(registry.registerDefaultAdapters());
    // 5 is the Shade adapter plus the four default adapters, each kept once despite the second
    // call.
    EXPECT_EQ(registry.adapters().size(), 5u);
}

TEST(VessaTypeRegistry, UnknownTypeOnWriteNamesTheType)
{
    TypeRegistryImpl registry;
    try {
        encode(Value::of(Shade::dark), &registry);
        FAIL();
    } catch (const VessaError &e) {
        EXPECT_EQ(e.kind(), VessaError::Kind::UnknownType);
        // The message names the value's C++ type as the compiler reports it, anonymous namespace
        // included.
        EXPECT_EQ(e.message(),
                  "Cannot write, unknown type: vessa::test::(anonymous namespace)::"
                  "Shade. Did you forget to register an adapter?");
    }
}

TEST(VessaTypeRegistry, ExactTypeWinsOverEarlierInstanceOfMatch)
{
    TypeRegistryImpl registry;
    registry.registerAdapter(std::make_shared<SizeAdapter<Shape>>(1));
    registry.registerAdapter(std::make_shared<SizeAdapter<Circle>>(2));
    // Declared 1 and 2 become 33 and 34. Circle gets 34 although the Shape adapter was registered
    // first and also matches it.
    EXPECT_EQ(registry.findAdapterForValue(Value::of(Circle(3)))->typeId, 34);
    EXPECT_EQ(registry.findAdapterForValue(Value::of(Shape(3)))->typeId, 33);

    // Without an adapter of its own type, a derived value uses the first base-type adapter.
    TypeRegistryImpl baseOnly;
    baseOnly.registerAdapter(std::make_shared<SizeAdapter<Shape>>(7));
    baseOnly.registerAdapter(std::make_shared<SizeAdapter<Shape>>(8));
    // Declared 7 becomes 39: of two equal base-class matches, the first registered one wins over
    // 8.
    EXPECT_EQ(baseOnly.findAdapterForValue(Value::of(Circle(3)))->typeId, 39);
    // A plain int is handled without any registered adapter, so none is found for it.
    EXPECT_EQ(baseOnly.findAdapterForValue(Value(3)), nullptr);
}

TEST(VessaTypeRegistry, DefaultAdaptersPickDateTimeKindsByExactType)
{
    const auto &registry = defaultRegistry();
    ASSERT_EQ(registry.adapters().size(), 4u);
    // The adapter list keeps registration order, which is not the order of the ids.
    EXPECT_EQ(registry.adapters()[0].typeId, 18);
    EXPECT_EQ(registry.adapters()[1].typeId, 16);
    EXPECT_EQ(registry.adapters()[2].typeId, 17);
    EXPECT_EQ(registry.adapters()[3].typeId, 20);
    // A value without a time zone also counts as a DateTime, but it gets adapter 16 for its exact
    // type instead of 18.
    EXPECT_EQ(registry.findAdapterForValue(Value::dateTimeWithoutTimeZone(1))->typeId, 16);
    EXPECT_EQ(registry.findAdapterForValue(Value::dateTime(1, false))->typeId, 18);
}

TEST(VessaEnumAdapter, NullSafeReadTurnsUnknownPositionsIntoNull)
{
    TypeRegistryImpl registry;
    registry.registerAdapter(shadeAdapter(158, true));
    registry.registerAdapter(shadeAdapter(150, false));
    // Adapter 158 -> id 190 (0xbe); position 3 and -1 do not exist.
    EXPECT_EQ(decode(hex("be 00 00 00 00 00 00 00 40"), &registry), Value::of(Shade::dim));
    // With the null-safe adapter an unknown position reads as null; the same bytes under id 182,
    // whose adapter is not null-safe, throw.
    EXPECT_TRUE(decode(hex("be 00 00 00 00 00 00 08 40"), &registry).isNull());
    EXPECT_TRUE(decode(hex("be 00 00 00 00 00 00 f0 bf"), &registry).isNull());
    EXPECT_THROW(decode(hex("b6 00 00 00 00 00 00 08 40"), &registry), VessaError);
    // describe prints the name at the enum position as JSON text.
    EXPECT_EQ(registry.findAdapterForTypeId(190)->adapter->describe(Value::of(Shade::dark)),
              "\"dark\"");
}

} // namespace
} // namespace vessa::test
