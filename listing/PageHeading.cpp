/*
 * Decides which build wrote a heading line: only the metric build's exact version text gives
 * Metric.
 */
#include "listing/PageHeading.hpp"

namespace quillon::listing {

ListingVariant VariantOfVersionText(std::string_view versionColumns) {
    return versionColumns == VersionText(ListingVariant::Metric) ? ListingVariant::Metric
                                                                 : ListingVariant::English;
}

}  // namespace quillon::listing
