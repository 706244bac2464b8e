#pragma once
// Worksheet data objects: named, holding their own saved fields; after a parameter call,
// Calculate() computes the worksheet's result.

#include "Fields.h"

#include <vector>

namespace explain {
class Recorder;
}

class CWSBaseData {
public:
    virtual ~CWSBaseData();
    CWSBaseData(const CWSBaseData&) = delete;
    CWSBaseData& operator=(const CWSBaseData&) = delete;

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    // The worksheet's own fields, in order, each with its name.
    const std::vector<CField*>& fields() const { return m_fields; }
    CField* field(const QString& name) const;

    virtual int Calculate();
    // The amount the worksheet computed last; 0 until it has computed one.
    virtual double result() const { return m_result; }
    virtual bool hasResult() const { return true; }

protected:
    CWSBaseData() = default;
    // `name` a literal, so that every worksheet of the kind shares its text.
    void appendField(CField& field, const QString& name);

    double m_result = 0.0;

private:
    QString m_name;
    std::vector<CField*> m_fields;
};

// Age amount: max prorated by L, reduced by rate above the threshold, then prorated by C.
class CWSAgeAmtData : public CWSBaseData {
public:
    explicit CWSAgeAmtData(unsigned int flags);
    void SetAgeParameter(double max, double threshold, double rate, double numLimit,
                         double numCredit, bool eligible, double netIncome);
    int Calculate() override;
    // Records why the last Calculate() gave its result.
    void explainResult(explain::Recorder& rec) const;

private:
    double m_max = 0, m_threshold = 0, m_rate = 0, m_numLimit = 0, m_numCredit = 0;
    bool m_eligible = false;
    double m_netIncome = 0;
};

// Eligible dependant: base less the dependant's net income, between 0 and max.
class CWSDepAmtData : public CWSBaseData {
public:
    CWSDepAmtData();
    void SetParameter(double base, double max);
    int Calculate() override;
    // Records why the last Calculate() gave its result.
    void explainResult(explain::Recorder& rec) const;
    double baseAmount() const { return m_baseAmount; }
    double dependantNetIncome() const { return m_depNetIncome; }

    CIntField sel;          // 1-based position in the dependant list, 0 for none
    CFloatField netIncome;  // the dependant's net income

private:
    double m_base = 0, m_max = 0, m_baseAmount = 0, m_depNetIncome = 0;
};

// Infirm dependant and caregiver worksheets share one rule: base less net income, between 0 and
// max, less what the same dependant already gives as eligible dependant.
class CWSDependantReductionData : public CWSBaseData {
public:
    int Calculate() override;
    // Records why the last Calculate() gave its result.
    void explainResult(explain::Recorder& rec) const;

    CIntField sel;
    CFloatField netIncome;

protected:
    CWSDependantReductionData();
    void setParameters(double base, double max, int eligibleSel, double eligibleAmount);

private:
    double m_base = 0, m_max = 0, m_eligibleAmount = 0;
    int m_eligibleSel = 0;
};

class CWSInfirmDepAmtData : public CWSDependantReductionData {
public:
    CWSInfirmDepAmtData() = default;
    void SetParameterAndF5816Info(double base, double max, int eligibleSel, double eligibleAmount)
    {
        setParameters(base, max, eligibleSel, eligibleAmount);
    }
};

class CWSCaregiverAmtData : public CWSDependantReductionData {
public:
    CWSCaregiverAmtData() = default;
    void SetParameter(double base, double max, int eligibleSel, double eligibleAmount)
    {
        setParameters(base, max, eligibleSel, eligibleAmount);
    }
};

// Supplement for a person under 18: supplementMax less care expenses above the threshold.
double disabilitySupplement(double supplementMax, double careExpenses, double threshold);

class CWSDisabilityAmtData : public CWSBaseData {
public:
    CWSDisabilityAmtData();
    void SetF5844Parameter(double supplementMax, double threshold, bool under18);
    int Calculate() override;
    // Records why the last Calculate() gave its result.
    void explainResult(explain::Recorder& rec) const;

    CBoolField claim;
    CFloatField careExpenses;

private:
    double m_supplementMax = 0, m_threshold = 0;
    bool m_under18 = false;
};

class CWSDisabilityTransferAmtData : public CWSBaseData {
public:
    CWSDisabilityTransferAmtData();
    void SetF5848Parameter(double amount, double supplementMax, double threshold);
    int Calculate() override;
    // Records why the last Calculate() gave its result.
    void explainResult(explain::Recorder& rec) const;

    CIntField sel;
    CBoolField under18;
    CFloatField careExpenses;
    CFloatField usedByDependant;

private:
    double m_amount = 0, m_supplementMax = 0, m_threshold = 0;
};

class CWSMedicalExpAdjustmentData : public CWSBaseData {
public:
    CWSMedicalExpAdjustmentData(double amount1Initial, double amount2Initial, double amount3Initial);
    bool hasResult() const override { return false; }

    CFloatField amount1;
    CFloatField amount2;
    CFloatField amount3;
};

class CWSDividendTaxCreditData : public CWSBaseData {
public:
    CWSDividendTaxCreditData();
    void SetParameter(double rate1, double rate2);
    int Calculate() override;
    // Records why the last Calculate() gave its result.
    void explainResult(explain::Recorder& rec) const;

    CFloatField amount1; // taxable amount of dividends other than eligible dividends
    CFloatField amount2; // taxable amount of eligible dividends

private:
    double m_rate1 = 0, m_rate2 = 0;
};
