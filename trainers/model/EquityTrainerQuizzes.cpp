/*
 * Reads the predefined quizzes from three ini files into a display list and a quiz table. Load
 * fills both together: headings carry -1, while a quiz item carries its index in the table, which
 * GetQuiz turns back into the quiz.
 */
#include "trainers/model/EquityTrainerQuizzes.h"

#include "common/CardText.h"
#include "common/IniProfile.h"

namespace {
struct QuizFile
{
    const char* pszHeading;
    const char* pszFile;
};
const QuizFile s_aQuizFiles[] = {
    {"Fixel Limit\xC2\xB0\xC2\xB0", "EquityTrainerFL.ini"},
    {"No Limit\xC2\xB0\xC2\xB0", "EquityTrainerNL.ini"},
    {"Sit & Go\xC2\xB0\xC2\xB0", "EquityTrainerSNG.ini"},
};
// Three degree signs mark a quiz and headings end in two, so a search for three does not match a
// heading.
const char* const s_pszQuizMark = "\xC2\xB0\xC2\xB0\xC2\xB0";
const char* const s_pszAllHands = "**";
} // namespace

void CEquityTrainerQuizzes::Load(const std::string& strAllHandsKeyword)
{
    m_items.clear();
    m_quizzes.clear();
    for (const QuizFile& file : s_aQuizFiles) {
        m_items.push_back({file.pszHeading, -1});
        // The loop has no upper limit; the first incomplete section ends it.
        for (int n = 1;; ++n) {
            const std::string strSection = "Quiz" + std::to_string(n);
            auto read = [&](const char* pszKey) {
                return CIniProfile::GetStringFromFile(file.pszFile, strSection, pszKey);
            };
            EquityTrainerQuiz quiz;
            quiz.m_strName = read("Name");
            quiz.m_strVillain = read("Villain");
            quiz.m_strHero = read("Hero");
            if (quiz.m_strName.empty() || quiz.m_strVillain.empty() || quiz.m_strHero.empty())
                break;
            if (quiz.m_strVillain == s_pszAllHands)
                quiz.m_strVillain = strAllHandsKeyword;
            if (quiz.m_strHero == s_pszAllHands)
                quiz.m_strHero = strAllHandsKeyword;
            quiz.m_nVillainPosition = ParsePositionName(read("VillainPosition"));
            quiz.m_nHeroPosition = ParsePositionName(read("HeroPosition"));
            // The size before the push is the new quiz's index: after two quizzes from the first
            // file, the next file's first quiz gets 2. The name must be read before the quiz is
            // moved away.
            m_items.push_back({quiz.m_strName + s_pszQuizMark, static_cast<int>(m_quizzes.size())});
            m_quizzes.push_back(std::move(quiz));
        }
    }
}

const EquityTrainerQuiz* CEquityTrainerQuizzes::GetQuiz(int nQuiz) const
{
    // A heading's -1 ends here as null. The returned pointer is valid only until the next Load.
    if (nQuiz < 0 || nQuiz >= static_cast<int>(m_quizzes.size()))
        return nullptr;
    return &m_quizzes[static_cast<size_t>(nQuiz)];
}

bool IsQuizItemText(const std::string& strText)
{
    return strText.find(s_pszQuizMark) != std::string::npos;
}
