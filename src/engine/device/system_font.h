#pragma once

namespace engine {

/// The machine's font with Latin and Chinese glyphs (see packages.txt).
inline constexpr char kSystemFontPath[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

}  // namespace engine
