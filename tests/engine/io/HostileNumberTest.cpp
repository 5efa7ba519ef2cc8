// Numbers no field can hold, in scene and template files: beyond the range of a double (which the
// JSON reader used to let escape as an exception that ended the program), beyond int64, beyond a
// float, beyond 32 bits; alone and inside lists. Each is an error line naming the file and where
// (the line and column, or the object and Type.field), and the scene change does not happen.
#include "ContentFixture.h"

namespace engine::io::test {
namespace {

enum class GaugeMode : int {};

class Gauge : public Behaviour {
public:
    float level = 0.0f;
    int count = 0;
    std::vector<float> marks;
    Vec3 aim{0.0f};
    GaugeMode mode{};
    LayerMask mask;
    std::vector<Listener> onFull;
    void Set(float) {}
    static void Describe(TypeBuilder<Gauge>& t) {
        t.Name("Gauge")
            .Field("level", &Gauge::level)
            .Field("count", &Gauge::count)
            .Field("marks", &Gauge::marks)
            .Field("aim", &Gauge::aim)
            .Field("mode", &Gauge::mode)
            .Field("mask", &Gauge::mask)
            .Field("onFull", &Gauge::onFull)
            .Op("Set", &Gauge::Set);
    }
};
const Registration<Gauge> gaugeRegistration;

struct NumberCase {
    const char* label;
    const char* fields;    // the "fields" of a Gauge on the object "Half" (line 2 of the scene)
    const char* expected;  // part of the error line
};

class HostileNumberTest : public ContentTest, public ::testing::WithParamInterface<NumberCase> {
protected:
    // Loads Good, then tries Bad; the error line of the refused change.
    std::string Refused(const std::string& bad, const char* templ = nullptr) {
        Write("scenes/Good.json", R"({"objects": [{"name": "Keep"}]})");
        Write("scenes/Bad.json", bad);
        if (templ != nullptr) Write("templates/T.json", templ);
        Table({"Good", "Bad"});
        Load();
        EXPECT_TRUE(world.LoadSceneNow("Good"));
        Log::Clear();
        EXPECT_FALSE(world.LoadSceneNow("Bad"));
        EXPECT_EQ(world.scenes().activeSceneName(), "Good");
        EXPECT_NE(world.Find("Keep"), nullptr) << "nothing was unloaded";
        EXPECT_EQ(world.Find("Half"), nullptr) << "nothing was built";
        EXPECT_EQ(Log::ProblemCount(), 1u);
        return Log::Lines().empty() ? std::string() : Log::Lines().back().text;
    }
};

TEST_P(HostileNumberTest, InAFieldIsAnErrorNamingTheFileAndWhere) {
    const NumberCase c = GetParam();
    const std::string line = Refused(std::string("{\"objects\": [\n  {\"name\": \"Half\", \"components\": ") +
                                     "[{\"type\": \"Gauge\", \"fields\": " + c.fields + "}]}]}");
    EXPECT_NE(line.find("Bad.json"), std::string::npos) << line;
    EXPECT_NE(line.find(c.expected), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileNumberTest,
    ::testing::Values(
        // Beyond a double: the file is not read at all; the line says where the number stands.
        NumberCase{"HugePositive", R"({"level": 1e999})", "the number 1e999 at line 2"},
        NumberCase{"HugeNegative", R"({"level": -1e999})", "the number -1e999 at line 2"},
        NumberCase{"HugeInAList", R"({"marks": [1, 2, 1e999]})", "the number 1e999 at line 2"},
        NumberCase{"HugeInAVector", R"({"aim": [0, -1e999, 0]})", "the number -1e999 at line 2"},
        // Beyond int64: read as a fraction, so not a whole number.
        NumberCase{"WholeBeyondInt64", R"({"count": 99999999999999999999})",
                   "object \"Half\", Gauge.count: expected a whole number"},
        NumberCase{"NegativeBeyondInt64", R"({"count": -99999999999999999999})",
                   "Gauge.count: expected a whole number"},
        // Within uint64 but beyond int64: it used to wrap round to -1 and load.
        NumberCase{"UnsignedBeyondInt64", R"({"count": 18446744073709551615})",
                   "Gauge.count: expected a 32-bit whole number"},
        NumberCase{"EnumBeyond32Bits", R"({"mode": 4294967296})", "Gauge.mode: expected a 32-bit whole number"},
        NumberCase{"LayerBeyond32Bits", R"({"mask": [4294967297]})", "Gauge.mask: expected layer numbers 0..31"},
        // Within a double but beyond a float: it used to become an infinity.
        NumberCase{"BeyondAFloat", R"({"level": 1e39})", "Gauge.level: expected a number within the range of a float"},
        NumberCase{"BeyondAFloatInAList", R"({"marks": [1, -1e300]})", "Gauge.marks: element 1: expected a number within"},
        NumberCase{"BeyondAFloatInAVector", R"({"aim": [0, 1e300, 0]})", "Gauge.aim: expected [x, y, z] within"},
        NumberCase{"ListenerArgumentBeyondAFloat",
                   R"({"onFull": [{"target": "Half", "call": "Gauge.Set", "arg": 1e39}]})",
                   "Gauge.onFull: element 0: expected a number within"},
        NumberCase{"ListenerArgumentBeyond32Bits",
                   R"({"onFull": [{"target": "Half", "call": "Gauge.Set", "arg": 18446744073709551615}]})",
                   "Gauge.onFull: element 0: expected a 32-bit whole number"}),
    [](const ::testing::TestParamInfo<NumberCase>& p) { return std::string(p.param.label); });

TEST_F(HostileNumberTest, InAnObjectsPoseOrLayerIsAnError) {
    EXPECT_NE(Refused(R"({"objects": [{"name": "Half", "position": [1e999, 0, 0]}]})")
                  .find("Bad.json: invalid JSON: the number 1e999 at line 1"),
              std::string::npos);
    EXPECT_NE(Refused(R"({"objects": [{"name": "Half", "scale": [1, 1e300, 1]}]})")
                  .find("object \"Half\", scale: expected [x, y, z] within the range of a float"),
              std::string::npos);
    EXPECT_NE(Refused(R"({"objects": [{"name": "Half", "layer": 4294967297}]})")
                  .find("object \"Half\", layer: expected a layer 0..31"),
              std::string::npos);
}

TEST_F(HostileNumberTest, InATemplateIsAnErrorNamingTheTemplate) {
    const std::string line = Refused(R"({"objects": [{"name": "Half"}, {"template": "T"}]})",
                                     "{\"root\": {\n\n  \"position\": [0, 0, -1e999]}}");
    EXPECT_NE(line.find("T.json: invalid JSON: the number -1e999 at line 3"), std::string::npos) << line;
}

TEST_F(ContentTest, HostileValuesInTheClipsFileAreAnError) {
    struct Case {
        const char* clips;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"audio": [{"name": "shot", "length": 1e999}]})", "the number 1e999 at line 1"},
        {R"({"audio": [{"name": "shot", "length": -1e999}]})", "the number -1e999 at line 1"},
        {R"({"audio": [{"name": "shot", "length": 1e39}]})", "shot: expected a length in seconds within the range of a float"},
        {R"({"animation": [{"name": "swing", "length": 1, "tracks": [{"keys": [{"time": 0, "position": [0, 1e300, 0]}]}]}]})",
         "swing: key \"position\": expected [x, y, z] within the range of a float"},
        // A value of the wrong kind where the reader takes a default used to escape as an exception.
        {R"({"animation": [{"name": "swing", "length": 1, "tracks": [{"keys": [{"time": "soon"}]}]}]})",
         "unexpected value"},
    };
    Table({});
    for (const Case& c : cases) {
        Write("clips.json", c.clips);
        Content content(root_);
        const auto error = content.Load();
        ASSERT_TRUE(error) << c.clips;
        const std::string line = error->Describe();
        EXPECT_NE(line.find("clips.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.expected), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace engine::io::test
