<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en_CA">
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
        <source>Enter your taxable income from line 26000 of your return.</source>
        <translation>Inscrivez votre revenu imposable de la ligne 26000 de votre déclaration.</translation>
    </message>
    <message>
        <source>Enter the amount from line 1</source>
        <translation>Inscrivez le montant de la ligne 1</translation>
    </message>
    <message>
        <source>Income threshold</source>
        <translation>Seuil de revenu</translation>
    </message>
    <message>
        <source>Line 2 minus line 3</source>
        <translation>Ligne 2 moins ligne 3</translation>
    </message>
    <message>
        <source>Provincial tax rate</source>
        <translation>Taux d&apos;imposition provincial</translation>
    </message>
    <message>
        <source>Multiply line 4 by line 5</source>
        <translation>Multipliez la ligne 4 par la ligne 5</translation>
    </message>
    <message>
        <source>Tax on income threshold</source>
        <translation>Impôt sur le seuil de revenu</translation>
    </message>
    <message>
        <source>Add lines 6 and 7 (Tax on taxable income)</source>
        <translation>Additionnez les lignes 6 et 7 (impôt sur le revenu imposable)</translation>
    </message>
    <message>
        <source>Basic personal amount (claim $16,065)</source>
        <translation>Montant personnel de base (demandez 16 065 $)</translation>
    </message>
    <message>
        <source>Age amount for age 65 and over (use worksheet SK428)(max $4,894)</source>
        <translation>Montant en raison de l&apos;âge pour les personnes de 65 ans ou plus (utilisez la feuille de travail SK428) (maximum 4 894 $)</translation>
    </message>
    <message>
        <source>Base amount</source>
        <translation>Montant de base</translation>
    </message>
    <message>
        <source>Minus: his or her net income from line 23600 of their return</source>
        <translation>Moins : son revenu net de la ligne 23600 de sa déclaration</translation>
    </message>
    <message>
        <source>Result: (if negative, enter &apos;0&apos;)(maximum $16,065)</source>
        <translation>Résultat (si le résultat est négatif, inscrivez « 0 ») (maximum 16 065 $)</translation>
    </message>
    <message>
        <source>Minus: eligible dependant&apos;s net income from line 23600 of their return</source>
        <translation>Moins : revenu net de la personne à charge admissible de la ligne 23600 de sa déclaration</translation>
    </message>
    <message>
        <source>Line 14 minus line 15 (if negative, enter &apos;0&apos;)(max. $16,065)</source>
        <translation>Ligne 14 moins ligne 15 (si le résultat est négatif, inscrivez « 0 ») (maximum 16 065 $)</translation>
    </message>
    <message>
        <source>Amount for infirm dependants age 18 or older (use worksheet SK428)</source>
        <translation>Montant pour personnes à charge ayant une déficience âgées de 18 ans ou plus (utilisez la feuille de travail SK428)</translation>
    </message>
    <message>
        <source>Number of children</source>
        <translation>Nombre d&apos;enfants</translation>
    </message>
    <message>
        <source>overwrite</source>
        <translation>remplacer</translation>
    </message>
    <message>
        <source> X $6,094 =</source>
        <translation> X 6 094 $ =</translation>
    </message>
    <message>
        <source>Senior supplementary amount (age 65 and older in the tax year, claim $1,292)</source>
        <translation>Montant supplémentaire pour personnes âgées (65 ans ou plus dans l&apos;année d&apos;imposition, demandez 1 292 $)</translation>
    </message>
    <message>
        <source>Add lines 9, 10, 13, and 16 to 19.</source>
        <translation>Additionnez les lignes 9, 10, 13 et 16 à 19.</translation>
    </message>
    <message>
        <source>CPP or QPP contributions (amount from line 30800 of return)</source>
        <translation>Cotisations au RPC ou au RRQ (montant de la ligne 30800 de la déclaration)</translation>
    </message>
    <message>
        <source>CPP or QPP contributions (amount from line 31000 of return)</source>
        <translation>Cotisations au RPC ou au RRQ (montant de la ligne 31000 de la déclaration)</translation>
    </message>
    <message>
        <source>Employment insurance premiums (amount from line 31200 of return)</source>
        <translation>Cotisations à l&apos;assurance-emploi (montant de la ligne 31200 de la déclaration)</translation>
    </message>
    <message>
        <source>Employment insurance premiums (amount from line 31217 of return)</source>
        <translation>Cotisations à l&apos;assurance-emploi (montant de la ligne 31217 de la déclaration)</translation>
    </message>
    <message>
        <source>Volunteer firefighters&apos; amount (amount from line 31220 of return)</source>
        <translation>Montant pour les pompiers volontaires (montant de la ligne 31220 de la déclaration)</translation>
    </message>
    <message>
        <source>Search and rescue volunteers&apos; amount (amount from line 31240 of return)</source>
        <translation>Montant pour les volontaires en recherche et sauvetage (montant de la ligne 31240 de la déclaration)</translation>
    </message>
    <message>
        <source>Volunteer emergency medical first responders&apos; amount</source>
        <translation>Montant pour les premiers répondants médicaux d&apos;urgence volontaires</translation>
    </message>
    <message>
        <source>First-time home buyers&apos; amount (max $10,000)</source>
        <translation>Montant pour l&apos;achat d&apos;une première habitation (maximum 10 000 $)</translation>
    </message>
    <message>
        <source>Add lines 21 to 28</source>
        <translation>Additionnez les lignes 21 à 28</translation>
    </message>
    <message>
        <source>Line 20 plus line 29</source>
        <translation>Ligne 20 plus ligne 29</translation>
    </message>
    <message>
        <source>Amount from line 30 on the previous page</source>
        <translation>Montant de la ligne 30 de la page précédente</translation>
    </message>
    <message>
        <source>Pension income amount (max $1,000)</source>
        <translation>Montant pour revenu de pension (maximum 1 000 $)</translation>
    </message>
    <message>
        <source>Caregiver amount (use worksheet SK428)</source>
        <translation>Montant pour aidants naturels (utilisez la feuille de travail SK428)</translation>
    </message>
    <message>
        <source>Add lines 31 to 33.</source>
        <translation>Additionnez les lignes 31 à 33.</translation>
    </message>
    <message>
        <source>Disability amount for self (Claim $9,464 or, if you were under 18 years of age, use the worksheet SK428.)</source>
        <translation>Montant pour personnes handicapées pour vous-même (demandez 9 464 $ ou, si vous aviez moins de 18 ans, utilisez la feuille de travail SK428.)</translation>
    </message>
    <message>
        <source>Disability amount transferred from a dependant (use worksheet SK428)</source>
        <translation>Montant pour personnes handicapées transféré d&apos;une personne à charge (utilisez la feuille de travail SK428)</translation>
    </message>
    <message>
        <source>Add lines 34 to 36.</source>
        <translation>Additionnez les lignes 34 à 36.</translation>
    </message>
    <message>
        <source>Interest paid on your student loans (amount from line 31900 of return)</source>
        <translation>Intérêts payés sur vos prêts étudiants (montant de la ligne 31900 de la déclaration)</translation>
    </message>
    <message>
        <source>Your tuition and education amounts [attach Schedule SK(S11)]</source>
        <translation>Vos frais de scolarité et montants relatifs aux études [joignez l&apos;annexe SK(S11)]</translation>
    </message>
    <message>
        <source>Amounts transferred from your spouse or common-law partner [attach Schedule SK(S2)]</source>
        <translation>Montants transférés de votre époux ou conjoint de fait [joignez l&apos;annexe SK(S2)]</translation>
    </message>
    <message>
        <source>Add lines 37 to 40</source>
        <translation>Additionnez les lignes 37 à 40</translation>
    </message>
    <message>
        <source>Medical expenses: Amount from line 33099 of your return</source>
        <translation>Frais médicaux : montant de la ligne 33099 de votre déclaration</translation>
    </message>
    <message>
        <source>Enter $2,268 or 3% of line 23600 of your return whichever is less</source>
        <translation>Inscrivez 2 268 $ ou 3 % de la ligne 23600 de votre déclaration, selon le montant le moins élevé</translation>
    </message>
    <message>
        <source>Line 42 minus line 43 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 42 moins ligne 43 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>Allowable amount of medical expenses for other dependants from line 33199 of return</source>
        <translation>Montant admissible des frais médicaux pour les autres personnes à charge de la ligne 33199 de la déclaration</translation>
    </message>
    <message>
        <source>Add lines 44 and 45</source>
        <translation>Additionnez les lignes 44 et 45</translation>
    </message>
    <message>
        <source>Add lines 41 and 46</source>
        <translation>Additionnez les lignes 41 et 46</translation>
    </message>
    <message>
        <source>Saskatchewan non-refundable tax credit rate</source>
        <translation>Taux des crédits d&apos;impôt non remboursables de la Saskatchewan</translation>
    </message>
    <message>
        <source>Multiply line 47 by line 48</source>
        <translation>Multipliez la ligne 47 par la ligne 48</translation>
    </message>
    <message>
        <source>Donations: Amount from line 17 of your federal Schedule 9</source>
        <translation>Dons : montant de la ligne 17 de votre annexe 9 fédérale</translation>
    </message>
    <message>
        <source> x 10.5% =</source>
        <translation> x 10,5 % =</translation>
    </message>
    <message>
        <source>Donations: Amount from line 18 of your federal Schedule 9</source>
        <translation>Dons : montant de la ligne 18 de votre annexe 9 fédérale</translation>
    </message>
    <message>
        <source> x 14.5% =</source>
        <translation> x 14,5 % =</translation>
    </message>
    <message>
        <source>Add lines 50 and 51</source>
        <translation>Additionnez les lignes 50 et 51</translation>
    </message>
    <message>
        <source>Add lines 49 and 52 (Saskatchewan non-refundable tax credits)</source>
        <translation>Additionnez les lignes 49 et 52 (crédits d&apos;impôt non remboursables de la Saskatchewan)</translation>
    </message>
    <message>
        <source>Enter your Saskatchewan tax on taxable income from line 8</source>
        <translation>Inscrivez votre impôt de la Saskatchewan sur le revenu imposable de la ligne 8</translation>
    </message>
    <message>
        <source>Enter the Saskatchewan farm and small business capital gains tax credit from Form T1237</source>
        <translation>Inscrivez le crédit d&apos;impôt de la Saskatchewan pour gains en capital relatifs à des biens agricoles et à des actions de petites entreprises du formulaire T1237</translation>
    </message>
    <message>
        <source>Line 54 minus line 55</source>
        <translation>Ligne 54 moins ligne 55</translation>
    </message>
    <message>
        <source>Enter your Saskatchewan tax on split income from Form T1206</source>
        <translation>Inscrivez votre impôt de la Saskatchewan sur le revenu fractionné du formulaire T1206</translation>
    </message>
    <message>
        <source>Add lines 56 and 57</source>
        <translation>Additionnez les lignes 56 et 57</translation>
    </message>
    <message>
        <source>Enter your Saskatchewan non-refundable tax credits from line 53</source>
        <translation>Inscrivez vos crédits d&apos;impôt non remboursables de la Saskatchewan de la ligne 53</translation>
    </message>
    <message>
        <source>Dividend tax credit: Credit calculated for line 61520 on the worksheet SK428</source>
        <translation>Crédit d&apos;impôt pour dividendes : crédit calculé pour la ligne 61520 sur la feuille de travail SK428</translation>
    </message>
    <message>
        <source>Minimum tax carryover: Amount from line 40427 of your return</source>
        <translation>Report de l&apos;impôt minimum : montant de la ligne 40427 de votre déclaration</translation>
    </message>
    <message>
        <source> X 50% =</source>
        <translation> X 50 % =</translation>
    </message>
    <message>
        <source>Add lines 59 to 61.</source>
        <translation>Additionnez les lignes 59 à 61.</translation>
    </message>
    <message>
        <source>Line 58 minus line 62 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 58 moins ligne 62 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>Additional tax for minimum tax purposes: Form T691: Line 111 minus line 114</source>
        <translation>Impôt supplémentaire aux fins de l&apos;impôt minimum : formulaire T691 : ligne 111 moins ligne 114</translation>
    </message>
    <message>
        <source>Add lines 63 and 64.</source>
        <translation>Additionnez les lignes 63 et 64.</translation>
    </message>
    <message>
        <source>Enter the Saskatchewan foreign tax credit from Form T2036</source>
        <translation>Inscrivez le crédit d&apos;impôt étranger de la Saskatchewan du formulaire T2036</translation>
    </message>
    <message>
        <source>Line 65 minus line 66 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 65 moins ligne 66 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>Enter Saskatchewan political contributions made in tax year</source>
        <translation>Inscrivez les contributions politiques de la Saskatchewan versées dans l&apos;année d&apos;imposition</translation>
    </message>
    <message>
        <source>Credit calculated for political contribution on the worksheet SK428 (max $650)</source>
        <translation>Crédit calculé pour contributions politiques sur la feuille de travail SK428 (maximum 650 $)</translation>
    </message>
    <message>
        <source>Line 67 minus line 69 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 67 moins ligne 69 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>Labour-sponsored venture capital: Enter your tax credit from Slip T2C (Sask.)(max $875)</source>
        <translation>Capital de risque de travailleurs : inscrivez votre crédit d&apos;impôt du feuillet T2C (Sask.) (maximum 875 $)</translation>
    </message>
    <message>
        <source>Labour-sponsored venture capital, corporations registered federally</source>
        <translation>Capital de risque de travailleurs, sociétés enregistrées au fédéral</translation>
    </message>
    <message>
        <source>Add lines 71 and 72 (max $875)</source>
        <translation>Additionnez les lignes 71 et 72 (maximum 875 $)</translation>
    </message>
    <message>
        <source>Line 70 minus line 73 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 70 moins ligne 73 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>Saskatchewan mineral exploration tax credit from Slip SK-METC</source>
        <translation>Crédit d&apos;impôt pour exploration minière de la Saskatchewan du feuillet SK-METC</translation>
    </message>
    <message>
        <source>Unused mineral exploration tax credit from last year notice of assessment or notice of reassessment</source>
        <translation>Crédit d&apos;impôt pour exploration minière inutilisé figurant sur votre avis de cotisation ou de nouvelle cotisation de l&apos;an dernier</translation>
    </message>
    <message>
        <source>Add lines 75 and 76</source>
        <translation>Additionnez les lignes 75 et 76</translation>
    </message>
    <message>
        <source>Line 74 minus line 77 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 74 moins ligne 77 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>Saskatchewan graduate tuition tax credit (complete Form RC360)</source>
        <translation>Crédit d&apos;impôt de la Saskatchewan pour frais de scolarité des diplômés (remplissez le formulaire RC360)</translation>
    </message>
    <message>
        <source>Line 78 minus line 79 (if negative, enter &apos;0&apos;) (Saskatchewan tax)</source>
        <translation>Ligne 78 moins ligne 79 (si le résultat est négatif, inscrivez « 0 ») (impôt de la Saskatchewan)</translation>
    </message>
    <message>
        <source>Amount from line 77</source>
        <translation>Montant de la ligne 77</translation>
    </message>
    <message>
        <source>Amount from line 74</source>
        <translation>Montant de la ligne 74</translation>
    </message>
    <message>
        <source>Line 81 minus line 82 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 81 moins ligne 82 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>Enter the amount you want to carry back to 2019</source>
        <translation>Inscrivez le montant que vous voulez reporter à 2019</translation>
    </message>
    <message>
        <source>Enter the amount you want to carry back to 2018</source>
        <translation>Inscrivez le montant que vous voulez reporter à 2018</translation>
    </message>
    <message>
        <source>Enter the amount you want to carry back to 2017</source>
        <translation>Inscrivez le montant que vous voulez reporter à 2017</translation>
    </message>
    <message>
        <source>Amount for dependent children born in 2002 or later (line 58210 of your spouse&apos;s SK428)</source>
        <translation>Montant pour enfants à charge nés en 2002 ou plus tard (ligne 58210 du formulaire SK428 de votre époux ou conjoint de fait)</translation>
    </message>
    <message>
        <source>Age amount (line 58080 of your spouse&apos;s SK428)</source>
        <translation>Montant en raison de l&apos;âge (ligne 58080 du formulaire SK428 de votre époux ou conjoint de fait)</translation>
    </message>
    <message>
        <source>Senior supplementary amount (line 58220 of your spouse&apos;s SK428)</source>
        <translation>Montant supplémentaire pour personnes âgées (ligne 58220 du formulaire SK428 de votre époux ou conjoint de fait)</translation>
    </message>
    <message>
        <source>Pension income amount (line 58360 of your spouse&apos;s SK428, max $1,000)</source>
        <translation>Montant pour revenu de pension (ligne 58360 du formulaire SK428 de votre époux ou conjoint de fait, maximum 1 000 $)</translation>
    </message>
    <message>
        <source>Disability amount (line 58440 of your spouse&apos;s SK428)</source>
        <translation>Montant pour personnes handicapées (ligne 58440 du formulaire SK428 de votre époux ou conjoint de fait)</translation>
    </message>
    <message>
        <source>Add lines 1 to 5</source>
        <translation>Additionnez les lignes 1 à 5</translation>
    </message>
    <message>
        <source>Spouse&apos;s or common-law partner&apos;s taxable income</source>
        <translation>Revenu imposable de votre époux ou conjoint de fait</translation>
    </message>
    <message>
        <source>Amount from line 58040 of your spouse&apos;s SK428</source>
        <translation>Montant de la ligne 58040 du formulaire SK428 de votre époux ou conjoint de fait</translation>
    </message>
    <message>
        <source>Amount from lines 21 to 24 of your spouse&apos;s SK428</source>
        <translation>Montant des lignes 21 à 24 du formulaire SK428 de votre époux ou conjoint de fait</translation>
    </message>
    <message>
        <source>Amount from line 58560 of your spouse&apos;s SK428</source>
        <translation>Montant de la ligne 58560 du formulaire SK428 de votre époux ou conjoint de fait</translation>
    </message>
    <message>
        <source>Add lines 8 to 10</source>
        <translation>Additionnez les lignes 8 à 10</translation>
    </message>
    <message>
        <source>Spouse&apos;s adjusted taxable income: line 7 minus line 11 (if negative, enter &apos;0&apos;)</source>
        <translation>Revenu imposable rajusté de votre époux ou conjoint de fait : ligne 7 moins ligne 11 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>Provincial amounts transferred from your spouse or common-law partner: line 6 minus line 12 (if negative, enter &apos;0&apos;)</source>
        <translation>Montants provinciaux transférés de votre époux ou conjoint de fait : ligne 6 moins ligne 12 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>Saskatchewan unused tuition and education amounts from your notice of assessment or reassessment</source>
        <translation>Frais de scolarité et montants relatifs aux études inutilisés de la Saskatchewan figurant sur votre avis de cotisation ou de nouvelle cotisation</translation>
    </message>
    <message>
        <source>Taxable income (or SK428 line 8 divided by 10.5% when it is more than $45,225)</source>
        <translation>Revenu imposable (ou ligne 8 du SK428 divisée par 10,5 % lorsqu&apos;il dépasse 45 225 $)</translation>
    </message>
    <message>
        <source>Line 20 plus lines 21 to 24, 32, 33, 35 and 36 of SK428</source>
        <translation>Ligne 20 plus les lignes 21 à 24, 32, 33, 35 et 36 du formulaire SK428</translation>
    </message>
    <message>
        <source>Line 2 minus line 3 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 2 moins ligne 3 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>Unused amounts claimed for 2020: the lesser of lines 1 and 4</source>
        <translation>Montants inutilisés demandés pour 2020 : le moins élevé des montants des lignes 1 et 4</translation>
    </message>
    <message>
        <source>Amount from line 1</source>
        <translation>Montant de la ligne 1</translation>
    </message>
    <message>
        <source>Amount from line 5</source>
        <translation>Montant de la ligne 5</translation>
    </message>
    <message>
        <source>Unused amount available to carry forward: line 6 minus line 7</source>
        <translation>Montant inutilisé disponible pour report : ligne 6 moins ligne 7</translation>
    </message>
    <message>
        <source>Amount from your notice of assessment or reassessment</source>
        <translation>Montant figurant sur votre avis de cotisation ou de nouvelle cotisation</translation>
    </message>
    <message>
        <source>Certificate 1: program type</source>
        <translation>Certificat 1 : type de programme</translation>
    </message>
    <message>
        <source>Certificate 1: amount of the eligibility certificate</source>
        <translation>Certificat 1 : montant du certificat d&apos;admissibilité</translation>
    </message>
    <message>
        <source>Certificate 1: eligible tuition fees paid</source>
        <translation>Certificat 1 : frais de scolarité admissibles payés</translation>
    </message>
    <message>
        <source>Certificate 1: the lesser of the two amounts</source>
        <translation>Certificat 1 : le moins élevé des deux montants</translation>
    </message>
    <message>
        <source>Certificate 2: program type</source>
        <translation>Certificat 2 : type de programme</translation>
    </message>
    <message>
        <source>Certificate 2: amount of the eligibility certificate</source>
        <translation>Certificat 2 : montant du certificat d&apos;admissibilité</translation>
    </message>
    <message>
        <source>Certificate 2: eligible tuition fees paid</source>
        <translation>Certificat 2 : frais de scolarité admissibles payés</translation>
    </message>
    <message>
        <source>Certificate 2: the lesser of the two amounts</source>
        <translation>Certificat 2 : le moins élevé des deux montants</translation>
    </message>
    <message>
        <source>Certificate 3: program type</source>
        <translation>Certificat 3 : type de programme</translation>
    </message>
    <message>
        <source>Certificate 3: amount of the eligibility certificate</source>
        <translation>Certificat 3 : montant du certificat d&apos;admissibilité</translation>
    </message>
    <message>
        <source>Certificate 3: eligible tuition fees paid</source>
        <translation>Certificat 3 : frais de scolarité admissibles payés</translation>
    </message>
    <message>
        <source>Certificate 3: the lesser of the two amounts</source>
        <translation>Certificat 3 : le moins élevé des deux montants</translation>
    </message>
    <message>
        <source>Total eligible tuition amount</source>
        <translation>Montant total des frais de scolarité admissibles</translation>
    </message>
    <message>
        <source>Line 5 multiplied by 10%</source>
        <translation>Ligne 5 multipliée par 10 %</translation>
    </message>
    <message>
        <source>Total Saskatchewan graduate tuition tax credit available: add lines 1 and 7</source>
        <translation>Crédit d&apos;impôt de la Saskatchewan pour frais de scolarité des diplômés total disponible : additionnez les lignes 1 et 7</translation>
    </message>
    <message>
        <source>Saskatchewan tax that remains (SK428 line 74 minus line 77)</source>
        <translation>Impôt de la Saskatchewan qui reste (ligne 74 moins ligne 77 du SK428)</translation>
    </message>
    <message>
        <source>Saskatchewan graduate tuition tax credit: the lesser of lines 8 and 9</source>
        <translation>Crédit d&apos;impôt de la Saskatchewan pour frais de scolarité des diplômés : le moins élevé des montants des lignes 8 et 9</translation>
    </message>
    <message>
        <source>Amount from line 8</source>
        <translation>Montant de la ligne 8</translation>
    </message>
    <message>
        <source>Amount from line 10</source>
        <translation>Montant de la ligne 10</translation>
    </message>
    <message>
        <source>Unused credit available to carry forward: line 11 minus line 12</source>
        <translation>Crédit inutilisé disponible pour report : ligne 11 moins ligne 12</translation>
    </message>
    <message>
        <source>Taxable income (line 26000 of your return)</source>
        <translation>Revenu imposable (ligne 26000 de votre déclaration)</translation>
    </message>
    <message>
        <source>Total of lines 10700, 11000 and 12400 of federal Schedule 3</source>
        <translation>Total des lignes 10700, 11000 et 12400 de l&apos;annexe 3 fédérale</translation>
    </message>
    <message>
        <source>Total of lines C and D of Form T2017</source>
        <translation>Total des lignes C et D du formulaire T2017</translation>
    </message>
    <message>
        <source>Line 2 plus line 3</source>
        <translation>Ligne 2 plus ligne 3</translation>
    </message>
    <message>
        <source>Applicable rate</source>
        <translation>Taux applicable</translation>
    </message>
    <message>
        <source>Line 4 multiplied by line 5</source>
        <translation>Ligne 4 multipliée par la ligne 5</translation>
    </message>
    <message>
        <source>Taxable capital gains (line 12700 of your return)</source>
        <translation>Gains en capital imposables (ligne 12700 de votre déclaration)</translation>
    </message>
    <message>
        <source>Net capital losses of other years (line 25300 of your return)</source>
        <translation>Pertes en capital nettes d&apos;autres années (ligne 25300 de votre déclaration)</translation>
    </message>
    <message>
        <source>Line 7 minus line 8</source>
        <translation>Ligne 7 moins ligne 8</translation>
    </message>
    <message>
        <source>The lesser of line 6 and line 9</source>
        <translation>Le moins élevé des montants des lignes 6 et 9</translation>
    </message>
    <message>
        <source>Capital gains deduction (line 25400 of your return)</source>
        <translation>Déduction pour gains en capital (ligne 25400 de votre déclaration)</translation>
    </message>
    <message>
        <source>Eligible taxable capital gains: line 10 minus line 11 (if negative, enter &apos;0&apos;)</source>
        <translation>Gains en capital imposables admissibles : ligne 10 moins ligne 11 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>Taxable income excluding eligible taxable capital gains: line 1 minus line 12</source>
        <translation>Revenu imposable excluant les gains en capital imposables admissibles : ligne 1 moins ligne 12</translation>
    </message>
    <message>
        <source>Amount from line 13</source>
        <translation>Montant de la ligne 13</translation>
    </message>
    <message>
        <source>Line 14 minus line 15</source>
        <translation>Ligne 14 moins ligne 15</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Line 16 multiplied by line 17</source>
        <translation>Ligne 16 multipliée par la ligne 17</translation>
    </message>
    <message>
        <source>Tax on the income threshold</source>
        <translation>Impôt sur le seuil de revenu</translation>
    </message>
    <message>
        <source>Saskatchewan tax on taxable income excluding eligible taxable capital gains: line 18 plus line 19</source>
        <translation>Impôt de la Saskatchewan sur le revenu imposable excluant les gains en capital imposables admissibles : ligne 18 plus ligne 19</translation>
    </message>
    <message>
        <source>Amount from line 20</source>
        <translation>Montant de la ligne 20</translation>
    </message>
    <message>
        <source>Amount from line 12</source>
        <translation>Montant de la ligne 12</translation>
    </message>
    <message>
        <source>Lowest tax rate</source>
        <translation>Taux d&apos;imposition le plus bas</translation>
    </message>
    <message>
        <source>Line 22 multiplied by line 23</source>
        <translation>Ligne 22 multipliée par la ligne 23</translation>
    </message>
    <message>
        <source>Adjusted Saskatchewan tax on taxable income: line 21 plus line 24</source>
        <translation>Impôt de la Saskatchewan rajusté sur le revenu imposable : ligne 21 plus ligne 24</translation>
    </message>
    <message>
        <source>Saskatchewan tax on taxable income (SK428 line 54)</source>
        <translation>Impôt de la Saskatchewan sur le revenu imposable (ligne 54 du SK428)</translation>
    </message>
    <message>
        <source>Amount from line 25</source>
        <translation>Montant de la ligne 25</translation>
    </message>
    <message>
        <source>Saskatchewan farm and small business capital gains tax credit: line 26 minus line 27</source>
        <translation>Crédit d&apos;impôt de la Saskatchewan pour gains en capital relatifs à des biens agricoles et à des actions de petites entreprises : ligne 26 moins ligne 27</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Social insurance number</source>
        <translation>Numéro d&apos;assurance sociale</translation>
    </message>
    <message>
        <source>Home address</source>
        <translation>Adresse du domicile</translation>
    </message>
    <message>
        <source>Eligible trade occupation (part 2)</source>
        <translation>Métier admissible (partie 2)</translation>
    </message>
    <message>
        <source>Occupation group 1</source>
        <translation>Groupe de métiers 1</translation>
    </message>
    <message>
        <source>Occupation group 2</source>
        <translation>Groupe de métiers 2</translation>
    </message>
    <message>
        <source>Occupation group 3</source>
        <translation>Groupe de métiers 3</translation>
    </message>
    <message>
        <source>Occupation group 4</source>
        <translation>Groupe de métiers 4</translation>
    </message>
    <message>
        <source>One-time entry credit used</source>
        <translation>Crédit d&apos;entrée unique utilisé</translation>
    </message>
    <message>
        <source>Question A of part 3</source>
        <translation>Question A de la partie 3</translation>
    </message>
    <message>
        <source>Question B of part 3</source>
        <translation>Question B de la partie 3</translation>
    </message>
    <message>
        <source>Question C of part 3</source>
        <translation>Question C de la partie 3</translation>
    </message>
    <message>
        <source>Question D of part 3</source>
        <translation>Question D de la partie 3</translation>
    </message>
    <message>
        <source>One-time entry credit</source>
        <translation>Crédit d&apos;entrée unique</translation>
    </message>
    <message>
        <source>Question A of part 4</source>
        <translation>Question A de la partie 4</translation>
    </message>
    <message>
        <source>Question B of part 4</source>
        <translation>Question B de la partie 4</translation>
    </message>
    <message>
        <source>Annual credit</source>
        <translation>Crédit annuel</translation>
    </message>
    <message>
        <source>Name (employer&apos;s part)</source>
        <translation>Nom (partie de l&apos;employeur)</translation>
    </message>
    <message>
        <source>Employer&apos;s name</source>
        <translation>Nom de l&apos;employeur</translation>
    </message>
    <message>
        <source>Employer&apos;s business address</source>
        <translation>Adresse d&apos;affaires de l&apos;employeur</translation>
    </message>
    <message>
        <source>Duties</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Employment condition A</source>
        <translation>Condition d&apos;emploi A</translation>
    </message>
    <message>
        <source>Employment condition B</source>
        <translation>Condition d&apos;emploi B</translation>
    </message>
    <message>
        <source>Employment condition C</source>
        <translation>Condition d&apos;emploi C</translation>
    </message>
    <message>
        <source>Employer&apos;s name (attestation)</source>
        <translation>Nom de l&apos;employeur (attestation)</translation>
    </message>
    <message>
        <source>Name of the authorized person</source>
        <translation>Nom de la personne autorisée</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Telephone number</source>
        <translation>Numéro de téléphone</translation>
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
<context>
    <name>Explain</name>
    <message>
        <source>%1: </source>
        <translation>%1 : </translation>
    </message>
    <message>
        <source>Line %1: </source>
        <translation>Ligne %1 : </translation>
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
        <source>entered %1, kept as it stands</source>
        <translation>inscrit %1, gardé tel quel</translation>
    </message>
    <message>
        <source>not changed by the calculation, holds %1</source>
        <translation>non modifié par le calcul, contient %1</translation>
    </message>
</context>
</TS>
