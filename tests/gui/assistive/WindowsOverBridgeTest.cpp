// Every window of the window table as a screen reader reads it through AT-SPI, page by page: each control a
// user acts on has a name, the one of the label the layout pairs it with (or its own), unique among the
// controls shown with it; a page of text reads as its text; some control has the focus after the window
// opens and after each page change. The hand-range window reopened on each of its pages answers Tab,
// Escape and F1-F3 (the guards fail a test on any toolkit critical). A message box reads its message.
#include "app/MainRowWindows.h"
#include "app/SettingsDialog.h"
#include "common/ui/MessageBoxDialog.h"
#include "controls/InputWithBackground.h"
#include "controls/PPMessageBox.h"
#include "ev/TournamentPropertiesDialog.h"
#include "rangeeditor/HandRangeDialog.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangetools/ColorThemeDialogGrouping.h"
#include "tests/gui/assistive/ReaderDesktop.h"
#include "tests/gui/assistive/ReaderScript.h"
#include "tests/gui/windows/WindowTable.h"
#include "tests/support/KeyboardReach.h"
#include "trainers/MathematicsPages.h"

#include <wx/bookctrl.h>
#include <wx/choice.h>
#include <wx/control.h>
#include <wx/html/htmlwin.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One object of the reader's view.
struct ReadObject
{
    int nDepth = 0;
    std::string strRole, strName, strStates, strText, strDescription;
    bool Has(const char* pszState) const
    {
        return ("," + strStates + ",").find("," + std::string(pszState) + ",") != std::string::npos;
    }
};

// The objects of the shown window titled strTitle, the window first, as the reader script prints them (of
// several windows with that title the active one); pstrReply (if given) receives the script's whole reply.
std::vector<ReadObject> ReadWindow(const wxString& strTitle, std::string* pstrReply = nullptr)
{
    std::string strRead;
    const bool bRead = CAccessibleTreeReader::Get().Read(strRead);
    if (pstrReply)
        *pstrReply = strRead;
    std::istringstream reply(bRead ? strRead : std::string());
    std::vector<std::vector<ReadObject>> aWindows;
    for (std::string strLine; std::getline(reply, strLine);) {
        std::vector<std::string> aFields;
        std::istringstream line(strLine);
        for (std::string strField; std::getline(line, strField, '\t');)
            aFields.push_back(strField);
        if (aFields.size() < 4)
            continue;
        aFields.resize(6);
        ReadObject object{
            std::atoi(aFields[0].c_str()), aFields[1], aFields[2], aFields[3], aFields[4], aFields[5]};
        if (object.nDepth == 0)
            aWindows.emplace_back();
        if (!aWindows.empty())
            aWindows.back().push_back(object);
    }
    std::vector<ReadObject> aFound;
    for (std::vector<ReadObject>& aObjects : aWindows)
        if (aObjects.front().strName == strTitle.utf8_string() &&
            (aFound.empty() || aObjects.front().Has("active")))
            aFound = std::move(aObjects);
    return aFound;
}

// The roles whose objects a user acts on and tells apart by their names.
bool IsNamedControlRole(const std::string& strRole)
{
    static const std::set<std::string> s_roles = {
        "push button", "toggle button", "check box", "radio button", "text",
        "entry",       "password text", "combo box", "spin button",  "slider"};
    return s_roles.count(strRole) != 0;
}

// The text a label shows, as a name made of it reads.
std::string LabelName(wxWindow* pLabel)
{
    wxString str = wxControl::RemoveMnemonics(pLabel->GetLabel());
    str.Trim().Trim(false);
    if (str.EndsWith(":"))
        str.RemoveLast();
    return str.Trim().utf8_string();
}

// The page a window lies on: its nearest ancestor that is a page of a book control, else its top-level
// window.
wxWindow* PageOf(wxWindow* pWindow)
{
    for (wxWindow* p = pWindow; p && !p->IsTopLevel(); p = p->GetParent())
        if (dynamic_cast<wxBookCtrlBase*>(p->GetParent()))
            return p;
    return wxGetTopLevelParent(pWindow);
}

void CollectWindows(wxWindow* pParent, std::vector<wxWindow*>& aWindows)
{
    for (wxWindow* pChild : pParent->GetChildren())
        if (!pChild->IsTopLevel()) {
            aWindows.push_back(pChild);
            CollectWindows(pChild, aWindows);
        }
}

// Names the test knows from the window's layout: window, control id, the name a reader must read.
struct KnownName
{
    const char* pszWindow;
    int nId;
    const char* pszName;
};

// What a reader finds in the window as it stands (the pages in front): every control named, names unique,
// a name that is a label's text taken from a label of the control's own page, pages of text read as their
// text, the focus on a control.
void ExpectReadable(wxTopLevelWindow& window, const std::string& strWindow, const std::string& strWhere)
{
    SCOPED_TRACE(strWhere);
    HandlePendingEvents();
    std::string strReply;
    const std::vector<ReadObject> aObjects = ReadWindow(window.GetTitle(), &strReply);
    ASSERT_FALSE(aObjects.empty()) << "the reader does not find the window " << window.GetTitle()
                                   << "; it reads:\n"
                                   << strReply.substr(0, 2000);
    // The roles of the controls read by each name; the parts of a control (the entry of a combo box) are
    // the control, and so is a spin button beside the field it steps, which reads as the field.
    std::map<std::string, std::vector<std::string>> names;
    std::vector<int> aControlDepths;
    bool bFocus = false;
    const ReadObject* pFocused = nullptr;
    for (const ReadObject& object : aObjects) {
        if (object.Has("focused"))
            pFocused = &object;
        bFocus = bFocus || object.Has("focused");
        while (!aControlDepths.empty() && aControlDepths.back() >= object.nDepth)
            aControlDepths.pop_back();
        if (!object.Has("showing") || !IsNamedControlRole(object.strRole))
            continue;
        const bool bPart = !aControlDepths.empty();
        aControlDepths.push_back(object.nDepth);
        if (bPart)
            continue;
        if (object.strName.empty()) {
            std::string strControls;
            for (wxWindow* pControl : GetInteractiveControls(&window))
                if (pControl->IsShownOnScreen() && GetAccessibleName(pControl).empty())
                    strControls += "\n  " + DescribeControl(pControl);
            ADD_FAILURE() << "a " << object.strRole << " without a name" << strControls;
        }
        if (!object.strName.empty())
            names[object.strName].push_back(object.strRole);
    }
    for (const auto& [strName, aRoles] : names) {
        std::string strRoles;
        for (const std::string& strRole : aRoles)
            strRoles += (strRoles.empty() ? "" : ", ") + strRole;
        const bool bSteppedField = aRoles.size() == 2 &&
                                   std::count(aRoles.begin(), aRoles.end(), "text") == 1 &&
                                   std::count(aRoles.begin(), aRoles.end(), "spin button") == 1;
        if (aRoles.size() == 1 || bSteppedField)
            continue;
        std::string strControls;
        for (wxWindow* pControl : GetInteractiveControls(&window))
            if (GetAccessibleName(pControl).utf8_string() == strName)
                strControls += "\n  " + DescribeControl(pControl);
        ADD_FAILURE() << "'" << strName << "' is read for " << strRoles << strControls;
    }
    // A drop-down list keeps the toolkit's focus on a button inside it that the reader does not list; the
    // toolkit reports that focus to a reader as the list's own.
    if (auto* pChoice = dynamic_cast<wxChoice*>(FindFocusedControl(&window)); !bFocus && pChoice) {
        const std::string strName = GetAccessibleName(pChoice).utf8_string();
        bFocus = pChoice->IsShownOnScreen() &&
                 std::any_of(aObjects.begin(), aObjects.end(), [&](const ReadObject& o) {
                     return o.strRole == "combo box" && o.Has("showing") && o.strName == strName;
                 });
    }
    EXPECT_TRUE(bFocus) << "no control has the focus";
    // A message box reads its text (as its description, and as a page of text, below) and has the focus on
    // its default button.
    if (auto* pBox = dynamic_cast<CMessageBoxDialog*>(&window); pBox && pBox->GetDefaultButton()) {
        EXPECT_NE(aObjects.front().strDescription, "") << "the box has no description";
        ASSERT_NE(pFocused, nullptr);
        EXPECT_EQ(pFocused->strRole, "push button");
        EXPECT_EQ(pFocused->strName, LabelName(pBox->GetDefaultButton()));
    }

    std::vector<wxWindow*> aWindows;
    CollectWindows(&window, aWindows);
    std::multimap<std::string, wxWindow*> labels;
    for (wxWindow* pWindow : aWindows)
        if (dynamic_cast<wxStaticText*>(pWindow) && !LabelName(pWindow).empty())
            labels.emplace(LabelName(pWindow), pWindow);
    for (wxWindow* pControl : GetInteractiveControls(&window)) {
        const std::string strName = GetAccessibleName(pControl).utf8_string();
        const auto range = labels.equal_range(strName);
        if (range.first == range.second)
            continue;
        bool bOwnPage = false;
        for (auto it = range.first; it != range.second; ++it)
            bOwnPage = bOwnPage || PageOf(it->second) == PageOf(pControl);
        EXPECT_TRUE(bOwnPage) << DescribeControl(pControl) << " reads a label of another page";
    }
    // Pages of text read as the text they show.
    for (wxWindow* pWindow : aWindows) {
        auto* pHtml = dynamic_cast<wxHtmlWindow*>(pWindow);
        if (!pHtml || !pHtml->IsShownOnScreen())
            continue;
        wxString strText = pHtml->ToText();
        strText.Trim().Trim(false);
        std::string strClean;
        std::istringstream words(strText.utf8_string());
        for (std::string strWord; words >> strWord;)
            strClean += (strClean.empty() ? "" : " ") + strWord;
        const bool bRead = std::any_of(aObjects.begin(), aObjects.end(), [&](const ReadObject& object) {
            return object.Has("showing") && (object.strName == strClean || object.strText == strClean);
        });
        EXPECT_TRUE(bRead) << "the text '" << strClean.substr(0, 60) << "' is not read";
    }
    // The fields that read another control's label before, where they stand on the screen.
    static const KnownName s_aKnown[] = {
        {"PokerMathematics", IDC_MATH_VILLAINS, "Villains behind"},
        {"PokerMathematics", IDC_MATH_RISK, "Risking"},
        {"PokerMathematics", IDC_MATH_REWARD, "For a reward of"},
        {"PokerMathematics", IDC_MATH_OUTS, "Outs"},
        {"HandRange", IDC_HR_PARENT_GROUP, "Parent group"},
        {"Settings", CSettingsDialog::IDC_EVALUATION_TIME,
         "(Monte Carlo) Evaluation time, Seconds in main window (0 = infinite)"},
        {"EVICM", IDC_ICM_FIRST_PAYOUT, "1st place payout"},
        {"EVICM", IDC_ICM_FIRST_STACK + 1, "2nd place stack"},
        {"GroupingColorThemeEditor", CColorThemeDialogGrouping::IDC_NAME_FIRST + 15, "Name of group 16"},
    };
    for (const KnownName& known : s_aKnown) {
        if (strWindow != known.pszWindow)
            continue;
        for (wxWindow* pWindow : aWindows)
            if (pWindow->GetId() == known.nId && pWindow->IsShownOnScreen() &&
                IsInteractiveRole(GetAccessibleRole(pWindow))) {
                EXPECT_EQ(GetAccessibleName(pWindow), known.pszName) << DescribeControl(pWindow);
            }
    }
}

// A fixture run with the accessibility bridge loaded, as under a screen reader.
template <class TFixture> class CWithBridge : public TFixture
{
  protected:
    void SetUp() override
    {
        const char* pszModules = std::getenv("GTK_MODULES");
        ASSERT_TRUE(pszModules && std::string(pszModules).find("atk-bridge") != std::string::npos)
            << "run without the accessibility bridge";
        TFixture::SetUp();
    }
};

class WindowsOverBridgeTest : public CWithBridge<CGalleryFixture>,
                              public ::testing::WithParamInterface<GalleryWindow>
{
};

TEST_P(WindowsOverBridgeTest, EveryPageReadsItsControlsByTheirOwnLabels)
{
    const GalleryWindow& gallery = GetParam();
    ASSERT_TRUE(WaitForReaderDesktop());
    const auto check = [&](wxTopLevelWindow& window) {
        WaitFor([&] { return window.IsActive(); }, kEventLimit);
        ExpectReadable(window, gallery.pszName, "opened");
        std::vector<wxWindow*> aWindows;
        CollectWindows(&window, aWindows);
        for (wxWindow* pWindow : aWindows) {
            auto* pBook = dynamic_cast<wxBookCtrlBase*>(pWindow);
            if (!pBook || !pBook->IsShownOnScreen())
                continue;
            const int nFirst = pBook->GetSelection();
            for (size_t nPage = 0; nPage < pBook->GetPageCount(); ++nPage) {
                if (int(nPage) == nFirst)
                    continue;
                pBook->SetSelection(nPage);
                ExpectReadable(window, gallery.pszName,
                               "page '" + pBook->GetPageText(nPage).utf8_string() + "' of book " +
                                   std::to_string(pBook->GetId()));
            }
            pBook->SetSelection(size_t(nFirst));
        }
    };
    EXPECT_TRUE(OpenAndCheck(gallery, check)) << gallery.pszName << " did not open";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowsOverBridgeTest, ::testing::ValuesIn(Gallery()), GalleryTestName);

class HandRangeReopenedTest : public CGalleryFixture, public ::testing::WithParamInterface<int>
{
  protected:
    CHandRangeDialog* Open()
    {
        Dlg().RowWindows().OnHandRangeRow(0);
        CHandRangeDialog* pDialog = nullptr;
        WaitFor([&] {
            return (pDialog = Dlg().RowWindows().GetHandRangeDialog(0)) && pDialog->IsShownOnScreen();
        });
        if (pDialog)
            WaitFor([&] { return pDialog->IsActive(); }, kEventLimit);
        HandlePendingEvents();
        return pDialog;
    }
    // The control holding the toolkit's focus, if it stands on the screen.
    static wxWindow* FocusOnScreen(wxWindow* pDialog)
    {
        wxWindow* pFocus = FindFocusedControl(pDialog);
        return pFocus && pFocus->IsShownOnScreen() && pFocus->IsEnabled() ? pFocus : nullptr;
    }
};

// Reopened on the page it was closed on (F1-F3 choose it), the window has the focus on a control of that
// page: Tab moves it, F1-F3 change the page, Escape closes the window.
TEST_P(HandRangeReopenedTest, KeysWorkAfterReopeningOnAPage)
{
    ASSERT_TRUE(WaitForReaderDesktop());
    const int nPage = GetParam();
    CHandRangeDialog* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    wxWeakRef<CHandRangeDialog> pWatched(pDialog);
    ASSERT_TRUE(WaitFor([&] { return FocusOnScreen(pDialog) != nullptr; }, kEventLimit))
        << "no focus on opening";
    PressKey(WXK_F1 + nPage);
    auto* pBook = dynamic_cast<wxBookCtrlBase*>(pDialog->FindWindow(IDC_HR_TAB_HANDRANGE));
    ASSERT_NE(pBook, nullptr);
    ASSERT_TRUE(WaitFor([&] { return pBook->GetSelection() == nPage; }, kEventLimit));
    PressKey(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return !pWatched || !pWatched->IsShown(); }, kEventLimit))
        << "Escape did not close it";
    HandlePendingEvents();

    pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    pWatched = pDialog;
    pBook = dynamic_cast<wxBookCtrlBase*>(pDialog->FindWindow(IDC_HR_TAB_HANDRANGE));
    ASSERT_NE(pBook, nullptr);
    EXPECT_EQ(pBook->GetSelection(), nPage);
    wxWindow* pFocus = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (pFocus = FocusOnScreen(pDialog)) != nullptr; }, kEventLimit))
        << "no focus after reopening; the toolkit's focus on " << DescribeControl(FindToolkitFocus(pDialog));
    // On the grouping page the entire range's group button has it.
    if (nPage == 2) {
        EXPECT_EQ(pFocus, pDialog->FindWindow(IDC_HR_GROUP_FIRST)) << DescribeControl(pFocus);
    }
    PressKey(WXK_TAB);
    EXPECT_TRUE(
        WaitFor([&] { return FocusOnScreen(pDialog) && FocusOnScreen(pDialog) != pFocus; }, kEventLimit))
        << "Tab did not move the focus from " << DescribeControl(pFocus);
    PressKey(WXK_TAB, wxMOD_SHIFT);
    EXPECT_TRUE(WaitFor([&] { return FocusOnScreen(pDialog) == pFocus; }, kEventLimit))
        << "Shift+Tab did not come back to " << DescribeControl(pFocus);
    for (int nKey = 0; nKey < 3; ++nKey) {
        const int nNext = (nPage + 1 + nKey) % 3;
        PressKey(WXK_F1 + nNext);
        EXPECT_TRUE(WaitFor([&] { return pBook->GetSelection() == nNext; }, kEventLimit)) << "F" << nNext + 1;
        EXPECT_TRUE(WaitFor([&] { return FocusOnScreen(pDialog) != nullptr; }, kEventLimit))
            << "no focus on page " << nNext;
    }
    PressKey(WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return !pWatched || !pWatched->IsShown(); }, kEventLimit))
        << "Escape did not close it";
}

INSTANTIATE_TEST_SUITE_P(Pages, HandRangeReopenedTest, ::testing::Values(0, 1, 2));

using MessageBoxesOverBridgeTest = CWithBridge<CMainFrameFixture>;

// A message box as a reader meets it when the box opens: the box's description and a label inside it read
// the message, without its mark-up. The program's boxes (ShowMessageBox... and their HTML box) and the
// plain box its HTML box is made on.
TEST_F(MessageBoxesOverBridgeTest, EachBoxReadsItsMessage)
{
    ASSERT_TRUE(WaitForReaderDesktop());
    const wxString strCaption = "Brantel message";
    struct Case
    {
        const char* pszWhat;
        bool bProgramBox; // else the plain box
        const wchar_t* pszText;
        MessageBoxType nType;
        const char* pszRead; // as the reader prints it: each run of blanks and line breaks one blank
    };
    const Case aCases[] = {
        {"a file that cannot be opened", true,
         L"Can't open the file <b>/opt/brantel/Playabilities.ini</b>, application is corrupted.",
         MB_OK | MB_ICONHAND,
         "Can't open the file /opt/brantel/Playabilities.ini, application is corrupted."},
        {"a question over two lines", true, L"Save the changes to\n\"Ranges &amp; notes\"?",
         MB_YESNOCANCEL | MB_ICONQUESTION, "Save the changes to \"Ranges & notes\"?"},
        {"a box without an icon", true, L"The calculation is done.", MB_OK, "The calculation is done."},
        {"the plain box", false, L"The range <i>AA, KK</i><br>could not be read.", MB_OK | MB_ICONEXCLAMATION,
         "The range AA, KK could not be read."},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        bool bRead = false;
        AnswerModal([&](wxDialog& dialog) {
            EXPECT_EQ(dynamic_cast<CPPMessageBoxTemplate*>(&dialog) != nullptr, c.bProgramBox);
            WaitFor([&] { return dialog.IsActive(); }, kEventLimit);
            HandlePendingEvents();
            std::string strReply;
            const std::vector<ReadObject> aObjects = ReadWindow(strCaption, &strReply);
            bRead = !aObjects.empty();
            EXPECT_TRUE(bRead) << "the reader does not find the box; it reads:\n" << strReply.substr(0, 2000);
            if (bRead) {
                EXPECT_EQ(aObjects.front().strDescription, c.pszRead);
                EXPECT_TRUE(std::any_of(aObjects.begin(), aObjects.end(),
                                        [&](const ReadObject& object) {
                                            return object.Has("showing") && object.strRole == "label" &&
                                                   object.strName == c.pszRead;
                                        }))
                    << "no label reads the message; the reader reads:\n"
                    << strReply.substr(0, 2000);
            }
            dialog.EndModal(IDOK);
        });
        if (c.bProgramBox) {
            MessageBoxRequest request;
            request.pParent = m_pFrame;
            request.strCaption = strCaption;
            request.strText = c.pszText;
            request.nType = c.nType;
            ShowMessageBoxRequest(request);
        } else {
            CMessageBoxDialog box(m_pFrame, strCaption, c.pszText, c.nType);
            box.ShowModal();
        }
        EXPECT_TRUE(bRead);
    }
}

} // namespace
