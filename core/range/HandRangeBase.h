#pragma once

#include "core/cards/RangeEncoding.h"
#include "core/range/HandRankingsSource.h"

#include <string>
#include <vector>

// The hand-range model: the set of two-card starting hands a player may hold, with a weight per
// combination (percent, 0-100), an optional value per combination and an independent set of marked
// combinations. Ranks, suits, classes and slots are those of RangeEncoding.h. Plain data with fixed
// tables; copied and built as a temporary freely. One thread at a time per instance.
//
// Invariants: only valid slots are selected, marked or weighted other than 100; a class flag is set
// exactly when every valid combination of the class is selected, as far as UpdateClassFlags and
// SetClassFlag keep it (SetComboFlag does not touch it). Weights and selection are independent: weights
// persist on combinations that are not selected.
//
// No operation reports an error: bad arguments get the neutral answer each comment names, and bad range
// text is skipped token by token (test IsValidText first to refuse it).
class CHandRangeBase
{
  public:
    // The built-in all-hands keyword ("random"): ranges whose text a user reads or writes are made with the
    // keyword of the program's language instead (the constructor below).
    static constexpr const char* kBuiltInKeyword = "random";

    // Keyword kBuiltInKeyword.
    CHandRangeBase();
    // strKeyword: the all-hands keyword of this range.
    explicit CHandRangeBase(std::string strKeyword);
    // Copies every member, keyword and cached text included.
    CHandRangeBase(const CHandRangeBase& other);
    // Copies the values flag, class flags, weights, values, combination flags and marks; keeps this
    // range's own keyword and cached text.
    CHandRangeBase& operator=(const CHandRangeBase& other);
    virtual ~CHandRangeBase() = default;

    // Whole-range operations.
    // Empties selection and marks, all weights 100; values and m_bHasValues stay.
    void Clear();
    // Selects every valid combination; weights unchanged.
    void SelectAll();
    // All 2704 weights to 100.
    void ResetWeights();
    void ClearClassFlags();
    void ClearComboFlags();
    void ClearComboMarks();
    // Recomputes the 169 class flags from the combination flags.
    void UpdateClassFlags();
    // Drops every combination holding the card (a board or dead card): flags and marks cleared, weights
    // and values kept. Ranks outside 0..12 or suits outside 0..3 change nothing.
    void RemoveCardCombos(int nRank, int nSuit);

    // Per-class operations on class (r1, r2).
    // Nonzero when the class flag is set or every valid combination of the class is selected.
    int IsClassComplete(int r1, int r2) const;
    // 1 when any valid combination of the class is selected.
    int HasAnyComboInClass(int r1, int r2) const;
    // Class flag and every valid combination of the class to nValue; weights unchanged.
    void SetClassFlag(int r1, int r2, int nValue);
    // Weight of every valid combination of the class, selected or not: written when bReplace is nonzero,
    // else added with the sum capped at 100 (no lower bound).
    void SetClassWeight(int r1, int r2, double dWeight, int bReplace);
    // 1 when the selected combinations of the class do not all carry the same weight.
    int HasMixedClassWeights(int r1, int r2) const;
    // Mean weight of the selected combinations; 100 when none is or a rank is above 12.
    double GetClassAverageWeight(unsigned r1, unsigned r2) const;
    // Mean value of the selected combinations; 0 when none is or a rank is above 12.
    double GetClassAverageValue(unsigned r1, unsigned r2) const;
    // Counts over class nRank1 x 13 + nRank2; note the second rank comes first. Ranks must be 0..12.
    int CountClassCombos(int nRank2, int nRank1) const;
    double GetClassComboCount(int nRank2, int nRank1) const;
    // Sum of weight / 100 over the selected combinations of the class.
    double GetWeightedClassComboCount(int nRank2, int nRank1) const;

    // Per-combination operations on (r1, s1, r2, s2).
    static int IsValidCombo(int r1, int s1, int r2, int s2);
    // Puts two different cards into their valid slot order (the same card twice stays invalid).
    static void NormalizeCombo(int& r1, int& s1, int& r2, int& s2);
    // Flag of the combination, whichever card comes first. Ranks 0..12 and suits 0..3 required.
    int GetComboFlag(int r1, int s1, int r2, int s2) const;
    // Sets the flag after normalising; the class flag is not updated. Ranks and suits must be in range.
    void SetComboFlag(int r1, int s1, int r2, int s2, int nValue);
    // Weight of a valid slot (no normalising); -1.0 for an invalid one.
    double GetComboWeight(int r1, int s1, int r2, int s2) const;
    // Sets the weight of a valid slot; an invalid one is ignored.
    void SetComboWeight(int r1, int s1, int r2, int s2, double dWeight);
    // Note the order (r1, r2, s1, s2). Weight - dAmount floored at 0; the combination is selected exactly
    // when the new weight is above 0. No test: the slot must be valid.
    void SubtractComboWeight(int r1, int r2, int s1, int s2, double dAmount);
    // Value of a valid slot; -1.0 for an invalid one.
    double GetComboValue(int r1, int s1, int r2, int s2) const;
    // Sets the value of a valid slot; an invalid one is ignored; m_bHasValues unchanged.
    void SetComboValue(int r1, int s1, int r2, int s2, double dValue);
    // Marks: no test, ranks and suits must be in range.
    int GetComboMark(int r1, int s1, int r2, int s2) const;
    void SetComboMark(int r1, int s1, int r2, int s2, int nValue);

    // Counting over the whole range.
    // Selected slots, 0 to 1326.
    int CountCombos() const;
    // Sum of weight / 100 over the selected slots.
    double GetWeightedComboCount() const;
    // Sum of weight / 100 over the marked slots, selected or not.
    double GetMarkedWeightedCount() const;
    // Number of different weights among the 1326 valid slots, selected or not; 1 for a fresh range.
    int CountDistinctWeights() const;
    // 1 when some incomplete class has a selected combination (the range needs single combinations).
    int HasSingleCombos() const;

    // Static text helpers.
    // 1 for exactly a rank letter (any case) and a suit letter (any case).
    static int IsValidCardText(const std::string& strText);
    // Appends "," to a text that is not empty and does not already end with ",".
    static void AppendComma(std::string& strText);
    // Removes blanks and commas from both ends.
    static void TrimSeparators(std::string& strText);
    // When the text holds a "/", strRight receives the part after the first one and the text keeps the
    // part before it; otherwise both stay unchanged.
    static void SplitAtSlash(std::string& strText, std::string& strRight);

    // Range text in; the token forms are listed at the top of HandRangeBaseTokens.cpp. Percentage tokens
    // are read with the rankings the caller hands in (HandRankingsSource.h); every reader names them, and
    // with kNoRankings they are invalid and select nothing.
    // Replaces the range by the text (values and m_bHasValues stay). A text that begins with a weight
    // and holds a colon and the keyword or "**" anywhere ("50:random", "50:**h") selects every hand at
    // that weight, clamped to 0-100.
    void SetText(std::string strText, const RankingChoice& ranking);
    // Adds the text; weights of classes already present add up, capped at 100.
    void AddText(std::string strText, const RankingChoice& ranking);
    // Lowers the weights of the text's combinations that are selected by the text's weights, dropping
    // those that reach 0. Never selects a combination; percentage tokens remove nothing.
    void RemoveText(std::string strText);
    // Keeps only the combinations the text selects; bWithWeights nonzero also keeps the smaller weight.
    void IntersectText(std::string strText, int bWithWeights, const RankingChoice& ranking);
    // 1 when every comma-separated token is valid; changes nothing.
    int IsValidText(std::string strText, const RankingChoice& ranking) const;
    int IsValidToken(std::string strToken, const RankingChoice& ranking) const;
    // One token with the weight (0-100) in replace mode (1) or add mode (0); the class flags are not
    // updated (call UpdateClassFlags).
    void ApplyToken(std::string strToken, double dWeight, int bReplace, const RankingChoice& ranking);
    // Lowers the weights of the selected combinations of one token; the class flags are not updated.
    void RemoveToken(std::string strToken, double dWeight);
    // 1 when the token has the shape and fulfils the condition of token form nForm (1 to 28); else 0.
    static int MatchTokenForm(const std::string& strToken, int nForm, const RankingChoice& ranking);

    // Percentage tokens.
    // 1 when the text (blanks around allowed) is a number 0..100 with a final "%" when bNeedPercentSign.
    static int IsPercentText(std::string strText, int bNeedPercentSign);
    // Ranking index of a code ("KS", "U2", "" for the choice's default ranking); -1 when it names none.
    static int GetRankingIndex(const std::string& strCode, const RankingChoice& ranking);
    // 1 when rankings are loaded and the code is empty or names a ranking.
    static int IsRankingToken(const std::string& strCode, const RankingChoice& ranking);

    // Range text out. Forms: 0 compact, 1 class list, 2 class list with weights, 3 combinations,
    // 4 combinations with weights; any other form gives "".
    // With weights: several weights give weight groups ("100:KK-22,50:AA"); form 0 is cached.
    // nDecimals: most decimals of the weights written (the Decimals setting); a weight above 0 never
    // prints as "0".
    std::string GetText(int nForm, int nDecimals);
    // One form of the current selection without weight groups; forms 0 to 2 update the class flags.
    std::string FormatRange(int nForm, int nDecimals);
    // Compact text of the marked combinations, with weight groups when the weights differ.
    std::string GetMarkedText(int nDecimals);
    // Compact text of the marked combinations, weights ignored.
    std::string FormatMarkedCombos() const;
    // Compact text of the classes whose flags are set (runs such as "TT+", "A9s-A6s"), pairs first, then
    // suited, then offsuit classes; the keyword is never produced. bClassFlags is indexed by class index.
    static std::string FormatClassRuns(const int* bClassFlags);

    // Nonzero once the range carries combination values; set by a value suffix in range text.
    int m_bHasValues;
    // Class flags, index r1 x 13 + r2.
    int m_bClassSelected[kClassCount];
    // Combination flags, weights (percent, 0-100), values and marks, one per slot.
    int m_bComboSelected[kSlotCount];
    double m_dComboWeight[kSlotCount];
    double m_dComboValue[kSlotCount];
    int m_bComboMarked[kSlotCount];
    // The all-hands keyword.
    std::string m_strKeyword;
    // Cache of the last compact text from GetText(0); emptied by every change.
    std::string m_strText;

  private:
    struct TokenPick;
    static std::vector<std::string> SplitAtCommas(const std::string& strText);
    enum class TextMode
    {
        Set,
        Add,
        Remove
    };

    void ReadText(std::string strText, TextMode mode, const RankingChoice& ranking);
    // Mean of the table over the selected combinations of the class; dNone when none is or a rank is
    // above 12.
    double ClassAverage(unsigned r1, unsigned r2, const double* pTable, double dNone) const;
    static bool PickTokenForm(const std::string& strToken, int nForm, const RankingChoice& ranking,
                              TokenPick* pPick);
    void ApplyClassList(const std::vector<int>& classes, double dWeight, int bReplace,
                        bool bNewlySelectedRule);
    void ApplyRankingToken(const std::string& strToken, int nForm, double dWeight,
                           const RankingChoice& ranking);
    bool IsKeywordText(const std::string& strText) const;
    bool ContainsKeyword(const std::string& strText) const;
    void AppendSingleCombos(std::string& strText, HandClassKind kind) const;
    std::string FormatWeightGroups(int nForm, bool bMarks, int nDecimals);
    // True with the weight when all 1326 valid slots, selected or not, carry the same weight.
    bool HasUniformWeight(double& dWeight) const;
    // True when every valid slot is selected (bMarks: marked).
    bool IsWholeRangeSet(bool bMarks) const;
    // How a text without weight prefixes would lose the weights: the plain form is enough only for one
    // weight of 100, or for a whole range that the compact form writes as "w:random".
    std::string FormatWithWeights(int nForm, bool bMarks, int nDecimals);
};
