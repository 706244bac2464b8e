// Form T1284: the answers that must be given.

#include "CTaxData_T1284.h"

#include "MessageText.h"

#include <array>

namespace {

constexpr int kNotAnswered = -1;
constexpr int kYes = 1;

const char* const kChooseOccupation = QT_TRANSLATE_NOOP("CheckMessages", "Please choose eligible trade occupation in part 2.");
const char* const kAnswerPart3 = QT_TRANSLATE_NOOP("CheckMessages", "Please answer all the questions in part 3 on page 1.");
const char* const kAnswerPart4 = QT_TRANSLATE_NOOP("CheckMessages", "Please answer all the questions in part 4 on page 2.");

// The match is exact and the scan stops at the first hit; callers use it for both "some question
// is open" and "some answer is yes".
template <std::size_t N>
bool anyIs(const std::array<int, N>& answers, int value)
{
    for (int a : answers)
        if (a == value)
            return true;
    return false;
}

} // namespace

int CTaxData_T1284::Validate(unsigned char, std::list<CString>& messages)
{
    const std::array<int, 4> part3 = {fld_OneTime_A.value, fld_OneTime_B.value, fld_OneTime_C.value,
                                      fld_OneTime_D.value};
    const std::array<int, 2> part4 = {fld_AnnualCredit_A.value, fld_AnnualCredit_B.value};
    int count = 0;
    // A negative value of any size counts as no choice, while the answers below are open only at
    // exactly -1.
    if (fld_iGroupChoice.value < 0) {
        messages.push_back(sk::messageText(kChooseOccupation));
        ++count;
    }
    // One message covers the whole part, however many of its four answers are open.
    if (anyIs(part3, kNotAnswered)) {
        messages.push_back(sk::messageText(kAnswerPart3));
        ++count;
    }
    // The questions of the form's part 4 apply only when some part 3 answer is yes.
    if (anyIs(part3, kYes) && anyIs(part4, kNotAnswered)) {
        // Part 3 answers 1, 0, 0, 0 with part 4 answers -1, 1 reach this line; with part 3 all 0
        // the same part 4 adds nothing.
        messages.push_back(sk::messageText(kAnswerPart4));
        ++count;
    }
    return count;
}
