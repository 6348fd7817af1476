#pragma once

#include "common/AppSettings.h"
#include "common/UndoStackHandRangeDialog.h"
#include "core/range/HandRangeBase.h"
#include "core/range/RangeWithGroups.h"
#include "rangeeditor/model/StyledRun.h"
#include "rangeeditor/model/SuitPairSet.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class CConditionCascade;
class ISelectionProgress;
struct EquitySelectionInput;
class CPredefinedHandRanges;

// The redo stack keeps every step undone, an empty range included (the undo stack's rule of dropping an
// empty text on an empty stack would make a cleared range impossible to redo).
class CRedoStackHandRangeDialog : public CSnapshotStack<CUndoStackEntryHandRangeDialog>
{
  protected:
    bool Accepts(const CUndoStackEntryHandRangeDialog&) const override { return true; }
};

// Answers of a question (the message-box ids).
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;
// Buttons of a question: Yes, No and Cancel; Yes and No.
constexpr int kAskYesNoCancel = 3;
constexpr int kAskYesNo = 4;

// Asks the user (text, buttons) and returns the answer id. Without a callback no question is asked and
// the operation takes the answer No.
using AnswerCallback = std::function<int(const std::string& strText, int nButtons)>;

// One item of the parent-group list: its text (owner-drawn combo format) and its group index.
struct ParentGroupItem
{
    std::string m_strText;
    int m_nGroup = 0;
    bool operator==(const ParentGroupItem&) const = default;
};

// The range state of the hand-range editor and every operation on it, without a window: grouped range
// texts, painting with the mouse, groups, weights, undo and redo, card removal and the statistics texts.
// The dialog forwards mouse, keys and controls here and draws the results.
//
// Matrix cells are addressed as (row, column), rank indices 0 = A ... 12 = 2; the cell stands for the
// range-model class (column, row): a pair on the diagonal, suited above it, offsuit below it. Class lists
// returned use the class index (RangeEncoding.h).
//
// Group 0 is the entire range, groups 1-16 the user's groups; every group holds a subrange of its parent,
// and the sibling groups of a parent never give one combination more than 100 between them.
// User-interface thread only.
class CHandRangeEditModel
{
  public:
    static constexpr int kMaxGroup = 16;
    static constexpr COLORREF kEntireRangeColor = 0xC0C0C0;
    static constexpr const char* kEntireRangeName = "Entire range";

    // Group 0 silver, groups 1-16 with their default names, weight 100. The model reads the all-hands
    // keyword, the card-removal switch and the decimals of percentages from settings, which outlive it.
    explicit CHandRangeEditModel(const CAppSettings& settings);
    CHandRangeEditModel(const CHandRangeEditModel&) = delete;
    CHandRangeEditModel& operator=(const CHandRangeEditModel&) = delete;

    // ---- range state ----
    CRangeWithGroups m_range;
    // The entire range as painted outside group mode, kept in step with group 0.
    CHandRangeBase m_rangeFull;
    // Weight of painted classes, percent (stored as given; painting limits it by the rules).
    double m_dWeight = 100.0;
    bool m_bGroupMode = false;
    // Set by every change of the range; the equity tools clear them.
    bool m_bRangeChanged = false;
    bool m_bRangeChanged2 = false;
    // Cards the range must not hold (card texts, blanks allowed).
    std::string m_strKnownCards;
    // Name of the range last taken from the range tree.
    std::string m_strRangeName;
    CUndoStackHandRangeDialog m_undoStack;
    CRedoStackHandRangeDialog m_redoStack;
    // Suit pairs of the open suit pop-up; null while it is closed.
    const SuitPairSet* m_pSuitFilter = nullptr;
    // Questions of the operations (nested weights, deleting a group).
    AnswerCallback m_fnAnswer;
    const CAppSettings& m_settings;
    // Most decimals of the weights in the range texts the model writes (the Decimals setting).
    int Decimals() const { return m_settings.m_nDecimals; }

    // ---- display options ----
    int m_bShowFullRange = 0; // 0 full text, 1 cut to 50 characters, 2 no text
    bool m_bShowPercentageAll = true;
    bool m_bShowPercentageParent = true;
    bool m_bShowPercentageGrouped = false;
    int m_nCurrentEquity = 2; // the hand ranking of the percentage band
    double m_dPercentFrom = 0.0;
    double m_dPercentTo = 0.0;

    // Cells hidden in group mode (outside the parent's extent), by class index.
    std::array<bool, kClassCount> m_bCellHidden{};

    // ---- texts ----
    // The grouped range text of m_range (records "text°i°parent°RRRGGGBBB°name°depth°", "$n" while a
    // group is edited and bWithCurrentGroup), or group 0's plain text when no group above 0 holds hands.
    // Normalises every group first (text from its range, known cards removed).
    std::string GetGroupedRangeText(bool bWithCurrentGroup);
    // The same for another grouped range, with this editor's colours and names.
    std::string GetGroupedRangeText(CRangeWithGroups& range, bool bWithCurrentGroup);
    // The text handed back on OK or Apply. With bAsk and nested weights the callback is asked (Yes, No,
    // Cancel): Cancel gives "Cancel", Yes multiplies the weights along the parent chains of a copy.
    std::string GetResultRangeText(bool bAsk);
    // Some group from 1 on has a class its ancestors cut below 100 % and holds weights.
    bool HasNestedWeights();
    // Loads a plain, "$n" or grouped text; with one of Shift and Ctrl a plain text is added in front of
    // the entire range, with both it is removed from it.
    void LoadRangeText(const std::string& strText, bool bShift = false, bool bCtrl = false);
    // Group 0 becomes the text (also m_rangeFull); known cards removed; groups cut to their parents.
    void SetEntireRangeText(const std::string& strText);
    // The edited group's text with the weights multiplied along its parent chain, ", " between items.
    std::string GetRangeInfoText();
    // "Selected range contains c/1326 hands (p%)." with c bold; c is returned in *pdCombos.
    StyledText GetStatusLine(double* pdCombos = nullptr);
    // The statistics of the entire range and its groups (the "Grouping options" panel).
    StyledText GetStatistics();

    // ---- snapshots ----
    void TakeSnapshot();
    // False when the stack was empty (nothing happened).
    bool Undo();
    bool Redo();
    void RestoreSnapshot(const std::string& strText);

    // ---- painting ----
    // The edited group (0 outside group mode).
    int GetEditedGroup() const;
    // Classes a press or drag paints at cell (row, column) with the modifiers (no check of hidden cells).
    static std::vector<int> GetPaintClasses(int nRow, int nColumn, bool bShift, bool bCtrl);
    // Classes the hover preview marks.
    static std::vector<int> GetPreviewClasses(int nRow, int nColumn, bool bShift, bool bCtrl);
    // One mouse message on a cell: a press starts a drag and fixes add or erase; a move paints only while
    // dragging. Returns the classes painted (empty when nothing was painted). *pbConsumed tells whether a
    // plain paint swallowed the message.
    std::vector<int> PaintCell(int nRow, int nColumn, bool bShift, bool bCtrl, bool bPress,
                               bool* pbConsumed = nullptr);
    // The left button went up: true when the drag changed the range (a snapshot was then taken).
    bool EndPaint();
    bool IsDragging() const { return m_bDragging; }
    bool IsErasing() const { return m_bErase; }
    // Sets or clears class (r1, r2) in the range with the current weight (limited to 0-100), through the
    // suit filter when one is open and not all pairs are ticked; sets the change flags.
    void SetCellSelection(CHandRangeBase& range, int r1, int r2, bool bSelect);
    // Sets or clears class (r1, r2) in the edited group, inside the parent's extent and the room the
    // siblings leave.
    void PaintClassInGroup(CHandRangeBase& range, int r1, int r2, bool bSelect);

    // ---- groups ----
    // Group 0 holds combinations (groups need a parent range).
    bool CanEditGroups();
    // Edits group g (0 = the entire range). False (nothing changed) for g above 16 or, from 1 on, an
    // empty entire range.
    bool SelectGroup(int g);
    void SetGroupMode(bool bOn);
    std::vector<ParentGroupItem> GetParentGroupItems() const;
    // Moves the edited group under p (emptied); refused for p outside the groups, the group itself or one
    // of its descendants.
    bool SetParentGroup(int p);
    // False for the entire range or an index outside 1-16.
    bool RenameGroup(int g, const std::string& strName);
    void SetGroupColor(int g, COLORREF crColor);
    // The question of DeleteGroup.
    std::string GetDeleteGroupQuestion(int g) const;
    // Asks, then empties the group and its whole subtree; false when refused or answered No.
    bool DeleteGroup(int g);
    // Fills the edited group with what its siblings leave of the parent; takes a snapshot.
    void SelectRemainder();
    bool CanFitRangeToChildren(int a);
    // Group a becomes the union of its children (with a's stored weights); takes a snapshot.
    void FitRangeToChildren(int a);
    // Descendants of p cut to their parents (top-down), known cards removed.
    void ClipDescendantGroups(int p);
    // Siblings of g give way where g and a sibling hold more than 100 of a combination.
    void LimitSiblingWeights(int g);

    // ---- weights and bands ----
    // The text becomes the edited group's range at the current weight.
    void ApplyRangeToCurrentGroup(const std::string& strText);
    // Selects the band m_dPercentFrom..m_dPercentTo of ranking m_nCurrentEquity and applies it.
    void ApplyRankingBand(CPredefinedHandRanges& rankings);
    // When the edited text is a band of the current ranking: m_dPercentFrom/To take it, true.
    bool SyncPercentSpan(CPredefinedHandRanges& rankings);
    // Empties the edited group (or the entire range outside group mode); takes a snapshot.
    void Clear();
    // Inverts the edited group inside its parent (or the entire range); takes a snapshot.
    void Invert();

    // Methods of the selections (combo 1398).
    enum SelectionMethod
    {
        METHOD_ADD = 0,
        METHOD_COMBINE = 1,
        METHOD_OVERWRITE = 2,
        METHOD_REMOVE = 3
    };
    // Merges a range text, with its weights, into the edited group by the method; with bAbsolute a
    // weight of the text is meant of the whole range (divided by the share the ancestors leave). The text's
    // percentage tokens are read with the rankings of the choice.
    void SelectByRangeText(const std::string& strText, int nMethod, bool bAbsolute,
                           const RankingChoice& ranking);
    // The edited group's current range, the candidates it may hold (its parent's range; every hand for the
    // entire range) and its parent. False, with both empty and parent 0, for a group outside the groups.
    bool GetSelectionTarget(CHandRangeBase& current, CHandRangeBase& candidates, int& nParent) const;
    // The edited group becomes, over the candidates, current and selected combined by the method (Add: in
    // either, Combine: in both, Overwrite: selected, Remove: current and not selected; selection only,
    // weight 100), stored under nParent (0 when outside the groups); then its descendants are clipped, its
    // siblings limited and the group mode refreshed. The caller takes the snapshot.
    void StoreSelection(const CHandRangeBase& current, const CHandRangeBase& candidates,
                        const CHandRangeBase& selected, int nMethod, int nParent);
    // Selects the candidates whose categories on the board satisfy the condition lists and stores them by
    // the method under nParent (the parent list's choice).
    void SelectByHandStrength(const CConditionCascade& cascade, const std::string& strBoard,
                              const std::string& strDead, int nMethod, int nParent);
    // Selects the candidates whose equity lies in the span and the band and stores them by the method
    // under the edited group's parent. pProgress (may be null) reports and stops the long route.
    void SelectByEquity(const EquitySelectionInput& input, int nMethod, ISelectionProgress* pProgress);

    // ---- card removal ----
    // Per class index: no combination left once the known cards are removed (all false with bCardRemoval
    // off).
    std::array<bool, kClassCount> MarkBlockedCells(bool bCardRemoval) const;

  private:
    bool IsGroupIndex(int g) const { return g >= 0 && g < m_range.GetGroupArraySize(); }
    std::vector<int> GetSiblings(int g) const;
    std::vector<int> GetChildren(int g) const;
    // Stores the group's range as its text (compact form) with its parent; known cards removed.
    void StoreGroupFromRange(int g);
    void RemoveKnownCards(int g);
    void AddGroupToParentItems(int i, std::vector<ParentGroupItem>& items) const;
    void AppendGroupStatistics(StyledText& text, int g, double dAllDiscounted);
    void AppendShareLine(StyledText& text, const std::string& strLabel, double dPart, double dWhole,
                         double dPartDiscounted, double dWholeDiscounted, bool bKnown, int nOffset,
                         int nIndent);
    void AppendRangeLine(StyledText& text, const std::string& strRangeText, int nIndent);
    void PaintClass(int nClass, bool bSelect);
    int Ask(const std::string& strText, int nButtons) const;
    std::string RecordName(int g) const;
    double GetPaintWeight() const;

    // Drag state.
    bool m_bDragging = false;
    bool m_bErase = false;
    bool m_bMatrixChanged = false;
    int m_nLastDragRow = -1;
    int m_nLastDragCol = -1;
};

// Removes from the range every combination holding one of the cards ("AhKd 7c"; blanks ignored, a pair
// of characters that is no card removes nothing, a last single character is ignored). Null: nothing.
void RemoveCardsFromRange(const std::string& strCards, CHandRangeBase* pRange);

// Text of the message shown when groups are asked for on an empty range.
extern const char* const kEmptyParentRangeMessage;
// Text of the nested-weights question.
extern const char* const kNestedWeightsQuestion;
