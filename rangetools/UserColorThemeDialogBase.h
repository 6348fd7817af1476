#pragma once

#include "common/SettingKeys.h"
#include "common/ui/BrantelDialogBase.h"
#include "sharedobjects/WindowContext.h"

#include <string>

class COwnerdrawedCombobox;
class wxButton;
class wxSizer;

// The part the grouping and weighting colour-theme dialogs share: the theme list (combo 1348, user
// themes marked "°"), Delete, Save, Save as, OK and Cancel with their questions, the modified flag and
// the name of the theme last loaded. The derived dialog holds the working copy and the pool; it builds
// its middle group of controls, then calls CreateLayout and InitThemes from its constructor.
class CUserColorThemeDialogBase : public CBrantelDialogBase
{
  public:
    // The texts that differ between the two dialogs (printf formats with one %s where named).
    struct Texts
    {
        const char* pszSelectBox;      // group box of the list
        const char* pszSelectQuestion; // selection change with changes pending, %s the theme name
        const char* pszSaveAsCaption;  // name prompt caption
        const char* pszSaveAsPrompt;   // name prompt text
        const char* pszDeleteQuestion; // %s the theme name
        const char* pszOKQuestion;     // %s the quoted theme name or nothing
        const char* pszCancelQuestion; // %s as for OK
    };

    enum
    {
        IDC_THEMES = 1348,
        IDC_DELETE = 1311,
        IDC_SAVE = 1305,
        IDC_SAVE_AS = 1306,
    };

    // The list's text of theme nIndex without its "°"; "" unless nIndex names a theme.
    std::string GetThemeNameAt(int nIndex) const;
    bool IsModified() const { return m_bModified; }
    const std::string& GetLoadedThemeName() const { return m_strThemeName; }
    COwnerdrawedCombobox* GetThemeList() const { return m_pThemes; }

    // The handlers, in the order the dialog's behaviour runs them.
    void OnSelchangeTheme();
    void OnSave();
    void OnSaveAs();
    void OnDelete();

  protected:
    CWindowContext& m_context;
    CUserColorThemeDialogBase(wxWindow* pParent, CWindowContext& context, const wxString& strTitle,
                              const Texts& texts);

    // Lays out group 1 (list and Delete), the derived dialog's middle group, group 3 (Save, Save as)
    // and OK / Cancel.
    void CreateLayout(wxSizer* pMiddle);
    // Fills the list on the setting's index and remembers the theme's name; the caller loads the theme.
    void InitThemes();

    // Empties and refills the list; nIndex -1 selects the first user theme (else 0); the index is kept
    // inside the list and stored in the setting's member (not the key).
    void FillThemeCombo(int nIndex);
    // Delete follows the selected theme's user flag; Save is enabled for a modified user theme.
    void UpdateButtons();
    void SetModified() { m_bModified = true; }

    // The pool and setting of the derived dialog.
    virtual int GetPoolSize() const = 0;
    virtual std::string GetPoolName(int nIndex) const = 0;
    virtual bool IsPoolUserdefined(int nIndex) const = 0;
    virtual int& SettingMember() = 0;
    virtual const IntSetting& ThemeSetting() const = 0;
    // Loads theme nIndex (which exists) into the working copy and announces it.
    virtual void LoadTheme(int nIndex) = 0;
    // Stores the working copy under the name (bNew: as a new user theme) and writes the user file.
    [[nodiscard]] virtual bool SaveWorkingCopy(const std::string& strName, bool bNew) = 0;
    // Deletes user theme nIndex and writes the user file; false when the file could not be written.
    [[nodiscard]] virtual bool DeletePoolTheme(int nIndex) = 0;
    // Runs when the dialog is about to end by Cancel.
    virtual void OnCancelled() {}
    // The file a failed save or delete names.
    virtual std::string GetUserFilePath() const = 0;

    void OnOK(wxCommandEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;

  private:
    int AskAboutChanges(const char* pszFormat) const;

    Texts m_texts;
    COwnerdrawedCombobox* m_pThemes = nullptr;
    wxButton* m_pDelete = nullptr;
    wxButton* m_pSave = nullptr;
    wxButton* m_pSaveAs = nullptr;
    bool m_bModified = false;
    std::string m_strThemeName;
};

// The pool side of the two dialogs for a theme pool TPool (CUserThemePool): size, names, user flags,
// delete and the user file. The derived dialog sets m_pPool.
template <class TPool> class CUserColorThemeDialogOf : public CUserColorThemeDialogBase
{
  protected:
    using CUserColorThemeDialogBase::CUserColorThemeDialogBase;

    int GetPoolSize() const override { return m_pPool ? m_pPool->GetSize() : 0; }
    std::string GetPoolName(int nIndex) const override
    {
        return m_pPool ? m_pPool->GetName(nIndex) : std::string();
    }
    bool IsPoolUserdefined(int nIndex) const override { return m_pPool && m_pPool->IsUserdefined(nIndex); }
    [[nodiscard]] bool DeletePoolTheme(int nIndex) override
    {
        return !m_pPool || m_pPool->DeleteTheme(nIndex);
    }
    std::string GetUserFilePath() const override
    {
        return m_pPool ? m_pPool->GetUserFilePath() : std::string();
    }

    TPool* m_pPool = nullptr;
};
