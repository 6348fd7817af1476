#pragma once
// The fixture of the range-tree tests: a frame whose panel owns a range tree, a program folder with a
// small PreflopPredefined.ini, a user file in the data folder, the message box and name prompt answered
// by the test, and the tree's messages counted.

#include "common/SystemServices.h"
#include "common/ui/MessageBox.h"
#include "controls/RangeTreeDialogs.h"
#include "controls/TreeCtrlEx.h"
#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "tests/support/TestEnvironment.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

// "°" in UTF-8.
inline const std::string kDeg = "\xC2\xB0";

// A predefined file: two folders, ranges, a "none" item and a deep marked folder.
inline const char* const kPredefinedFixture = "[Predefined]\n"
                                              "Full ring\n"
                                              ".Open raise\n"
                                              "..UTG {77+,AJs+,KQs,AQo+}{tight~early}\n"
                                              "..Button {22+,A2s+}\n"
                                              ".none\n"
                                              "Reference\n"
                                              ".Pairs {22+}\n"
                                              "....Deep folder!3\n";

// A user file (as UTF-8 text): root, a folder with two ranges, a grouped range with a note, an empty
// folder, a nested folder.
inline std::string UserFixtureText()
{
    return "[Userdefined]\n"
           "User-defined ranges\n"
           ".Cash\n"
           "..AA {AA}\n"
           "..Steal {22+,A2s+,K9s+}{open wide~in late position}\n"
           ".Grouped {AA,KK,QQ" +
           kDeg + "0" + kDeg + "0" + kDeg + "  0  0  0" + kDeg + "All" + kDeg + "0" + kDeg + "AA,KK" + kDeg +
           "1" + kDeg + "0" + kDeg + "255  0  0" + kDeg + "Top" + kDeg + "1" + kDeg + "AA" + kDeg + "2" +
           kDeg + "1" + kDeg + "  0255  0" + kDeg + "Aces" + kDeg + "2" + kDeg +
           "}{groups}\n"
           ".Empty\n"
           ".Tournament\n"
           "..Push\n"
           "...SB {22+,A2s+,K2s+}\n";
}

inline std::string UserFilePath()
{
    return JoinPath(GetDataFolder(), "PreflopUserdefined.ini");
}

inline void WriteUserFile(const std::string& strText, bool bBom = true)
{
    ASSERT_TRUE(WriteFileAtomic(UserFilePath(), Utf8ToUtf16Le(strText, bBom)));
}

inline std::string ReadUserFileText()
{
    std::string strBytes;
    if (!ReadFileBytes(UserFilePath(), strBytes))
        return std::string();
    return Utf16LeToUtf8(strBytes);
}

// Answers the name prompt with queued names (false = cancel) and records the requests.
class CNameAnswers
{
  public:
    CNameAnswers()
    {
        m_previous = SetRangeTreeNameAsker([this](RangeTreeNameRequest& request) {
            m_requests.push_back(request);
            if (m_answers.empty())
                return false;
            const std::string strAnswer = m_answers.front();
            m_answers.pop_front();
            if (strAnswer == "\x01")
                return false;
            request.strName = ToWx(strAnswer);
            return true;
        });
    }
    ~CNameAnswers() { SetRangeTreeNameAsker(m_previous); }
    void Queue(const std::string& strName) { m_answers.push_back(strName); }
    void QueueCancel() { m_answers.push_back("\x01"); }
    std::vector<RangeTreeNameRequest> m_requests;

  private:
    std::deque<std::string> m_answers;
    RangeTreeNameAsker m_previous;
};

class CTreeTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_strProgramFolder = CTestEnvironment::MakeScratchFolder("program");
        SetProgramFolderOverride(m_strProgramFolder);
        WritePredefined(kPredefinedFixture);
        RemoveFile(UserFilePath());
        RemoveFile(JoinPath(GetDataFolder(), "TreeState.ini"));
        CTreeCtrlEx::SetShowPredefined(1);
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "trees", wxPoint(0, 0), wxSize(420, 560));
        m_pPanel = new wxPanel(m_pFrame);
        m_pPanel->Bind(WM_TREE_SELECTION_CHANGED,
                       [this](CMessageEvent& e) { m_selections.push_back(e.m_wParam); });
        m_pPanel->Bind(WM_TREE_ITEM_RCLICK, [this](CMessageEvent&) { ++m_nRightClicks; });
        m_pPanel->Bind(WM_TREE_CHECK_CHANGED, [this](CMessageEvent&) { ++m_nCheckChanges; });
        m_pTree = new CTreeCtrlEx(m_pPanel, IDC_RANGE_TREE, wxPoint(0, 0), wxSize(400, 520));
    }

    void TearDown() override
    {
        m_pTree->DeleteAllItemData(m_pTree->GetFirstRootItem());
        m_pFrame->Hide();
        m_pFrame->Destroy();
        for (int i = 0; i < 5; ++i)
            wxYield();
        SetProgramFolderOverride("");
        RemoveFile(UserFilePath());
        RemoveFile(JoinPath(GetDataFolder(), "TreeState.ini"));
    }

    void WritePredefined(const std::string& strText)
    {
        ASSERT_TRUE(WriteTextFile(JoinPath(m_strProgramFolder, "PreflopPredefined.ini"), strText));
    }

    // Empties the tree and loads both files again, as a new window would.
    void Reload()
    {
        m_pTree->DeleteAllItemData(m_pTree->GetFirstRootItem());
        m_pTree->DeleteChildren(m_pTree->GetRootItem());
        m_pTree->LoadRanges();
    }

    // The item reached by following labels (without suffixes) from the root level.
    wxTreeItemId Find(const std::vector<std::string>& path) const
    {
        wxTreeItemId parent = m_pTree->GetRootItem();
        wxTreeItemId found;
        for (const std::string& strLabel : path) {
            found = wxTreeItemId();
            wxTreeItemIdValue cookie;
            for (wxTreeItemId child = m_pTree->GetFirstChild(parent, cookie); child.IsOk();
                 child = m_pTree->GetNextChild(parent, cookie)) {
                if (ToUtf8(m_pTree->GetItemLabel(child)) == strLabel) {
                    found = child;
                    break;
                }
            }
            if (!found.IsOk())
                return found;
            parent = found;
        }
        return found;
    }

    int KindOf(const wxTreeItemId& item) const
    {
        const RangeTreeItemData* pData = m_pTree->GetRangeData(item);
        return pData ? pData->m_nKind : -1;
    }

    // Labels of the direct children.
    std::vector<std::string> ChildLabels(const wxTreeItemId& item) const
    {
        std::vector<std::string> labels;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = m_pTree->GetFirstChild(item, cookie); child.IsOk();
             child = m_pTree->GetNextChild(item, cookie))
            labels.push_back(ToUtf8(m_pTree->GetItemLabel(child)));
        return labels;
    }

    std::string m_strProgramFolder;
    wxFrame* m_pFrame = nullptr;
    wxPanel* m_pPanel = nullptr;
    CTreeCtrlEx* m_pTree = nullptr;
    std::vector<std::uintptr_t> m_selections;
    int m_nRightClicks = 0;
    int m_nCheckChanges = 0;
};
