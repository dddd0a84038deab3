// The two builds of the engine: QlMetr prints metres, QlEngl prints feet.
// Both read and compute in feet. The builds and their version texts are part
// of the listing's layout (listing/PageHeading.hpp), which its readers share.
#pragma once

#include "listing/PageHeading.hpp"

namespace quillon::engine {

using EngineVariant = listing::ListingVariant;
using listing::ListsMetres;
using listing::VersionText;

}  // namespace quillon::engine
