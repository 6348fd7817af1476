#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "sharedobjects/WindowContext.h"

class CEVTreeData;
class wxCheckListBox;
class wxChoice;
class wxRadioButton;
class wxStaticText;

// Control ids of the new-tree dialog.
enum
{
    IDC_EV_TABLE_SIZE = 1429,
    IDC_EV_START_STREET = 1430,
    IDC_EV_PLAYERS = 1431,
    IDC_EV_CASH_GAME = 1507,
    IDC_EV_TOURNAMENT = 1508,
    IDC_EV_GAME_BUTTON = 1320,
    IDC_EV_STACKS_BUTTON = 1321,
    IDC_EV_PRIZES_BUTTON = 1322,
    IDC_EV_BLINDS_TEXT = 1484,
    IDC_EV_RAKE_TEXT = 1485,
    IDC_EV_RAKEBACK_TEXT = 1486,
    IDC_EV_POT_TEXT = 1487,
    IDC_EV_FIRST_STACK_TEXT = 1488, // 1488-1497, 1497 the big blind
    IDC_EV_PRIZE_TEXT = 1498,
    IDC_EV_FIRST_SEAT_LABEL = 1201, // 1201-1210, 1210 the big blind
};

// "Start new decision tree": table size, start street, the seats taking part, cash game or tournament,
// with the game's figures. Every change goes into the tree data at once; "&Start tree" (IDOK, enabled
// with two seats or more) takes the game type; it refuses, with a message, a big blind above every stack
// of the players taking part and, for a tournament, payouts the tournament dialog would refuse. Payouts
// it would refuse are replaced by its default when the dialog opens. The three buttons open the
// game-properties, stack-sizes and tournament dialogs above their right-bottom corner. Section "EV":
// Limit (always written 1) and GameType.
class CStartNewDecisionTreeDialog : public CBrantelDialogBase
{
  public:
    CStartNewDecisionTreeDialog(wxWindow* pParent, CWindowContext& context, CEVTreeData& tree);
    ~CStartNewDecisionTreeDialog() override;

    int DoModal() override;

    wxPoint m_ptPos = wxPoint(-1, -1); // screen point of the top-left corner; -1 = none

  private:
    CWindowContext& m_context;
    // The players of the table taking part, and the largest of their stacks (0 without one).
    int CountTablePlayers() const;
    double GetLargestTableStack() const;
    void FillPlayerCombo();
    void RefreshSeatPanel();
    void RefreshGamePanel();
    void RefreshPrizePanel();
    void UpdateEnabling();
    void OnTableSize(wxCommandEvent& event);
    void OnPlayers(wxCommandEvent& event);
    void OnStartTree(wxCommandEvent& event);
    wxPoint GetButtonAnchor(int nId) const;
    void OnGameProperties(wxCommandEvent& event);
    void OnStackSizes(wxCommandEvent& event);
    void OnTournamentProperties(wxCommandEvent& event);

    CEVTreeData& m_tree;
    wxChoice* m_pTableSize = nullptr;
    wxChoice* m_pStartStreet = nullptr;
    wxCheckListBox* m_pPlayers = nullptr;
    wxRadioButton* m_pCash = nullptr;
    wxRadioButton* m_pTournament = nullptr;
    wxStaticText* m_apSeatLabel[10] = {};
    wxStaticText* m_apSeatStack[10] = {};
    wxStaticText* m_pBlinds = nullptr;
    wxStaticText* m_pRake = nullptr;
    wxStaticText* m_pRakeback = nullptr;
    wxStaticText* m_pPot = nullptr;
    wxStaticText* m_pPrizes = nullptr;
    wxStaticText* m_pPrizeLabel = nullptr;
};
