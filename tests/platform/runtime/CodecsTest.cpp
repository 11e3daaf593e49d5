/*
 * Puts the JSON, AMF, XML and pixel file decoders through good, foreign, hostile and damaged
 * input. JSON, AMF and pixel files must survive a round trip, and input that cannot be read must
 * end in a DecodeError. Decoded values are compared as JSON text, which shows the order of keys as
 * well as the values.
 */
#include "platform/runtime/Amf.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/PixelFile.h"
#include "platform/runtime/Xml.h"

#include <gtest/gtest.h>

#include <random>

namespace fc::test {
namespace {

using namespace std::string_literals;

// The integers lie around the points where AMF3 needs another byte, and on both sides of its
// 29-bit range: 268435455 still fits, while 268435456 and -268435457 have to travel as doubles.
// The text must be exactly what stringify writes, without spaces, as it is compared whole.
constexpr std::string_view sample = R"({"z":[0,-1,127,128,16384,2097152,268435455,268435456,-268435457,0.5,1e+21],)"
                                    R"("a":{"z":"é\"\\\n\u0001","":null},"yes":true,"no":false,"empty":[],"z2":"z"})";

std::string repeated(std::string_view text, int count)
{
    std::string result;
    for (; count > 0; --count)
        result += text;
    return result;
}

TEST(CodecsTest, JsonAndAmfKeepValuesAndTheOrderOfKeys)
{
    Value value = Json::parse(sample);
    EXPECT_EQ(Json::stringify(value), sample);
    // AMF3 ends an object's dynamic members with an empty name, so an empty key cannot make the
    // trip.
    value.slot("a").erase("");
    EXPECT_EQ(Json::stringify(Amf::decode(Amf::encode(value))), Json::stringify(value));
    // An empty value is left out of a record but holds its place in a list as null. NaN has no
    // JSON form and becomes null too, and a byte that is not UTF-8 becomes the replacement
    // character.
    EXPECT_EQ(Json::stringify(Record{{"gone", {}}, {"list", Value::List{{}, notANumber}}, {"bad", "\xFF"}}),
              R"({"list":[null,null],"bad":"�"})");
}

TEST(CodecsTest, AmfReadsWhatOtherWritersSend)
{
    // A sealed object of class "P", a second with the same traits, a reference to the first, and a vector of integers.
    const auto bytes = "\x09\x09\x01"
                       "\x0A\x13\x03P\x03x\x04\xFF\xFF\xFF\xFF"
                       "\x0A\x01\x06\x02"
                       "\x0A\x02"
                       "\x0D\x03\x00\xFF\xFF\xFF\xFE"s;
    EXPECT_EQ(Json::stringify(Amf::decode(bytes)), R"([{"x":-1},{"x":"x"},{"x":-1},[-2]])");
    EXPECT_EQ(Amf::encode(Record{{"a", 300}}), "\x0A\x0B\x01\x03"
                                               "a\x04\x82\x2C\x01"s);
}

TEST(CodecsTest, HostileDocumentsAreRefused)
{
    // Both documents are well formed, so it is their depth that must be refused. A decoder that
    // recursed without a limit would run out of stack.
    EXPECT_THROW(Json::parse(repeated("[", 100000) + repeated("]", 100000)), DecodeError);
    EXPECT_THROW(Xml::parse(repeated("<a>", 100000) + repeated("</a>", 100000)), DecodeError);

    // Each list holds the one before it twice, which doubles the size forty times over.
    std::string bomb = "\x09\x53\x01\x09\x01\x01";
    // The outer list is object 0 and the empty list that opens it is object 1, so each round
    // refers to the list before it by twice its number, the low bit clear marking a reference. The
    // last, 2 * 40 = 80, is below 128 and still fits in one byte.
    for (char previous = 1; previous <= 40; ++previous)
        bomb += "\x09\x05\x01" + repeated({std::array{'\x09', static_cast<char>(2 * previous)}.data(), 2}, 2);
    for (const std::string& amf :
         {repeated("\x09\x03\x01", 100000) + "\x01", "\x09\xFF\xFF\xFF\xFF\x01"s, "\x06\xFF\xFF\xFF\xFF"s,
          "\x0F\xFF\xFF\xFF\xFF\x00"s, "\x09\x03\x01\x09\x00"s, "\x06\x08"s, bomb})
        EXPECT_THROW(Amf::decode(amf), DecodeError);
}

// 7 and 251 share no factor, so no value returns within 251 bytes. In bitmaps as small as those
// used here, a swapped row, pixel or channel therefore shows.
Bitmap gradient(int width, int height)
{
    Bitmap bitmap(width, height);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
        bitmap.pixels[i] = static_cast<std::uint8_t>(i * 7 % 251);
    return bitmap;
}

TEST(CodecsTest, PixelFilesKeepEveryPixelAndRefuseSizesTheyCannotHold)
{
    const Bitmap bitmap = gradient(3, 2);
    const Bitmap read = PixelFile::decode(PixelFile::encode(bitmap));
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.pixels, bitmap.pixels);

    // A header that claims more (or fewer) pixels than its frame holds, or more than a texture can take.
    const std::string whole = PixelFile::encode(bitmap);
    // Overwrites the width at byte 4 and the height at byte 8, low byte first, and leaves the
    // frame as it was for 3 by 2 pixels.
    const auto withSize = [&](std::uint32_t width, std::uint32_t height) {
        std::string file = whole;
        for (int i = 0; i < 4; ++i) {
            file[4 + i] = static_cast<char>(width >> 8 * i);
            file[8 + i] = static_cast<char>(height >> 8 * i);
        }
        return file;
    };
    for (const auto& [width, height] : {std::pair{2u, 2u}, {3u, 3u}, {0u, 2u}, {3u, 0u}, {40000u, 40000u}})
        EXPECT_THROW(PixelFile::decode(withSize(width, height)), DecodeError) << width << "x" << height;
    EXPECT_THROW(PixelFile::decode(whole + "more"), DecodeError);
}

TEST(CodecsTest, CutOrDamagedInputGivesAnErrorAndNothingWorse)
{
    // The function type drops the results, so decoders that return different types fit in one
    // table.
    const std::pair<std::string, std::function<void(std::string_view)>> codecs[] = {
        {std::string(sample), Json::parse},
        {Amf::encode(Json::parse(sample)), Amf::decode},
        {R"(<a b="1&amp;"><c>text</c><d/></a>)", Xml::parse},
        {PixelFile::encode(gradient(5, 4)), PixelFile::decode}};
    // The default seed makes the damage the same in each run, so a failure can be repeated.
    std::mt19937 random;
    for (const auto& [whole, decode] : codecs) {
        // Each document needs its last byte, so every shorter piece, the empty one included, has
        // to be refused.
        for (std::size_t size = 0; size < whole.size(); ++size)
            EXPECT_THROW(decode(whole.substr(0, size)), DecodeError) << whole.substr(0, size);
        for (int round = 0; round < 3000; ++round) {
            std::string damaged = whole;
            // Makes 1 to 40 changes, growing with the round; a change may hit the same byte twice
            // or leave it as it was.
            for (int i = 0; i <= round % 40; ++i)
                damaged[random() % damaged.size()] = static_cast<char>(random());
            // Damaged input may still happen to be readable, so success is accepted. Any other
            // exception leaves the loop and fails the test.
            try {
                decode(damaged);
            } catch (const DecodeError&) {
            }
        }
    }
}

} // namespace
} // namespace fc::test
