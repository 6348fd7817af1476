// Entry of the brantel executable.
#include <wx/wx.h>

namespace {

class CBrantelStartApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* pFrame = new wxFrame(nullptr, wxID_ANY, "Brantel", wxDefaultPosition, wxSize(900, 650));
        pFrame->Show();
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(CBrantelStartApp);
