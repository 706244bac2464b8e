// The lines each form files, in its order: SK428 against a golden file, SK(S2) and RC360 in
// full, and a form with nothing to file.

#include "NetfileCapture.h"

#include "forms/schedules/CTaxData_T1237.h"
#include "forms/schedules/CTaxData_T1284.h"
#include "forms/schedules/TaxData_SK_RC360.h"
#include "forms/schedules/TaxData_SK_Sch11.h"
#include "forms/schedules/TaxData_SK_Sch2.h"
#include "forms/sk428/TaxData_SK_Tax.h"

#include <fstream>
#include <sstream>

namespace {

// Opens the file in binary mode so that the comparison is byte for byte, line feeds included. A
// missing file is reported but does not stop the caller: the function then returns an empty
// string, and the comparison made with a stream fails as well.
std::string readGolden(const char* name)
{
    std::ifstream in(std::string(SK_SOURCE_DIR) + "/tests/efile/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing golden file " << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Filed in whole dollars this amount would read 778, so a field that slips into the e-file shows
// up in the text, the counter and the map at once.
constexpr double kNotFiled = 777.77;

// Every dollar line at its code + 0.5 (filed as code + 1), every cent line at code / 100 + 0.07
// (filed as code + 7), three children, and every amount that is not filed at 777.77.
void fillSk428(TaxData_SK_Tax& sk)
{
    // The value is built from the code so that a line filed under another line's code is noticed.
    // Code 58040 holds 58040.5 and files as 58041; code 58240 holds 582.47 and files as 58247.
    // Fields that are not CFloatField keep what the form gave them.
    for (CField* field : sk.fieldList()) {
        auto* amount = dynamic_cast<CFloatField*>(field);
        if (!amount)
            continue;
        if (amount->efileKind() == 1)
            amount->value = amount->code() + 0.5;
        else if (amount->efileKind() == 3)
            amount->value = amount->code() / 100.0 + 0.07;
        else
            amount->value = kNotFiled;
    }
    sk.fld_spouseamt_a.value = kNotFiled;
    // Set after the loop, which would otherwise leave its own amount here. Three children are
    // filed as the two characters 03.
    sk.fld_6370.value = 3.0;
}

TEST(Sk428Lines, fileTheFortyOneLinesInTableOrderAndNothingElse)
{
    const std::string golden = readGolden("sk428_all_lines.golden");
    // Form and capture are built anew for each stream, so nothing carries over. Without a stream
    // the text stays empty, but the counter and the map must come out just as they do with one.
    for (NetfileCapture::Stream stream : {NetfileCapture::WithStream, NetfileCapture::NullStream}) {
        SCOPED_TRACE(stream == NetfileCapture::WithStream ? "with a stream" : "with a null stream");
        TaxData_SK_Tax sk;
        fillSk428(sk);
        NetfileCapture capture(stream);
        sk.WriteNetfile(0, capture.param);

        EXPECT_EQ(capture.text(), stream == NetfileCapture::WithStream ? golden : "");
        EXPECT_EQ(capture.count, 41);
        ASSERT_EQ(capture.values.size(), 41u);
        for (CField* field : sk.fieldList()) {
            // Two numberings meet here: a field whose efileKind is 3 is recorded as kind 2, and
            // one whose efileKind is 0 has no line at all. The code is looked up before at() is
            // called with it.
            if (field->efileKind() == 0)
                continue;
            SCOPED_TRACE(field->name().toStdString());
            ASSERT_EQ(capture.values.count(field->code()), 1u);
            const NetfileValue& v = capture.values.at(field->code());
            if (field->code() == 58209) {
                EXPECT_EQ(v.kind, 4);
                EXPECT_STREQ(v.text, "03");
            } else if (field->efileKind() == 1) {
                EXPECT_EQ(v.kind, 1);
                EXPECT_DOUBLE_EQ(v.amount, field->code() + 1.0);
            } else {
                EXPECT_EQ(v.kind, 2);
                EXPECT_DOUBLE_EQ(v.amount, field->code() / 100.0 + 0.07);
            }
        }
    }
}

TEST(Sk428Lines, allZeroFilesNothingAndLeavesMapAndCounterAlone)
{
    TaxData_SK_Tax sk;
    NetfileCapture capture;
    // Starts at 3 rather than 0, so that a form which reset the counter would be told apart from
    // one which left it alone.
    capture.count = 3;
    sk.WriteNetfile(0, capture.param);
    EXPECT_EQ(capture.text(), "");
    EXPECT_EQ(capture.count, 3);
    EXPECT_TRUE(capture.values.empty());
}

TEST(Sk428Lines, fileWhateverTheProvince)
{
    TaxData_SK_Tax sk;
    sk.residenceProvince = 6;
    sk.fld_base_amount.value = 16065.0;
    NetfileCapture capture;
    sk.WriteNetfile(0, capture.param);
    EXPECT_EQ(capture.text(), returnLine(58040, "16065"));
}

TEST(Sch2Lines, fileLinesOneToFiveThenLine12AndNothingElse)
{
    TaxData_SK_Sch2 s2;
    s2.fld_5901.value = 6094.0;
    s2.fld_5902.value = 4893.5;
    s2.fld_5903.value = 1292.0;
    // An amount that would round to 0 is still filed: -0.2 is past 0.009 in size, so it goes out
    // as -1.
    s2.fld_5905.value = -0.2;
    s2.fld_5907.value = 9464.49;
    s2.fld_59120.value = 12345.5;
    for (CFloatField* notFiled : {&s2.fld_7, &s2.fld_SpTaxInc, &s2.fld_SpF58040, &s2.fld_SpLine24,
                                  &s2.fld_SpF58560, &s2.fld_b4F59120, &s2.fld_result})
        notFiled->value = kNotFiled;
    s2.fld_overwrite_5902.value = 1;

    NetfileCapture capture;
    s2.WriteNetfile(0, capture.param);
    EXPECT_EQ(capture.text(), returnLine(59010, "6094") + returnLine(59020, "4894")
                                  + returnLine(59030, "1292") + returnLine(59050, "-1")
                                  + returnLine(59070, "9464") + returnLine(59120, "12346"));
    EXPECT_EQ(capture.count, 6);
    ASSERT_EQ(capture.values.size(), 6u);
    EXPECT_DOUBLE_EQ(capture.values.at(59020).amount, 4894.0);
    EXPECT_DOUBLE_EQ(capture.values.at(59120).amount, 12345.5);
}

TEST(Sch2Lines, emptyScheduleStillFilesLine12AsOne)
{
    TaxData_SK_Sch2 s2;
    NetfileCapture capture;
    s2.WriteNetfile(0, capture.param);
    EXPECT_EQ(capture.text(), returnLine(59120, "1"));
    EXPECT_EQ(capture.count, 1);
    ASSERT_EQ(capture.values.count(59120), 1u);
    EXPECT_EQ(capture.values.at(59120).kind, 1);
    EXPECT_DOUBLE_EQ(capture.values.at(59120).amount, 1.0);
}

TEST(Rc360Lines, fileTheCertificatesUnderTheirOwnCodesInOrder)
{
    TaxData_SK_RC360 rc;
    rc.fld_5970.value = 1;
    rc.fld_5972.value = 3000.0;
    rc.fld_5971.value = 2500.5;
    rc.fld_5973.value = 2;
    rc.fld_5975.value = 6400.0;
    rc.fld_5974.value = 7000.4;
    rc.fld_5976.value = 3;
    rc.fld_5978.value = 15000.0;
    rc.fld_5977.value = -10.0;
    for (CFloatField* notFiled : {&rc.fld_AmtFromAssess, &rc.fld_2, &rc.fld_3, &rc.fld_4, &rc.fld_5,
                                  &rc.fld_7, &rc.fld_8, &rc.fld_AmtFromSKTax, &rc.fld_GradTaxCredit,
                                  &rc.fld_11, &rc.fld_12, &rc.fld_unused})
        notFiled->value = kNotFiled;

    NetfileCapture capture;
    rc.WriteNetfile(0, capture.param);
    // For each certificate the program type comes first and the fees last, so 59720 precedes
    // 59710. Rounding goes half away from zero: 2500.5 becomes 2501 and 7000.4 becomes 7000. The
    // negative amount is filed too, as -10.
    EXPECT_EQ(capture.text(), returnLine(59700, "1") + returnLine(59720, "3000")
                                  + returnLine(59710, "2501") + returnLine(59730, "2")
                                  + returnLine(59750, "6400") + returnLine(59740, "7000")
                                  + returnLine(59760, "3") + returnLine(59780, "15000")
                                  + returnLine(59770, "-10"));
    EXPECT_EQ(capture.count, 9);
    ASSERT_EQ(capture.values.size(), 9u);
    EXPECT_EQ(capture.values.at(59730).kind, 3);
    EXPECT_EQ(capture.values.at(59730).integer, 2);
}

// SK(S11), T1237 and T1284 have no return lines, whatever their amounts.
TEST(FormsWithoutLines, fileNothingAndLeaveMapAndCounterAlone)
{
    TaxData_SK_Sch11 s11;
    CTaxData_T1237 t1237;
    CTaxData_T1284 t1284;
    // The element type is spelled out because pointers to three different classes give the loop no
    // common type to deduce. Each form gets its own capture, and its amounts are 777.77 so that an
    // empty result cannot come from zeros.
    for (CTaxData_Form* form : std::initializer_list<CTaxData_Form*>{&s11, &t1237, &t1284}) {
        for (CField* field : form->fieldList())
            if (auto* amount = dynamic_cast<CFloatField*>(field))
                amount->value = kNotFiled;
        NetfileCapture capture;
        form->WriteNetfile(0, capture.param);
        EXPECT_EQ(capture.text(), "") << "form type " << form->formType();
        EXPECT_EQ(capture.count, 0) << "form type " << form->formType();
        EXPECT_TRUE(capture.values.empty()) << "form type " << form->formType();
    }
}

} // namespace
