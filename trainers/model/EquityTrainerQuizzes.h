#pragma once

#include <string>
#include <vector>

// One predefined quiz of the equity trainer: hero's range against one villain's range, each with a
// position index 0-9 (-1 for a position name that names none).
struct EquityTrainerQuiz
{
    std::string m_strName;
    std::string m_strHero;
    std::string m_strVillain;
    int m_nHeroPosition = -1;
    int m_nVillainPosition = -1;
};

// One item of the quiz list as the list control shows it: a heading ("Fixel Limit°°", item data -1) or a
// quiz (name + "°°°", item data = the quiz's index in CEquityTrainerQuizzes::m_quizzes).
struct EquityTrainerQuizItem
{
    std::string m_strText;
    int m_nQuiz = -1;
};

// The predefined quizzes of the three quiz files of the program folder: EquityTrainerFL.ini (fixed
// limit), EquityTrainerNL.ini (no limit), EquityTrainerSNG.ini (sit and go). A file's quizzes are the
// sections Quiz1, Quiz2, ... with the keys Name, Hero, Villain, HeroPosition and VillainPosition; reading
// stops at the first quiz whose Name, Hero or Villain is empty (or missing), so a gap ends the file's list.
// Hero and Villain of exactly "**" become the all-hands keyword. A missing file lists its heading alone.
class CEquityTrainerQuizzes
{
  public:
    // Reads the three files, replacing what was read before.
    void Load(const std::string& strAllHandsKeyword);

    // Quiz number nQuiz; null outside the list.
    const EquityTrainerQuiz* GetQuiz(int nQuiz) const;

    // Headings and quizzes in list order.
    std::vector<EquityTrainerQuizItem> m_items;
    // The quizzes, numbered over all three files.
    std::vector<EquityTrainerQuiz> m_quizzes;
};

// True for a list item text of a quiz ("°°°" in it), false for a heading.
bool IsQuizItemText(const std::string& strText);
