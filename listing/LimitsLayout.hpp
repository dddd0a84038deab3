// The limits of valid elevation and cross-slope data, as the alignment
// pages list them: a title with its two captions, then a record of the
// begin and end station texts and a record of their labels. QlStFi reads the
// stations back to judge where a line's table may end.
//
// Columns count from 1, column 1 being the carriage-control column.
#pragma once

#include "listing/PageHeading.hpp"

namespace quillon::listing::limits_section {

inline constexpr PlacedText kTitle{" LIMITS OF VALID ELEVATION AND CROSS-SLOPE DATA", 1};
inline constexpr PlacedText kBeginCaption{"BEGIN", 60};
inline constexpr PlacedText kEndCaption{"END", 81};
// Each of the two records under the title: the begin text and the end text,
// each two 10-character texts.
inline constexpr Field kBegin{55, 20};
inline constexpr Field kEnd{75, 20};

}  // namespace quillon::listing::limits_section
