<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en_CA">
<context>
    <name>Explain</name>
    <message>
        <source>%1 (dependant %2)</source>
        <translation>%1 (personne à charge %2)</translation>
    </message>
    <message>
        <source>%1 (dependants %2)</source>
        <translation>%1 (personnes à charge %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, for line %2</source>
        <translation>%1, pour la ligne %2</translation>
    </message>
    <message>
        <source>%1, rounded</source>
        <translation>%1, arrondi</translation>
    </message>
    <message>
        <source>%1: </source>
        <translation>%1 : </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1&#xa0;à&#xa0;%2</translation>
    </message>
    <message>
        <source>An amount of %1 on no line</source>
        <translation>Montant du %1 sans ligne</translation>
    </message>
    <message>
        <source>CPP or QPP contributions under Form RC269</source>
        <translation>Cotisations au RPC ou au RRQ selon le formulaire RC269</translation>
    </message>
    <message>
        <source>Line %1: </source>
        <translation>Ligne %1 : </translation>
    </message>
    <message>
        <source>Not used for this return (all 0): %1</source>
        <translation>Sans effet sur cette déclaration (tout à 0) : %1</translation>
    </message>
    <message>
        <source>Percentage of income allocated to Saskatchewan (Form T2203)</source>
        <translation>Pourcentage du revenu attribué à la Saskatchewan (formulaire T2203)</translation>
    </message>
    <message>
        <source>Spouse or common-law partner (coupled return)</source>
        <translation>Époux ou conjoint de fait (déclarations jumelées)</translation>
    </message>
    <message>
        <source>Taxpayer</source>
        <translation>Contribuable</translation>
    </message>
    <message>
        <source>Working amount of Form T2203</source>
        <translation>Montant de travail du formulaire T2203</translation>
    </message>
    <message>
        <source>Worksheet for line %1</source>
        <translation>Feuille de travail de la ligne %1</translation>
    </message>
    <message>
        <source>Worksheet for line %1, dependant %2</source>
        <translation>Feuille de travail de la ligne %1, personne à charge %2</translation>
    </message>
    <message>
        <source>Worksheet of %1</source>
        <translation>Feuille de travail du %1</translation>
    </message>
    <message>
        <source>a worksheet of %1</source>
        <translation>une feuille de travail du %1</translation>
    </message>
    <message>
        <source>entered %1, kept as it stands</source>
        <translation>inscrit %1, gardé tel quel</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>lignes %1</translation>
    </message>
    <message>
        <source>not changed by the calculation, holds %1</source>
        <translation>non modifié par le calcul, contient %1</translation>
    </message>
    <message>
        <source>the CPP or QPP contributions under Form RC269</source>
        <translation>les cotisations au RPC ou au RRQ selon le formulaire RC269</translation>
    </message>
    <message>
        <source>the amounts of %1 on no line</source>
        <translation>les montants du %1 sans ligne</translation>
    </message>
    <message>
        <source>the care expenses</source>
        <translation>les frais de garde</translation>
    </message>
    <message>
        <source>the claim for yourself</source>
        <translation>la demande pour vous-même</translation>
    </message>
    <message>
        <source>the dependant chosen</source>
        <translation>la personne à charge choisie</translation>
    </message>
    <message>
        <source>the dependant&apos;s net income</source>
        <translation>le revenu net de la personne à charge</translation>
    </message>
    <message>
        <source>the part the dependant uses</source>
        <translation>la part qu&apos;utilise la personne à charge</translation>
    </message>
    <message>
        <source>the percentage of income allocated to Saskatchewan (Form T2203)</source>
        <translation>le pourcentage du revenu attribué à la Saskatchewan (formulaire T2203)</translation>
    </message>
    <message>
        <source>the taxable amount of dividends other than eligible dividends</source>
        <translation>le montant imposable des dividendes autres que déterminés</translation>
    </message>
    <message>
        <source>the taxable amount of eligible dividends</source>
        <translation>le montant imposable des dividendes déterminés</translation>
    </message>
    <message>
        <source>the working amounts of Form T2203</source>
        <translation>les montants de travail du formulaire T2203</translation>
    </message>
    <message>
        <source>the worksheet for line %1</source>
        <translation>la feuille de travail de la ligne %1</translation>
    </message>
    <message>
        <source>the worksheets for line %1</source>
        <translation>les feuilles de travail de la ligne %1</translation>
    </message>
    <message>
        <source>the worksheets for lines %1</source>
        <translation>les feuilles de travail des lignes %1</translation>
    </message>
    <message>
        <source>under 18 at the end of the year</source>
        <translation>moins de 18 ans à la fin de l&apos;année</translation>
    </message>
</context>
<context>
    <name>PrintedReturn</name>
    <message>
        <source>Form SK428, Saskatchewan Tax</source>
        <translation>Formulaire SK428, Impôt de la Saskatchewan</translation>
    </message>
    <message>
        <source>Schedule SK(S2), Provincial Amounts Transferred From Your Spouse or Common-Law Partner</source>
        <translation>Annexe SK(S2), Montants provinciaux transférés de votre époux ou conjoint de fait</translation>
    </message>
    <message>
        <source>Schedule SK(S11), Provincial Tuition and Education Amounts</source>
        <translation>Annexe SK(S11), Frais de scolarité et montant relatif aux études provinciaux</translation>
    </message>
    <message>
        <source>Form RC360, Saskatchewan Graduate Tuition Tax Credit</source>
        <translation>Formulaire RC360, Crédit d&apos;impôt de la Saskatchewan pour frais de scolarité des diplômés</translation>
    </message>
    <message>
        <source>Form T1237, Saskatchewan Farm and Small Business Capital Gains Tax Credit</source>
        <translation>Formulaire T1237, Crédit d&apos;impôt de la Saskatchewan pour gains en capital relatifs à des biens agricoles et à des actions de petites entreprises</translation>
    </message>
    <message>
        <source>Form T1284, Trade Occupation Credits</source>
        <translation>Formulaire T1284, Crédits pour gens de métier</translation>
    </message>
    <message>
        <source>Saskatchewan · Tax year %1</source>
        <translation>Saskatchewan · Année d&apos;imposition %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 de %2</translation>
    </message>
    <message>
        <source>Spouse or common-law partner</source>
        <translation>Époux ou conjoint de fait</translation>
    </message>
    <message>
        <source>Taxpayer</source>
        <translation>Contribuable</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Messages and notices</source>
        <translation>Messages et avis</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Saskatchewan provincial return, tax year 2020</source>
        <translation>Déclaration provinciale de la Saskatchewan, année d&apos;imposition 2020</translation>
    </message>
    <message>
        <source>Return file: %1</source>
        <translation>Fichier de la déclaration : %1</translation>
    </message>
    <message>
        <source>Taxpayer</source>
        <translation>Contribuable</translation>
    </message>
    <message>
        <source>Spouse or common-law partner (coupled return)</source>
        <translation>Époux ou conjoint de fait (déclaration couplée)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Details of dependent children for age 18 or younger in tax year</source>
        <translation>Renseignements sur les enfants à charge âgés de 18 ans ou moins dans l&apos;année d&apos;imposition</translation>
    </message>
    <message>
        <source>%1, %2, born %3, SIN %4</source>
        <translation>%1, %2, date de naissance %3, NAS %4</translation>
    </message>
    <message>
        <source>Saskatchewan tax (SK428 line 80):</source>
        <translation>Impôt de la Saskatchewan (ligne 80 du SK428) :</translation>
    </message>
    <message>
        <source>Provincial tax on the federal return:</source>
        <translation>Impôt provincial dans la déclaration fédérale :</translation>
    </message>
    <message>
        <source>Federal return, calculated from the slips</source>
        <translation>Déclaration fédérale, calculée à partir des feuillets</translation>
    </message>
    <message>
        <source>Refund:</source>
        <translation>Remboursement :</translation>
    </message>
    <message>
        <source>Balance owing:</source>
        <translation>Solde dû :</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Form SK428, Saskatchewan Tax</source>
        <translation>Formulaire SK428, Impôt de la Saskatchewan</translation>
    </message>
    <message>
        <source>Schedule SK(S2), Provincial Amounts Transferred From Your Spouse or Common-Law Partner</source>
        <translation>Annexe SK(S2), Montants provinciaux transférés de votre époux ou conjoint de fait</translation>
    </message>
    <message>
        <source>Schedule SK(S11), Provincial Tuition and Education Amounts</source>
        <translation>Annexe SK(S11), Frais de scolarité et montants relatifs aux études provinciaux</translation>
    </message>
    <message>
        <source>Form RC360, Saskatchewan Graduate Tuition Tax Credit</source>
        <translation>Formulaire RC360, Crédit d&apos;impôt de la Saskatchewan pour frais de scolarité des diplômés</translation>
    </message>
    <message>
        <source>Form T1237, Saskatchewan Farm and Small Business Capital Gains Tax Credit</source>
        <translation>Formulaire T1237, Crédit d&apos;impôt de la Saskatchewan pour gains en capital relatifs à des biens agricoles et à des actions de petites entreprises</translation>
    </message>
    <message>
        <source>Form T1284, Trade Occupation Credits</source>
        <translation>Formulaire T1284, Crédits pour métiers</translation>
    </message>
</context>
</TS>
