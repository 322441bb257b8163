#pragma once

#include <algorithm>
#include <cstdint>

// What a printer states of its page is checked before the window is drawn on it. The numbers come
// from the print service: a page of 1 by 1, margins wider than the paper or a resolution of two
// thousand million dots per inch would print nothing, or overflow the drawing's arithmetic, and
// still go out as a page.
namespace pagerules {

// A page as IPP states it: sizes and margins in hundredths of a millimetre.
struct Paper {
    std::int64_t width = 0;
    std::int64_t length = 0;
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
};

// From a small label to a banner five metres long.
inline constexpr std::int64_t shortestSide = 1000;
inline constexpr std::int64_t longestSide = 500000;
// The printable area holds the window at a quarter of its true size or more (73.8 by 86.3 mm).
inline constexpr std::int64_t shortestPrintableSide = 2500;
// From a draft fax's resolution to a photo printer's.
inline constexpr std::int64_t fewestDotsPerInch = 50;
inline constexpr std::int64_t mostDotsPerInch = 9600;

// Whether the window can be drawn on `paper`: a size within reach, margins that are not negative
// and leave a printable area large enough.
inline bool paperIsUsable(const Paper& paper) {
    const auto side = [](std::int64_t size) { return size >= shortestSide && size <= longestSide; };
    if (!side(paper.width) || !side(paper.length)) {
        return false;
    }
    for (const std::int64_t margin : {paper.left, paper.top, paper.right, paper.bottom}) {
        if (margin < 0 || margin > longestSide) {
            return false;
        }
    }
    return paper.width - paper.left - paper.right >= shortestPrintableSide &&
           paper.length - paper.top - paper.bottom >= shortestPrintableSide;
}

// The dots per inch the window is drawn at for a stated resolution (the finer direction is not
// needed, so the coarser one), or 0 where it is out of reach.
inline std::int64_t dotsPerInch(std::int64_t horizontal, std::int64_t vertical,
                                bool perCentimetre) {
    const std::int64_t dots = std::min(horizontal, vertical);
    if (dots <= 0 || dots > mostDotsPerInch) {
        return 0;
    }
    // 2.54 centimetres to the inch, rounded to the nearest dot.
    const std::int64_t perInch = perCentimetre ? (dots * 254 + 50) / 100 : dots;
    return perInch >= fewestDotsPerInch && perInch <= mostDotsPerInch ? perInch : 0;
}

} // namespace pagerules
