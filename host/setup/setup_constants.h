// Colours, lengths and texts of the first-run setup screen. Colours are ImGui
// packed values (0xAABBGGRR). Lengths are pixels.
#pragma once

#include <imgui.h>

#include <cstddef>
#include <cstdint>

namespace wobblecrest::setup {

// Colours.
inline constexpr ImU32 kWindowBackground = 0xFF13100E;
inline constexpr ImU32 kSeparator = 0xFF312A26;  // lines, panel outline, future steps
inline constexpr ImU32 kPrimaryText = 0xFFF5F1EE;
inline constexpr ImU32 kSecondaryText = 0xFFAEA39A;
inline constexpr ImU32 kFooterText = 0xFF84786F;
inline constexpr ImU32 kAccent = 0xFFE6A03A;
inline constexpr ImU32 kAccentHovered = 0xFFEEB052;
inline constexpr ImU32 kPanelFill = 0xFF1E1916;
inline constexpr ImU32 kProgressTrack = 0xFF312924;
inline constexpr ImU32 kErrorText = 0xFF5E6BFF;
inline constexpr ImU32 kErrorFill = 0x145E6BFF;
inline constexpr ImU32 kErrorOutline = 0x595E6BFF;
inline constexpr ImU32 kDropDash = 0xFF4B413A;
inline constexpr ImU32 kDropDashHovered = 0xFF70645A;
inline constexpr ImU32 kDropFillHovered = 0x06FFFFFF;
inline constexpr ImU32 kSecondaryOutline = 0xFF4A4039;
inline constexpr ImU32 kSecondaryOutlineHovered = 0xFF6C6056;
inline constexpr ImU32 kSecondaryFillHovered = 0x0AFFFFFF;
inline constexpr ImU32 kChipFill = 0xFF28221E;
inline constexpr ImU32 kChipText = 0xFFDCD2C9;
inline constexpr ImU32 kIconShadow = 0x59000000;
inline constexpr ImU32 kWhite = 0xFFFFFFFF;

// Fonts: pixel sizes and the glyph ranges they carry (Latin-1 and punctuation).
inline constexpr float kCaptionFontSize = 12.5f;
inline constexpr float kBodyFontSize = 14.0f;
inline constexpr float kLabelFontSize = 15.0f;
inline constexpr float kHeadingFontSize = 18.0f;
inline constexpr float kTitleFontSize = 30.0f;
inline constexpr int kFontOversample = 2;
inline constexpr ImWchar kFontGlyphRanges[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0};
inline constexpr const char* kWindowsRegularFont = "C:\\Windows\\Fonts\\segoeui.ttf";
inline constexpr const char* kWindowsBoldFont = "C:\\Windows\\Fonts\\seguisb.ttf";

// Icon.
inline constexpr uint32_t kIconSize = 256;

// Frame: header and footer heights, page margins, content limits.
inline constexpr float kHeaderHeight = 56.0f;
inline constexpr float kFooterHeight = 44.0f;
inline constexpr float kPageMargin = 32.0f;
inline constexpr float kHeaderIconLeft = 32.0f;
inline constexpr float kHeaderIconTop = 15.0f;
inline constexpr float kHeaderIconSize = 26.0f;
inline constexpr float kHeaderIconRounding = 6.0f;
inline constexpr float kHeaderTitleLeftWithIcon = 70.0f;
inline constexpr float kQuitPadX = 8.0f;
inline constexpr float kQuitPadY = 6.0f;
inline constexpr float kLayoutReferenceWidth = 1280.0f;
inline constexpr float kContentInset = 72.0f;
inline constexpr float kMinContentLeft = 24.0f;
inline constexpr float kContentSideMargins = 48.0f;
inline constexpr float kMaxContentWidth = 1136.0f;
inline constexpr float kContentHeight = 520.0f;
inline constexpr float kMinContentPad = 24.0f;
inline constexpr float kMaxContentPad = 56.0f;
inline constexpr float kWideLayoutMinWidth = 900.0f;
inline constexpr float kLeftColumnWidth = 360.0f;
inline constexpr float kColumnGap = 56.0f;

// Left column.
inline constexpr float kLargeIconSize = 168.0f;
inline constexpr float kLargeIconRounding = 28.0f;
inline constexpr float kLargeIconShadowX = 4.0f;
inline constexpr float kLargeIconShadowY = 10.0f;
inline constexpr float kLargeIconSpace = 196.0f;
inline constexpr float kHeadingGap = 10.0f;
inline constexpr float kIntroGap = 28.0f;
inline constexpr float kStepPitch = 34.0f;
inline constexpr float kStepCentre = 11.0f;
inline constexpr float kStepLabelLeft = 34.0f;
inline constexpr float kStepRadius = 11.0f;
inline constexpr float kStepOutlineRadius = 10.5f;
inline constexpr int kStepSegments = 24;
inline constexpr float kCheckThickness = 1.8f;
// The tick of a finished step: its three points, from the circle's centre.
inline constexpr float kCheckPoints[][2] = {{-4.5f, 0.5f}, {-1.5f, 3.5f}, {4.5f, -3.5f}};

// Panel.
inline constexpr float kPanelPad = 32.0f;
inline constexpr float kPanelRounding = 14.0f;
inline constexpr float kTitleGap = 6.0f;
inline constexpr float kSubtitleGap = 24.0f;
inline constexpr float kDropZoneHeight = 190.0f;
inline constexpr float kDropZoneAdvance = 210.0f;
inline constexpr float kDropZoneRounding = 12.0f;
inline constexpr float kDashLength = 6.0f;
inline constexpr float kDashPitch = 11.0f;
inline constexpr float kDashThickness = 1.5f;
inline constexpr float kUploadMarkBase = 69.0f;
inline constexpr float kUploadMarkThickness = 1.8f;
inline constexpr float kDropTitleTop = 97.0f;
inline constexpr float kDropHintTop = 123.0f;
inline constexpr float kErrorPad = 14.0f;
inline constexpr float kErrorBoxExtra = 22.0f;
inline constexpr float kErrorGap = 16.0f;
inline constexpr float kErrorRounding = 9.0f;
inline constexpr float kButtonHeight = 44.0f;
inline constexpr float kButtonGap = 12.0f;
inline constexpr float kButtonAdvance = 66.0f;
inline constexpr float kButtonRounding = 9.0f;
inline constexpr float kSeparatorGap = 18.0f;
inline constexpr float kChipRounding = 4.0f;
inline constexpr float kHintLineGap = 6.0f;
inline constexpr float kSourceGap = 22.0f;
inline constexpr float kProgressHeight = 6.0f;
inline constexpr float kProgressRounding = 3.0f;
inline constexpr float kProgressMinFill = 6.0f;
inline constexpr float kProgressAdvance = 16.0f;
inline constexpr float kStatusGap = 22.0f;
inline constexpr size_t kMaxSourceNameChars = 40;
inline constexpr uint64_t kBytesPerMegabyte = 1048576;

// Texts.
inline constexpr const char* kTitle = "Wobblecrest Recomp";
inline constexpr const char* kVersion = "v1.0.0";
inline constexpr const char* kCredit = "Recomp by Halvorsk";
inline constexpr const char* kQuit = "Quit";
inline constexpr const char* kHeadingSetUp = "Let's set up\nyour game";
inline constexpr const char* kHeadingDone = "You're all set";
inline constexpr const char* kIntroSetUp =
    "This only happens once. After this, the game starts straight away.";
inline constexpr const char* kIntroDone =
    "Starting the game now. Next time it opens straight to the title screen.";
inline constexpr const char* kStepLabels[] = {"Choose your copy", "Unpack", "Play"};
inline constexpr const char* kChooseTitle = "Choose your copy of The Skitterby";
inline constexpr const char* kChooseSubtitle =
    "The Xbox Live Arcade package, or the folder that has it.";
inline constexpr const char* kDropHere = "Drop it here";
inline constexpr const char* kBrowseBelow = "or browse below";
inline constexpr const char* kChooseFile = "Choose file";
inline constexpr const char* kChooseFolder = "Choose folder";
inline constexpr const char* kHintLookFor = "Look for ";
inline constexpr const char* kHintChip = "4E4C07B3\\000D0000";
inline constexpr const char* kHintRest = "in your dump. The package is the long-named file inside.";
inline constexpr const char* kOwnCopy =
    "You need your own copy; no game files come with this recomp.";
inline constexpr const char* kUnpacking = "Unpacking your game";
inline constexpr const char* kAllSet = "All set";
inline constexpr const char* kFromPrefix = "From ";
inline constexpr const char* kFromSuffix = " into the game folder.";
inline constexpr const char* kStarting = "Starting the game...";
inline constexpr const char* kReadingPackage = "Reading the package";
inline constexpr const char* kUnpackFailed = "Unpacking the package failed.";
inline constexpr const char* kSizeOf = " of ";
inline constexpr const char* kKeepOpen =
    "Keep this window open. It takes under a minute on most drives.";
inline constexpr const char* kEllipsis = "...";
inline constexpr const char* kPickFolderTitle = "Choose the folder with your copy";
inline constexpr const char* kPickFileTitle = "Choose your Skitterby package";

// The in-screen browser: its largest size and its own texts.
inline constexpr float kBrowserWidth = 720.0f;
inline constexpr float kBrowserHeight = 480.0f;
inline constexpr ImU32 kBrowserDim = 0x99000000;
inline constexpr const char* kBrowserUp = "Up";
inline constexpr const char* kBrowserOpen = "Open";
inline constexpr const char* kBrowserUseFolder = "Use this folder";
inline constexpr const char* kBrowserCancel = "Cancel";

// ImGui identifiers.
inline constexpr const char* kWindowId = "##wobblecrest_setup";
inline constexpr const char* kQuitId = "##quit";
inline constexpr const char* kDropId = "##drop";
inline constexpr const char* kFileId = "##file";
inline constexpr const char* kFolderId = "##folder";

}  // namespace wobblecrest::setup
