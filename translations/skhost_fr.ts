<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en_CA">
<context>
    <name>BaseTaxPage</name>
    <message>
        <source>Worksheet for line %1</source>
        <translation>Feuille de travail de la ligne %1</translation>
    </message>
</context>
<context>
    <name>CT1ComboBox</name>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Program type %1</source>
        <translation>Type de programme %1</translation>
    </message>
</context>
<context>
    <name>DoubleLineEdit</name>
    <message>
        <source>Open the worksheet</source>
        <translation>Ouvrir la feuille de travail</translation>
    </message>
</context>
<context>
    <name>PpgWizardPage</name>
    <message>
        <source>Dependant</source>
        <translation>Personne à charge</translation>
    </message>
    <message>
        <source>Dependant&apos;s net income (line 23600 of their return)</source>
        <translation>Revenu net de la personne à charge (ligne 23600 de sa déclaration)</translation>
    </message>
    <message>
        <source>Claim the disability amount for yourself</source>
        <translation>Demander le montant pour personnes handicapées pour vous-même</translation>
    </message>
    <message>
        <source>Child care and attendant care expenses claimed for the person</source>
        <translation>Frais de garde d&apos;enfants et de préposé aux soins demandés pour la personne</translation>
    </message>
    <message>
        <source>The dependant was under 18 at the end of the year</source>
        <translation>La personne à charge avait moins de 18 ans à la fin de l&apos;année</translation>
    </message>
    <message>
        <source>Part of the amount the dependant uses</source>
        <translation>Partie du montant utilisée par la personne à charge</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Dependant %1</source>
        <translation>Personne à charge %1</translation>
    </message>
</context>
<context>
    <name>WS58440_DisabilitySelf_tab1</name>
    <message>
        <source>Disability amount for self</source>
        <translation>Montant pour personnes handicapées pour vous-même</translation>
    </message>
    <message>
        <source>Under 18: a supplement is added to the base amount, reduced by care expenses above the threshold.</source>
        <translation>Moins de 18 ans : un supplément s&apos;ajoute au montant de base, réduit des frais de garde qui dépassent le seuil.</translation>
    </message>
    <message>
        <source>Supplement</source>
        <translation>Supplément</translation>
    </message>
</context>
<context>
    <name>WS58480_DisabilityDepTransfer_tab1</name>
    <message>
        <source>Disability amount transferred from a dependant</source>
        <translation>Montant pour personnes handicapées transféré d&apos;une personne à charge</translation>
    </message>
    <message>
        <source>The dependant&apos;s disability amount (with the supplement when under 18) less the part the dependant uses.</source>
        <translation>Le montant pour personnes handicapées de la personne à charge (avec le supplément si elle a moins de 18 ans), moins la partie qu&apos;elle utilise.</translation>
    </message>
    <message>
        <source>Amount transferred</source>
        <translation>Montant transféré</translation>
    </message>
</context>
<context>
    <name>WSAgeAmount_tab1</name>
    <message>
        <source>Age amount</source>
        <translation>Montant en raison de l&apos;âge</translation>
    </message>
    <message>
        <source>For age 65 and over: the maximum, reduced for net income above the threshold and prorated for the days of residence. Computed with the return.</source>
        <translation>Pour les personnes de 65 ans ou plus : le maximum, réduit selon le revenu net qui dépasse le seuil et calculé au prorata des jours de résidence. Calculé avec la déclaration.</translation>
    </message>
</context>
<context>
    <name>WSCaregiverAmt_Dep</name>
    <message>
        <source>Caregiver</source>
        <translation>Aidant naturel</translation>
    </message>
    <message>
        <source>A dependant you cared for; the amount is reduced by the dependant&apos;s net income and by an eligible dependant amount for the same person.</source>
        <translation>Une personne à charge dont vous avez pris soin; le montant est réduit du revenu net de la personne à charge et de tout montant pour une personne à charge admissible demandé pour la même personne.</translation>
    </message>
    <message>
        <source>Caregiver amount for this dependant</source>
        <translation>Montant pour aidants naturels pour cette personne à charge</translation>
    </message>
</context>
<context>
    <name>WSInfirmDepAmt_Dep</name>
    <message>
        <source>Infirm dependant</source>
        <translation>Personne à charge ayant une déficience</translation>
    </message>
    <message>
        <source>A dependant age 18 or older who is infirm; the amount is reduced by the dependant&apos;s net income and by an eligible dependant amount for the same person.</source>
        <translation>Une personne à charge de 18 ans ou plus ayant une déficience; le montant est réduit du revenu net de la personne à charge et de tout montant pour une personne à charge admissible demandé pour la même personne.</translation>
    </message>
    <message>
        <source>Amount for this dependant</source>
        <translation>Montant pour cette personne à charge</translation>
    </message>
</context>
</TS>
