// The two builds of the engine: QlMetr prints metres, QlEngl prints feet.
// Both read and compute in feet.
#pragma once

#include <string_view>

namespace quillon::engine {

enum class EngineVariant { Metric, English };

// The version text a build prints in every page heading (columns 63-72 of
// the heading line). Its letter tells the listing's units to a reader.
constexpr std::string_view VersionText(EngineVariant variant) {
    return variant == EngineVariant::Metric ? "WIN2.1.0m)" : "WIN2.1.0e)";
}

}  // namespace quillon::engine
