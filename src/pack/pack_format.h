#pragma once

#include <string_view>

namespace quob {

// Markers of the pack file, in the order they appear.
constexpr std::string_view kFontMarker = "fontname:";
constexpr std::string_view kGeometryMarker = "section:geometry";
constexpr std::string_view kMaterialsMarker = "section:materials";
constexpr std::string_view kRenderSettingsMarker = "section:rendersettings";
constexpr std::string_view kTextureDataMarker = "section:texturedata";

constexpr int kPackMaterialCount = 255;    // materials 0..254
constexpr int kPackTexturesWritten = 254;  // slots 0..253 are written
constexpr int kPackTexturesRead = 250;     // slots 0..249 are read back

constexpr std::string_view kTitlePrefix = "Quobrastine V2.5.4 # ";
constexpr std::string_view kPackFilterName = "Quobrastine complex pack";
constexpr std::string_view kPackPattern = "*.psc";
constexpr std::string_view kPackExtension = ".psc";

}  // namespace quob
