/*
 * Exports a user's own ranges from a private copy of the caller's tree. When the dialog is first
 * shown, the user-defined branch is copied and its saved expansion and checks are restored; after
 * that the radio buttons and check marks decide which items are collected. Collected items become
 * text, then encoded bytes, then a file through the base class. The source tree must be set before
 * the dialog is shown, because the copy is made only once.
 */
#include "rangetools/HandrangeExportDialog.h"

#include "common/IniProfile.h"
#include "common/SettingKeys.h"
#include "controls/RangeTreeImages.h"
#include "controls/TreeCtrlEx.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "rangetools/model/RangeExportFiles.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/imaglist.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

namespace {
const char* const s_pszSection = "HandrangeExport";
const char* const s_pszExportAll = "CheckExportAll";

const CExportDialogBase::Setup s_setup = {
    "Range export",
    s_pszSection,
    &Setting::DirectoryHandrangeExport,
    &Setting::FileHandrangeExport,
    "Brantel user-defined hand ranges.hr",
    "Brantel hand range files (*.hr)|*.hr",
    "hr",
    "This hand range file [%s] already exist, overwrite?",
    300,
    wxSize(400, 400),
};

// The same pictures in grey.
std::unique_ptr<wxImageList> GreyedCopy(wxImageList& images)
{
    int nWidth = 16, nHeight = 16;
    images.GetSize(0, nWidth, nHeight);
    auto pGreyed = std::make_unique<wxImageList>(nWidth, nHeight, true, images.GetImageCount());
    // Pictures keep their index, so the items' image numbers fit both lists and UpdateControls can
    // swap one for the other.
    for (int i = 0; i < images.GetImageCount(); ++i)
        pGreyed->Add(wxBitmap(images.GetBitmap(i).ConvertToImage().ConvertToGreyscale()));
    return pGreyed;
}
} // namespace

CHandrangeExportDialog::CHandrangeExportDialog(wxWindow* pParent, CWindowContext& context)
    : CExportDialogBase(pParent, context, s_setup)
{
    const int nTop = GetBandTop();
    const int nWidth = GetClientSize().x - 16;
    auto* pArea = new wxStaticBox(this, IDC_AREA_GROUP, "Export area", wxPoint(8, nTop), wxSize(nWidth, 300));
    m_pAll =
        new wxRadioButton(this, IDC_ALL, "&All ranges", wxPoint(18, nTop + 22), wxDefaultSize, wxRB_GROUP);
    m_pSelected = new wxRadioButton(this, IDC_SELECTED, "Only &selected ranges", wxPoint(180, nTop + 22));
    // The area box fills the 300 pixels of the band; the tree starts 52 below its top and is 238
    // high, which leaves 10 pixels at the bottom.
    m_pTree = new CTreeCtrlEx(this, IDC_TREE, wxPoint(18, nTop + 52), wxSize(nWidth - 20, 300 - 62));
    m_pTree->SetSettings(m_context.Settings());
    m_pTree->ReadPercentagesWith([this] { return m_context.Shared().GetRankingChoice(); });
    pArea->Lower();
    m_pImages.reset(CreateRangeTreeImageList());
    m_pGreyedImages = GreyedCopy(*m_pImages);
    // SetImageList leaves ownership with the dialog, which swaps two lists, whereas
    // AssignStateImageList below hands the check pictures over to the tree.
    m_pTree->SetImageList(m_pImages.get());
    m_pTree->AssignStateImageList(CreateRangeTreeCheckImageList());
    m_pTree->m_bCheckBoxes = true;

    m_arranger.Add(IDC_AREA_GROUP, {EAnchor::Stretch}, {EAnchor::Stretch});
    m_arranger.Add(IDC_ALL, {EAnchor::Fixed}, {EAnchor::Fixed});
    m_arranger.Add(IDC_SELECTED, {EAnchor::Fixed}, {EAnchor::Fixed});
    m_arranger.Add(IDC_TREE, {EAnchor::Stretch}, {EAnchor::Stretch});
    FinishLayout();

    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateControls(); });
    // Check changes sent while the copy is being filled are ignored; TransferDataToWindow updates
    // the controls once at the end.
    Bind(WM_TREE_CHECK_CHANGED, [this](CMessageEvent&) {
        if (m_bFilled)
            UpdateControls();
    });
}

CHandrangeExportDialog::~CHandrangeExportDialog()
{
    if (CIniProfile* pIni = &m_context.Store())
        pIni->WriteInt(s_pszSection, s_pszExportAll, m_pAll->GetValue() ? 1 : 0);
    // A dialog that was never filled must not replace the saved expansion and checks with those of
    // an empty tree.
    if (m_bFilled)
        m_pTree->SaveTreeState(m_context.Store(), s_pszSection, true);
    // The image lists are members and are destroyed before the base class destroys the child
    // windows, so the tree has to let go of them first.
    m_pTree->SetImageList(nullptr);
}

bool CHandrangeExportDialog::TransferDataToWindow()
{
    // A second showing keeps the copy and the user's checks; only the radio choice is read again.
    if (!m_bFilled) {
        wxBusyCursor wait;
        if (m_sourceFont.IsOk())
            m_pTree->SetFont(m_sourceFont);
        CopyUserdefinedRanges();
        m_pTree->LoadTreeState(m_context.Store(), s_pszSection, true);
        m_bFilled = true;
    }
    const CIniProfile* pIni = &m_context.Store();
    const bool bAll = !pIni || pIni->GetInt(s_pszSection, s_pszExportAll, 1) != 0;
    (bAll ? m_pAll : m_pSelected)->SetValue(true);
    UpdateControls();
    return true;
}

// Rebuilds the hierarchy from a preorder walk, using only each item's depth and the last copied
// item. Without a source tree or a user-defined root the copy stays empty.
void CHandrangeExportDialog::CopyUserdefinedRanges()
{
    if (!m_pSourceTree)
        return;
    const wxTreeItemId root = m_pSourceTree->FindUserdefinedRoot();
    if (!root.IsOk())
        return;
    wxTreeItemId last;
    int nLastDepth = 0;
    for (wxTreeItemId item = root; item.IsOk(); item = m_pSourceTree->GetNextItemPreorder(item)) {
        const RangeTreeItemData* pSource = m_pSourceTree->GetRangeData(item);
        // Skipping leaves last and nLastDepth alone, so the next item is placed relative to the
        // last one really copied.
        if (pSource && pSource->m_nKind == RangeTreeItemData::kGroupEntry)
            continue;
        const int nDepth = m_pSourceTree->GetItemDepth(item);
        // The parent from the depths: a sibling, a child, or a sibling of an ancestor of the last item.
        wxTreeItemId parent = m_pTree->GetRootItem();
        if (last.IsOk()) {
            if (nDepth > nLastDepth) {
                parent = last;
            } else {
                // For an equal depth this parent is right. For depths 1, 2, 3 and then 2, the loop
                // climbs once more, from the depth 2 item to the depth 1 item.
                parent = m_pTree->GetItemParent(last);
                for (int i = nDepth; i < nLastDepth && parent.IsOk() && parent != m_pTree->GetRootItem(); ++i)
                    parent = m_pTree->GetItemParent(parent);
            }
        }
        if (!parent.IsOk())
            parent = m_pTree->GetRootItem();
        // The copy has no root on the first pass, so an unnamed one is made and the user-defined
        // root goes below it.
        if (!parent.IsOk())
            parent = m_pTree->AddRoot(wxString());
        auto* pData = new RangeTreeItemData(pSource ? *pSource : RangeTreeItemData());
        // The counts came along from the source item; they start at zero because the loop below
        // counts the items actually copied.
        pData->m_nCheckedCount = 0;
        pData->m_nChildCount = 0;
        const int nImage = m_pSourceTree->GetItemImage(item);
        const wxTreeItemId copy =
            m_pTree->AppendItem(parent, m_pSourceTree->GetItemText(item), nImage,
                                m_pSourceTree->GetItemImage(item, wxTreeItemIcon_Selected), pData);
        m_pTree->SetCheck(copy, pData->m_bChecked);
        int nDelta = pData->m_bChecked ? 1 : 0;
        // Each ancestor counts one more child; the value returned by AddCheckedChildren is the
        // change carried to the next level up.
        for (wxTreeItemId up = m_pTree->GetParentOf(copy); up.IsOk(); up = m_pTree->GetParentOf(up)) {
            m_pTree->AddChildCount(up, 1);
            nDelta = m_pTree->AddCheckedChildren(up, nDelta);
        }
        last = copy;
        nLastDepth = nDepth;
    }
    m_pTree->ExpandAll();
}

void CHandrangeExportDialog::UpdateControls()
{
    const bool bAll = m_pAll->GetValue();
    m_pTree->SetImageList(bAll ? m_pGreyedImages.get() : m_pImages.get());
    m_pTree->SetGrayed(bAll);
    m_pTree->Enable(!bAll);
    // Exporting everything needs no check mark, while the selected choice needs at least one.
    FindWindow(IDOK)->Enable(bAll || m_pTree->GetCheckedCount() > 0);
}

std::vector<RangeFileItem> CHandrangeExportDialog::CollectExportItems() const
{
    std::vector<RangeFileItem> aItems;
    const bool bAll = m_pAll->GetValue();
    const wxTreeItemId root = m_pTree->FindUserdefinedRoot();
    for (wxTreeItemId item = root; item.IsOk(); item = m_pTree->GetNextItemPreorder(item)) {
        const RangeTreeItemData* pData = m_pTree->GetRangeData(item);
        // Partly checked items are taken too, so a checked range is written together with the
        // groups around it. With "All ranges" the marks are not consulted.
        if (!pData || !(bAll || m_pTree->IsFullyChecked(item) || m_pTree->IsCheckedOrPartial(item)))
            continue;
        RangeFileItem file;
        file.nDepth = m_pTree->GetItemDepth(item);
        file.nKind = pData->m_nKind;
        file.strLabel = ToUtf8(m_pTree->GetItemText(item));
        file.strLabelSuffix = ToUtf8(pData->m_strSuffix);
        file.strRangeText = ToUtf8(pData->m_strRange);
        file.strNote = ToUtf8(pData->m_strComment);
        aItems.push_back(std::move(file));
    }
    return aItems;
}

void CHandrangeExportDialog::OnExport()
{
    int nRanges = 0;
    const std::string strText = BuildRangeFileText(CollectExportItems(), nRanges);
    // The count is filled in by the call above. "%%s" comes out of Format as "%s", which
    // WriteExport then replaces by the path.
    WriteExport(EncodeRangeFile(strText),
                wxString::Format("%d user-defined hand ranges successfully written to file [%%s]", nRanges));
}
