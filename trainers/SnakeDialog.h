#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "sharedobjects/WindowContext.h"
#include "trainers/model/Hero.h"
#include "trainers/model/SnakeScores.h"

#include <wx/timer.h>

#include <memory>
#include <string>
#include <vector>

class CBackgroundTask;
class COwnerdrawedListCtrl;
class COwnerdrawedStatic;
class wxButton;
class wxChoice;

enum SnakeDialogId
{
    IDC_SNAKE_START = 1320,
    IDC_SNAKE_HISCORES = 1373,
    IDC_SNAKE_GRID = 1429,
    IDC_SNAKE_POINTS = 1538,
    IDC_SNAKE_CAPTION = 1539,
};

// "Snake": the mini-game in a modeless, resizable window. A snake on the chosen grid moves every 100 ms
// and turns with the arrow keys; eating grows it; the border or its own body ends the game. The grid's
// online high scores stand beside the playfield; a score good enough for the list can be entered under a
// name. Enter, Escape and the close box destroy the window, which then tells the main window
// (WM_SNAKE_CLOSED). The nickname is kept in [Snake] Nickname, the placement in section "Snake".
class CSnakeDialog : public CBrantelDialogBase
{
  public:
    // Creates the window (not shown), chooses the first grid and loads its high scores.
    CSnakeDialog(wxWindow* pParent, CWindowContext& context);
    ~CSnakeDialog() override;

    // Start: a new snake and the timer of its moves.
    void OnStart();
    // One timer step: a move, and at the end of a game the rank of the score with the offer to enter it.
    void OnGameTick();
    // The grid list's choice: a fresh snake on that grid and its high scores.
    void OnGridChanged();
    // Reads the chosen grid's score file from the product's web server, off the window's thread; the list
    // is filled when the reply arrives (a failure keeps the rows it had). A newer request replaces a
    // running one.
    void LoadHighScores();
    // Enters a score on the server (nothing is shown whatever the outcome), then reads the list again.
    void UploadScoreAndReload(const wxString& strName, int nPoints);
    // True while the window waits for the server.
    bool IsLoadingScores() const;

    bool IsRunning() const { return m_timer.IsRunning(); }
    // The time between two moves of the games started after the call, 100 ms at first. A test that makes
    // the moves itself (OnGameTick) sets a time longer than it runs.
    void SetTickMilliseconds(int nMilliseconds) { m_nTickMilliseconds = nMilliseconds; }
    const CHero& GetHero() const { return m_hero; }
    CHero& GetHero() { return m_hero; }
    // The playfield rectangle of the latest layout, client coordinates: the grid of square cells at the
    // top left of the room between the buttons and the high-score list.
    wxRect GetPlayfield() const;
    // Whether the latest score list arrived.
    bool AreScoresLoaded() const { return m_bScoresLoaded; }
    const std::vector<SnakeScoreRecord>& GetScores() const { return m_records; }

    // Paints the background, grid, food and snake.
    void Draw(wxDC& dc);

    wxString m_strNickname;

  private:
    CWindowContext& m_context;
    const SnakeGrid& CurrentGrid() const;
    void ShowPoints();
    void LayoutControls();
    static wxString CaptionText(const wxString& strGrid);
    // The caption's width for its bold text, at least the list's.
    int CaptionWidth(const wxString& strCaption);
    void FinishGame();
    void ExchangeScores(const std::string& strAppendUrl);
    void ShowHighScores(const std::string& strReply);
    void OnCharHook(wxKeyEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnOK(wxCommandEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;

    CHero m_hero;
    std::vector<SnakeScoreRecord> m_records;
    bool m_bScoresLoaded = false;
    wxTimer m_timer;
    int m_nTickMilliseconds;
    wxButton* m_pStart = nullptr;
    wxChoice* m_pGrid = nullptr;
    COwnerdrawedStatic* m_pPoints = nullptr;
    COwnerdrawedStatic* m_pCaption = nullptr;
    COwnerdrawedListCtrl* m_pList = nullptr;
    // The score exchange with the server; cancelled when the window closes.
    std::unique_ptr<CBackgroundTask> m_pScoresTask;
};
