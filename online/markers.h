#pragma once

namespace cq
{

// The words the game looks for in the score server's pages, anywhere in a
// line and case-sensitive; no other text of a page may hold them.
namespace marker
{
    // The score check: no best stored yet for either criterion, for one of
    // them, or the game beats the stored best of one.
    inline constexpr char kPasDeScore[] = "pasdescore";
    inline constexpr char kTempsVide[] = "tempsvide";
    inline constexpr char kNbCoupsVide[] = "nbcoupsvide";
    inline constexpr char kTempsBest[] = "tempsbest";
    inline constexpr char kNbCoupsBest[] = "nbcoupsbest";
    // The best score: its line follows, or there is none.
    inline constexpr char kMeilleurScoreTrouve[] = "meilleurscoretrouve";
    inline constexpr char kPasDeMeilleurScore[] = "pasdemeilleurscore";
    inline constexpr const char *kAll[] = { kPasDeScore, kTempsVide, kNbCoupsVide, kTempsBest, kNbCoupsBest,
        kMeilleurScoreTrouve, kPasDeMeilleurScore };
} // namespace marker

} // namespace cq
