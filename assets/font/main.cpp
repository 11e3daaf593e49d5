// Bakes the main font: a signed distance field of Roboto Condensed Bold, with its metrics and kerning.

#include "baker/Canvas.h"
#include "baker/Job.h"
#include "baker/Packing.h"

#include <cmath>
#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <hb.h>

using namespace baker;

namespace {

// Names the bitmap and the description on disk, and fills the face name and the page's file name
// in the XML, so the three stay in step.
constexpr auto fontName = "oswald_40";
constexpr auto fontFile = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf";

// The theme's text boxes are only an eighth taller than their text, so lines are tight, with the capitals centred.
constexpr int size = 64, lineHeight = 70, baseline = 57;
// The field reaches this many pixels to either side of an edge, so each glyph's box grows by 8 on
// all four sides and the XML states a distance range of 16.
constexpr int spread = 8; // Wide enough for the drop shadow of the smallest text.

/// Latin letters with their accents, and punctuation. Other scripts are left to the system's fonts.
constexpr std::pair<char32_t, char32_t> ranges[] = {{0x20, 0x7E},     {0xA0, 0x17F},    {0x218, 0x21B},
                                                    {0x2013, 0x2014}, {0x2018, 0x201E}, {0x2022, 0x2022},
                                                    {0x2026, 0x2026}, {0x202F, 0x202F}, {0x20AC, 0x20AC}};
// Letters above this code are baked but get no kerning, 0x100 to 0x17F for example. The pairs grow
// with the square of the letters, so the limit keeps shaping short.
constexpr char32_t lastKerned = 0xFF;

// left and top lead from the pen and the top of the line to the corner of the field, margin
// included, in pixels at the baked size.
struct Glyph {
    unsigned code;
    Canvas field;
    int left, top, advance;
};

// FreeType returns 0 for success. Anything else throws, so a bake stops before it has written a
// file.
void check(FT_Error error)
{
    if (error)
        throw std::runtime_error(fmt::format("FreeType error {} with {}", error, fontFile));
}

Glyph render(FT_Face face, char32_t code)
{
    check(FT_Load_Char(face, code, FT_LOAD_NO_HINTING));
    const FT_GlyphSlot slot = face->glyph;
    // FreeType counts advances in 64ths of a pixel: 1850 becomes 28.9 and is rounded to 29.
    const int advance = int(std::lround(slot->advance.x / 64.0));
    // Spaces have no outline. They keep an empty field and their advance, which still moves the
    // pen.
    if (slot->outline.n_points == 0)
        return {code, Canvas(0, 0), 0, 0, advance};

    // Measured from the rendered shape rather than from the outline, whose contours may overlap.
    check(FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL));
    // Given a finished bitmap, this second call measures distances from its pixels. It also widens
    // the bitmap by the spread and shifts bitmap_left and bitmap_top to match, so both are read
    // after it.
    check(FT_Render_Glyph(slot, FT_RENDER_MODE_SDF));
    const FT_Bitmap& bitmap = slot->bitmap;
    Canvas field(int(bitmap.width), int(bitmap.rows));
    const auto pixels = field.pixels();
    // Source rows are pitch bytes apart, which may be more than the width, while the canvas is
    // indexed without gaps. The multiplication copies the byte into all four channels: 0x80
    // becomes 0x80808080.
    for (unsigned y = 0; y < bitmap.rows; ++y)
        for (unsigned x = 0; x < bitmap.width; ++x)
            pixels[y * bitmap.width + x] = bitmap.buffer[y * bitmap.pitch + x] * 0x01010101u;
    // bitmap_top counts upwards from the baseline, yoffset downwards from the top of the line: 54
    // gives 57 - 54 = 3. Tall accents may give a negative offset.
    return {code, std::move(field), slot->bitmap_left, baseline - slot->bitmap_top, advance};
}

std::vector<Glyph> renderGlyphs()
{
    FT_Library library;
    FT_Face face;
    check(FT_Init_FreeType(&library));
    // Must come before the first render, and names the module that works from bitmaps, not the one
    // for outlines.
    check(FT_Property_Set(library, "bsdf", "spread", &spread));
    check(FT_New_Face(library, fontFile, 0, &face));
    check(FT_Set_Pixel_Sizes(face, 0, size));
    std::vector<Glyph> glyphs;
    for (const auto& [first, last] : ranges)
        for (char32_t code = first; code <= last; ++code)
            if (FT_Get_Char_Index(face, code))
                glyphs.push_back(render(face, code));
    // Also frees the face. The glyphs hold their own pixels by now.
    FT_Done_FreeType(library);
    return glyphs;
}

/// The font keeps its kerning in a table that only a shaper reads, so each pair is shaped and measured.
std::string describeKerning(const std::vector<Glyph>& glyphs)
{
    hb_blob_t* blob = hb_blob_create_from_file(fontFile);
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    hb_buffer_t* buffer = hb_buffer_create();

    std::string xml;
    for (const Glyph& first : glyphs)
        for (const Glyph& second : glyphs) {
            if (first.code > lastKerned || second.code > lastKerned)
                continue;
            const hb_codepoint_t pair[] = {first.code, second.code};
            hb_buffer_clear_contents(buffer);
            hb_buffer_add_codepoints(buffer, pair, 2, 0, 2);
            // Shaping needs a direction and script, which are guessed from the text, so the pair
            // must already be in the buffer.
            hb_buffer_guess_segment_properties(buffer);
            hb_shape(font, buffer, nullptr, 0);
            const int shaped = hb_buffer_get_glyph_positions(buffer, nullptr)->x_advance;
            // After shaping, codepoint holds the index of the glyph in the font, no longer the
            // character.
            const int alone = hb_font_get_glyph_h_advance(font, hb_buffer_get_glyph_infos(buffer, nullptr)->codepoint);
            // Both advances are in font units. With 2048 units to the em, a difference of -64
            // gives -64 * 64 / 2048 = -2 pixels.
            const long amount = std::lround(double(shaped - alone) * size / hb_face_get_upem(face));
            // The soft hyphen is shaped to no width, which would otherwise pass for a large
            // negative kerning.
            if (amount != 0 && shaped != 0)
                xml += fmt::format(R"(<kerning first="{}" second="{}" amount="{}"/>)"
                                   "\n",
                                   first.code, second.code, amount);
        }

    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return xml;
}

constexpr auto glyphXml =
    R"(<char id="{}" x="{}" y="{}" width="{}" height="{}" xoffset="{}" yoffset="{}" xadvance="{}"/>
)";

constexpr auto fontXml = R"(<?xml version="1.0"?>
<font>
<info face="{0}" size="{1}" padding="{2},{2},{2},{2}"/>
<common lineHeight="{3}" base="{4}" scaleW="{5}" scaleH="{6}" pages="1"/>
<pages><page id="0" file="{0}.png"/></pages>
<distanceField fieldType="sdf" distanceRange="{7}"/>
<chars>
{8}</chars>
<kernings>
{9}</kernings>
</font>
)";

void bake(const Job& job)
{
    const std::vector<Glyph> glyphs = renderGlyphs();
    std::vector<PackedBox> boxes;
    for (const Glyph& glyph : glyphs)
        boxes.push_back({{glyph.field.width() + 1, glyph.field.height() + 1}});
    // Sets the positions in the boxes, which must keep the order of the glyphs: the loop below
    // walks both lists in step. The extra pixel in each box keeps neighbours from bleeding into
    // one another.
    const Size sheetSize = pack(boxes);

    Canvas sheet(sheetSize.width, sheetSize.height);
    std::string chars;
    for (auto box = boxes.begin(); const auto& [code, field, left, top, advance] : glyphs) {
        sheet.draw(field, {double(box->x), double(box->y)});
        chars += fmt::format(glyphXml, code, box->x, box->y, field.width(), field.height(), left, top, advance);
        ++box;
    }

    const std::string stem = job.pictures() / "fonts" / fontName;
    sheet.save(stem + ".png");
    writeFile(stem + ".xml", fmt::format(fontXml, fontName, size, spread, lineHeight, baseline, sheet.width(),
                                         sheet.height(), 2 * spread, chars, describeKerning(glyphs)));
}

} // namespace

int main(int argc, char** argv)
{
    return run(argc, argv, bake);
}
