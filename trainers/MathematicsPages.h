#pragma once

#include "trainers/MathematicsPage.h"

class COwnerDrawCardButton;
class wxChoice;
class wxCheckBox;
class wxRadioButton;

// The six pages of the poker-mathematics sheet. Each builds its controls with the fixed ids below, writes
// its defaults and computes once; from then on every input change recomputes.

enum MathematicsControlId
{
    // Fold frequency.
    IDC_MATH_VILLAINS = 1323,
    IDC_MATH_VILLAINS_SPIN = 1324,
    IDC_MATH_RISK = 1325,
    IDC_MATH_RISK_SPIN = 1326,
    IDC_MATH_REWARD = 1327,
    IDC_MATH_REWARD_SPIN = 1328,
    IDC_MATH_FOLD_FREQUENCY = 1335,
    // Odds and outs.
    IDC_MATH_FLOP_TO_RIVER = 1336,
    IDC_MATH_FLOP_TO_TURN = 1337,
    IDC_MATH_TURN_TO_RIVER = 1338,
    IDC_MATH_OUTS = 1339,
    IDC_MATH_OUTS_SPIN = 1340,
    IDC_MATH_PROBABILITY = 1342,
    IDC_MATH_ODDS = 1343,
    // Overcards.
    IDC_MATH_OVERCARD_RESULT = 1344,
    IDC_MATH_OVERCARD_STREETS = 1345,
    IDC_MATH_HERO_SELECT = 1347,
    IDC_MATH_HERO_CARDS = 1356,
    // Facing an open-raise.
    IDC_MATH_FOLD_EQUITY = 1329,
    IDC_MATH_RAISE = 1362,
    IDC_MATH_RAKE = 1363,
    IDC_MATH_BREAK_EVEN = 1364,
    IDC_MATH_EXPECTED_VALUE = 1365,
    IDC_MATH_RAISE_SPIN = 1366,
    IDC_MATH_EQUITY = 1367,
    IDC_MATH_EQUITY_SPIN = 1368,
    IDC_MATH_POT = 1369,
    IDC_MATH_POT_SPIN = 1370,
    IDC_MATH_DEAD_MONEY = 1371,
    IDC_MATH_DEAD_MONEY_SPIN = 1372,
    IDC_MATH_OPEN_RAISE = 1373,
    IDC_MATH_FOLD_EQUITY_SPIN = 1374,
    IDC_MATH_OPEN_RAISE_SPIN = 1375,
    IDC_MATH_CALL_3BET = 1376,
    IDC_MATH_CALL_3BET_SPIN = 1377,
    IDC_MATH_FIXED = 1378,
    IDC_MATH_RANGES = 1379,
    IDC_MATH_OPEN_RAISE_LABEL = 1380,
    IDC_MATH_CALL_3BET_LABEL = 1381,
    IDC_MATH_OPEN_RAISE_UNIT = 1382,
    IDC_MATH_CALL_3BET_UNIT = 1383,
    // Facing a 3-bet and committing a stack (page 5 and 6 share the layout; the result is 1362 there).
    IDC_MATH_STACK = 1358,
    IDC_MATH_STACK_SPIN = 1359,
    IDC_MATH_STACK_POT = 1360,
    IDC_MATH_STACK_POT_SPIN = 1361,
    IDC_MATH_STACK_RESULT = 1362,
};

// "Foldfrequency": how often each opponent must fold for a bluff to break even.
class CMathematicsPage1 : public CMathematicsPage
{
  public:
    CMathematicsPage1(wxWindow* pParent, const CControlDrawing& drawing);
    void UpdateResults() override;

  protected:
    void OnFieldChanged(int nEditId) override;
};

// "Odds and Outs": the odds and the probability of hitting a number of outs.
class CMathematicsPage2 : public CMathematicsPage
{
  public:
    CMathematicsPage2(wxWindow* pParent, const CControlDrawing& drawing);
    void UpdateResults() override;

  protected:
    void OnFieldChanged(int nEditId) override;

  private:
    void OnStreets(wxCommandEvent& event);
};

// "Overcards": the chance that a card higher than the hero's highest card comes.
class CMathematicsPage3 : public CMathematicsPage
{
  public:
    CMathematicsPage3(wxWindow* pParent, const CControlDrawing& drawing);
    void UpdateResults() override;

    // The hero's cards, rank and suit indexes.
    int m_anRanks[2] = {0, 1};
    int m_anSuits[2] = {0, 1};

  protected:
    void OnFieldChanged(int) override {}

  private:
    void OnStreets(wxCommandEvent& event);
    void OnSelectHeroCards(wxCommandEvent& event);
    void ShowCards();

    COwnerDrawCardButton* m_pCards = nullptr;
    wxChoice* m_pStreets = nullptr;
};

// "Facing Openraise": the expected value of a 3-bet and its break-even equity.
class CMathematicsPage4 : public CMathematicsPage
{
  public:
    CMathematicsPage4(wxWindow* pParent, const CControlDrawing& drawing);
    void UpdateResults() override;
    void UpdateFoldEquityFromRanges();
    void EnableRangeFields();

  protected:
    void OnFieldChanged(int nEditId) override;

  private:
    void OnMode(wxCommandEvent& event);

    bool m_bInitialised = false;
};

// "Facing 3Bet" (bCommitting false): the equity needed to call an all-in; "Commiting Stack" (true): the
// bet that commits a stack.
class CMathematicsStackPage : public CMathematicsPage
{
  public:
    CMathematicsStackPage(wxWindow* pParent, const CControlDrawing& drawing, bool bCommitting);
    void UpdateResults() override;

  protected:
    void OnFieldChanged(int) override { UpdateResults(); }

  private:
    bool m_bCommitting;
};

class CMathematicsPage5 : public CMathematicsStackPage
{
  public:
    CMathematicsPage5(wxWindow* pParent, const CControlDrawing& drawing)
        : CMathematicsStackPage(pParent, drawing, false)
    {
    }
};

class CMathematicsPage6 : public CMathematicsStackPage
{
  public:
    CMathematicsPage6(wxWindow* pParent, const CControlDrawing& drawing)
        : CMathematicsStackPage(pParent, drawing, true)
    {
    }
};
