// The equity trainer's quiz files (EquityTrainerFL.ini, EquityTrainerNL.ini, EquityTrainerSNG.ini of the
// program folder): every listed quiz exists, has a name and both ranges, and positions within 0-9 or -1.
#include "tests/fuzz/FuzzScratch.h"
#include "trainers/model/EquityTrainerQuizzes.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 100000)
        return 0;
    FuzzScratchFolder();
    const std::vector<std::string_view> parts = SplitFuzzInput(pData, nSize, 3);
    const char* const apszFiles[] = {"EquityTrainerFL.ini", "EquityTrainerNL.ini", "EquityTrainerSNG.ini"};
    for (size_t i = 0; i < parts.size(); ++i)
        WriteFuzzFile(apszFiles[i], parts[i]);
    CEquityTrainerQuizzes quizzes;
    quizzes.Load("random");
    for (const EquityTrainerQuizItem& item : quizzes.m_items) {
        FUZZ_CHECK(item.m_nQuiz >= -1 && item.m_nQuiz < static_cast<int>(quizzes.m_quizzes.size()));
        if (item.m_nQuiz < 0)
            continue;
        const EquityTrainerQuiz* pQuiz = quizzes.GetQuiz(item.m_nQuiz);
        FUZZ_CHECK(pQuiz && !pQuiz->m_strName.empty() && !pQuiz->m_strHero.empty() &&
                   !pQuiz->m_strVillain.empty());
        FUZZ_CHECK(pQuiz->m_nHeroPosition >= -1 && pQuiz->m_nHeroPosition <= 9);
        FUZZ_CHECK(pQuiz->m_nVillainPosition >= -1 && pQuiz->m_nVillainPosition <= 9);
    }
    return 0;
}
