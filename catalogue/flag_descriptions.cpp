/*
 * Gives each quiz flag's design in words from one fixed, read-only table of picture ids and texts.
 * The ids are written mostly as character literals, and the NATO numerals get ids worked out from
 * their digits by natoNumeral. flagDescription walks the table for the first row whose id matches
 * and turns its text into a QString. Nothing is built or changed at run time, so lookups need no
 * set-up and can come in any order.
 */
#include "catalogue/flag_descriptions.h"

#include <algorithm>
#include <iterator>

namespace vexo {

namespace {

// One row of the table: a picture id as FlagPictureId numbers it, and its design in words.
struct Description
{
    int pictureId;
    // A string literal with static storage, so rows are never freed; flagDescription reads it as
    // Latin-1, so only Latin-1 characters belong in it.
    const char *text;
};

// A digit's NATO numeral flag, as FlagPictureId numbers it.
constexpr int natoNumeral(char digit)
{
    // Shifts the digit's character code down by 28: '0' (code 48) gives 20 and '9' (57) gives 29.
    // These ids lie below the code of every printable character the other rows use, so numeral
    // rows and sign rows never share an id.
    return digit - 28;
}

// Written from the pictures as drawn. A listener learns them by heart, so the
// wording is the same wherever the designs are alike: a shape other than the
// rectangle comes first, so that it never sounds like one more colour of a
// list; stripes whose colours are listed are not counted, and no numeral's
// text holds a number word.
constexpr Description Descriptions[] = {
    {'a', "Swallow-tailed flag, white and blue, vertical halves"},
    {'b', "Swallow-tailed flag, plain red"},
    {'c', "Horizontal stripes: blue, white, red, white, blue"},
    {'d', "Horizontal stripes: yellow, wide blue, yellow"},
    {'e', "Blue and red, horizontal halves"},
    {'f', "White with a red diamond touching all four edges"},
    {'g', "Six vertical stripes, alternating yellow and blue"},
    {'h', "White and red, vertical halves"},
    {'i', "Yellow with a black disc in the centre"},
    {'j', "Horizontal stripes: blue, white, blue"},
    {'k', "Yellow and blue, vertical halves"},
    {'l', "Quartered: yellow and black on top, black and yellow below"},
    {'m', "Blue with a white diagonal cross"},
    {'n', "Blue and white checks, four rows of four"},
    {'o', "Red and yellow, diagonal halves, yellow on the mast side"},
    {'p', "Blue with a white rectangle in the centre"},
    {'q', "Plain yellow"},
    {'r', "Red with a yellow cross"},
    {'s', "White with a blue rectangle in the centre"},
    {'t', "Vertical stripes: red, white, blue"},
    {'u', "Quartered: red and white on top, white and red below"},
    {'v', "White with a red diagonal cross"},
    {'w', "Nested rectangles: blue outside, then white, then red in the centre"},
    {'x', "White with a blue cross"},
    {'y', "Ten diagonal stripes, alternating yellow and red"},
    {'z', "Four triangles meeting in the centre: yellow at the top, black on the mast side, "
          "blue on the far side, red at the bottom"},

    {'0', "Pennant, vertical stripes: yellow, red, yellow"},
    {'1', "Pennant, white with a red disc near the mast"},
    {'2', "Pennant, blue with a white disc near the mast"},
    {'3', "Pennant, vertical stripes: red, white, blue"},
    {'4', "Pennant, red with a white cross"},
    {'5', "Pennant, yellow and blue, vertical halves"},
    {'6', "Pennant, black and white, horizontal halves"},
    {'7', "Pennant, yellow and red, horizontal halves"},
    {'8', "Pennant, white with a red cross"},
    {'9', "Pennant, quartered: white and black on top, red and yellow below"},

    {'!', "Triangular pennant, blue with a smaller yellow triangle inside"},
    {'@', "Triangular pennant, blue and white, vertical halves"},
    {'#', "Triangular pennant, horizontal stripes: white, black, white"},
    {'$', "Triangular pennant, red with a yellow square against the mast"},

    {'|', "Pennant, red with two white discs, the larger near the mast"},
    {'{', "Pennant, vertical stripes: white, blue, white"},
    {'/', "Horizontal stripes: red, white, blue, yellow"},
    {':', "Triangular pennant, white and red checks"},
    {'&', "Swallow-tailed flag, blue with a white horizontal band through the middle"},
    {';', "Pennant, horizontal stripes: red, white, blue"},
    {'<', "Pennant, white and red, vertical halves"},
    {'=', "Pennant, blue and yellow checks, two rows of four"},
    {'>', "Seven vertical stripes, alternating red and white"},
    {'?', "Pennant, horizontal stripes: yellow, green, yellow"},
    {'[', "Pennant, plain black"},
    {'\\', "Triangular pennant, plain red"},
    {'%', "Quartered: blue and yellow on top, white and red below"},
    {'^', "Pennant, vertical stripes: green, white, green"},
    {']', "Triangular pennant, red with a smaller white triangle inside"},
    {'_', "Triangular pennant, plain blue"},
    {'`', "Pennant, six vertical stripes, alternating white and blue"},

    {natoNumeral('0'), "White with small blue crosses in each corner and in the centre"},
    {natoNumeral('1'), "Horizontal stripes: red, yellow, red"},
    {natoNumeral('2'), "Horizontal stripes: yellow, red, yellow"},
    {natoNumeral('3'), "Horizontal stripes: blue, red, blue"},
    {natoNumeral('4'), "Red with a white diagonal cross"},
    {natoNumeral('5'), "Yellow with a blue diagonal cross"},
    {natoNumeral('6'), "Diagonal stripes, alternating white and blue, white first and last"},
    {natoNumeral('7'), "Vertical stripes: red, white, red"},
    {natoNumeral('8'), "Vertical stripes: yellow, blue, yellow"},
    {natoNumeral('9'), "Vertical stripes: blue, white, blue"},
    // The answering pennant, which the race meanings ask too.
    {'}', "Pennant, vertical stripes: red, white, red, white, red"},
};

} // namespace

QString flagDescription(int pictureId)
{
    // A linear search over all sixty-eight rows on every call. Where two rows held the same id,
    // the earlier one would win.
    const auto found =
        std::find_if(std::begin(Descriptions), std::end(Descriptions),
                     [pictureId](const Description &d) { return d.pictureId == pictureId; });
    // A miss gives a null QString, which callers see as an empty text; a hit converts the literal
    // as Latin-1.
    return found == std::end(Descriptions) ? QString() : QString::fromLatin1(found->text);
}

} // namespace vexo
