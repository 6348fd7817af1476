#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "sharedobjects/WindowContext.h"

#include <array>
#include <string>

class COwnerdrawedCombobox;
class COwnerdrawedPlayabilityBar;
class COwnerdrawedPlayabilityButton;
class CMessageEvent;
class CPlayabilities;
class wxButton;
class wxPanel;

// "Brantel - Playability editor": shows one playability profile as 13 x 13 number cells (row and column
// in rank order A ... 2, suited classes above the diagonal) and edits it: a cell's spin steps it (with
// Ctrl the whole grid), a right click picks a cell's value up or drops the held value, a left click or a
// drag with the left button paints the held value. Save, Save as, Delete, Import (.plb, .csv) and Export
// (.plb, or ZUDE custom factors for a ".txt" path) work on the application's store. m_nProfile (store
// index, -1 for the first user profile) may be set before DoModal; openers refill their lists afterwards.
class CPlayabilityEditDialog : public CBrantelDialogBase
{
  public:
    enum
    {
        IDC_PROFILES = 1429,
        IDC_DELETE = 1311,
        IDC_IMPORT = 1329,
        IDC_EXPORT = 1331,
        IDC_BAR = 1320,
        IDC_SAVE = 1305,
        IDC_SAVE_AS = 1306,
        IDC_COLOR_THEMES = 1332,
        IDC_CELL_FIRST = 2000, // 2000 + 13 x row + column
    };

    CPlayabilityEditDialog(wxWindow* pParent, CWindowContext& context, int nProfile = -1);
    ~CPlayabilityEditDialog() override;

    int DoModal() override;

    int m_nProfile = -1;

    COwnerdrawedPlayabilityButton* GetCell(int nRow, int nColumn) const
    {
        return m_apCells[size_t(13 * nRow + nColumn)];
    }
    COwnerdrawedCombobox* GetProfileList() const { return m_pProfiles; }
    bool IsModified() const { return m_bModified; }
    const std::string& GetShownName() const { return m_strShownName; }
    // The cell values as a values line.
    std::string GetCellValuesText() const;
    // The value picked up by a right click (0: none); it outlives the dialog.
    static double GetHeldValue();
    static void DropHeldValue();

    // The commands, in the order the window describes them.
    void OnSelchangeProfile();
    void OnSave();
    void OnSaveAs();
    void OnDelete();
    void OnImport();
    void OnExport();
    // Import and export of a chosen file (after the file dialogs).
    void ImportFile(const std::string& strPath);
    void ExportToFile(const std::string& strPath);

  protected:
    void OnCancel(wxCommandEvent& event) override;

  private:
    CWindowContext& m_context;
    void CreateControls();
    void FillProfileCombo(int nIndex);
    void UpdateButtons();
    void LayoutCells();
    void SetModified();
    void ShowHeldCursor();
    void PaintCellUnderMouse();

    void OnSpin(CMessageEvent& event);
    void OnCellClick(CMessageEvent& event);
    void OnCellRClick(CMessageEvent& event);

    CPlayabilities* m_pStore = nullptr;
    COwnerdrawedCombobox* m_pProfiles = nullptr;
    COwnerdrawedPlayabilityBar* m_pBar = nullptr;
    wxPanel* m_pGrid = nullptr;
    std::array<COwnerdrawedPlayabilityButton*, 169> m_apCells{};
    bool m_bModified = false;
    bool m_bShownPercentage = false;
    std::string m_strShownName;
    int m_nShownEntry = -1;
};
