<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en_CA">
<context>
    <name>CTaxData_T1237</name>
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
        <source>Income threshold</source>
        <translation>Seuil de revenu</translation>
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
</context>
<context>
    <name>CTaxData_T1284</name>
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
</context>
<context>
    <name>CheckMessages</name>
    <message>
        <source>Please choose eligible trade occupation in part 2.</source>
        <translation>Veuillez choisir un métier admissible à la partie 2.</translation>
    </message>
    <message>
        <source>Please answer all the questions in part 3 on page 1.</source>
        <translation>Veuillez répondre à toutes les questions de la partie 3 à la page 1.</translation>
    </message>
    <message>
        <source>Please answer all the questions in part 4 on page 2.</source>
        <translation>Veuillez répondre à toutes les questions de la partie 4 à la page 2.</translation>
    </message>
    <message>
        <source>This tax form or schedule can not be used if the tax payer&apos;s year end residence is not Saskatchewan.</source>
        <translation>Ce formulaire ou cette annexe ne peut pas être utilisé si le contribuable ne résidait pas en Saskatchewan à la fin de l&apos;année.</translation>
    </message>
    <message>
        <source>Please use certificate 1, 2 or 3 in order.</source>
        <translation>Veuillez utiliser les certificats 1, 2 et 3 dans l&apos;ordre.</translation>
    </message>
    <message>
        <source>Select a program type for field 5970.</source>
        <translation>Choisissez un type de programme pour le champ 5970.</translation>
    </message>
    <message>
        <source>Please enter an amount in field 5971.</source>
        <translation>Veuillez inscrire un montant au champ 5971.</translation>
    </message>
    <message>
        <source>Select a program type for field 5973.</source>
        <translation>Choisissez un type de programme pour le champ 5973.</translation>
    </message>
    <message>
        <source>Please enter an amount in field 5974.</source>
        <translation>Veuillez inscrire un montant au champ 5974.</translation>
    </message>
    <message>
        <source>Select a program type for field 5976.</source>
        <translation>Choisissez un type de programme pour le champ 5976.</translation>
    </message>
    <message>
        <source>Please enter an amount in field 5977.</source>
        <translation>Veuillez inscrire un montant au champ 5977.</translation>
    </message>
    <message>
        <source>Please confirm field 59120 of Provincial (%s) Schedule 2, Spouse Adjusted Taxable Income, is zero.</source>
        <translation>Veuillez confirmer que le champ 59120 de l&apos;annexe 2 provinciale (%s), revenu imposable rajusté de l&apos;époux ou conjoint de fait, est nul.</translation>
    </message>
    <message>
        <source>Field 58315/58316/58317 cannot be claimed at the same time.</source>
        <translation>Les champs 58315, 58316 et 58317 ne peuvent pas être demandés en même temps.</translation>
    </message>
    <message>
        <source>Field 6370 is invalid. Please note that dependant children must not be over 18 years old and cannot be claimed in field 5816 for dependant amount.</source>
        <translation>Le champ 6370 n&apos;est pas valide. Les enfants à charge ne doivent pas avoir plus de 18 ans et ne peuvent pas être demandés au champ 5816 pour le montant pour personne à charge.</translation>
    </message>
    <message>
        <source>Your spouse or common-law partner has less taxable income on line 260 of T1; he or she should claim field 5821 in form SK Tax.</source>
        <translation>Votre époux ou conjoint de fait a un revenu imposable moins élevé à la ligne 260 de la T1; c&apos;est lui ou elle qui devrait demander le champ 5821 du formulaire SK428.</translation>
    </message>
    <message>
        <source>Same dependants were selected for field 58200 (Infirm dependant amount).</source>
        <translation>La même personne à charge a été choisie plus d&apos;une fois pour le champ 58200 (montant pour personne à charge ayant une déficience).</translation>
    </message>
    <message>
        <source>Same dependants were selected for field 58400 (caregiver amount).</source>
        <translation>La même personne à charge a été choisie plus d&apos;une fois pour le champ 58400 (montant pour aidant naturel).</translation>
    </message>
    <message>
        <source>Dependant %d for field 58200/58175 is not qualified for infirm dependant amount.</source>
        <translation>La personne à charge %d des champs 58200 et 58175 n&apos;a pas droit au montant pour personne à charge ayant une déficience.</translation>
    </message>
    <message>
        <source>Dependant %d for field 58400 is not qualified for the caregiver amount.</source>
        <translation>La personne à charge %d du champ 58400 n&apos;a pas droit au montant pour aidant naturel.</translation>
    </message>
    <message>
        <source>Field 58200 and 58400 cannot claim same dependant.</source>
        <translation>Les champs 58200 et 58400 ne peuvent pas viser la même personne à charge.</translation>
    </message>
    <message>
        <source>Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of Provincial Tax Form at the same time.</source>
        <translation>Le montant pour personnes handicapées doit être demandé à la fois au champ 316 de l&apos;annexe 1 fédérale et au champ 5844 du formulaire provincial.</translation>
    </message>
    <message>
        <source>Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field 5868 of Provincial Tax Form at the same time.</source>
        <translation>Les frais médicaux doivent être demandés à la fois au champ 330 de l&apos;annexe 1 fédérale et au champ 5868 du formulaire provincial.</translation>
    </message>
    <message>
        <source>Please add both Federal and Provincial (%s) Schedule 2 into tax return.</source>
        <translation>Veuillez ajouter à la déclaration l&apos;annexe 2 fédérale et l&apos;annexe 2 provinciale (%s).</translation>
    </message>
    <message>
        <source>Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be claimed at the same time.</source>
        <translation>Le champ 355 de l&apos;annexe 2 fédérale et le champ 5905 de l&apos;annexe 2 provinciale doivent être demandés en même temps.</translation>
    </message>
    <message>
        <source>Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must be claimed at the same time.</source>
        <translation>Le champ 357 de l&apos;annexe 2 fédérale et le champ 5907 de l&apos;annexe 2 provinciale doivent être demandés en même temps.</translation>
    </message>
    <message>
        <source>Field 58210 in form SK Tax and field 59010 in from SK Schedule 2 cannot be claimed at the same time. Only one person of spouses/common-law partners can claim the amount.</source>
        <translation>Le champ 58210 du formulaire SK428 et le champ 59010 de l&apos;annexe SK(S2) ne peuvent pas être demandés en même temps. Un seul des deux époux ou conjoints de fait peut demander ce montant.</translation>
    </message>
    <message>
        <source>Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same time.</source>
        <translation>Les montants pour études et frais de scolarité doivent être demandés à la fois à l&apos;annexe 11 fédérale et à l&apos;annexe 11 provinciale.</translation>
    </message>
    <message>
        <source>Your spouse or common-law partner already claimed field 5821 in form SK Tax. The one whose has less taxable income (line 260 in T1) should claim this credit; The other can claim any unused amount by completing SK Schedule 2.</source>
        <translation>Votre époux ou conjoint de fait a déjà demandé le champ 5821 du formulaire SK428. Celui des deux qui a le revenu imposable le moins élevé (ligne 260 de la T1) devrait demander ce crédit; l&apos;autre peut demander la partie inutilisée en remplissant l&apos;annexe SK(S2).</translation>
    </message>
</context>
<context>
    <name>LineRules</name>
    <message>
        <source>%1 (if negative, 0)</source>
        <translation>%1 (si négatif, 0)</translation>
    </message>
    <message>
        <source>%1 / %2 days × Schedule SK(S2) line 13 %3</source>
        <translation>%1 / %2 jours × ligne 13 de l&apos;annexe SK(S2) %3</translation>
    </message>
    <message>
        <source>%1 / %2 days × eligible dependant worksheet %3</source>
        <translation>%1 / %2 jours × feuille de travail de la personne à charge admissible %3</translation>
    </message>
    <message>
        <source>%1 / %2 days × senior supplementary amount %3</source>
        <translation>%1 / %2 jours × montant supplémentaire pour personnes âgées %3</translation>
    </message>
    <message>
        <source>%1 of contributions %2</source>
        <translation>%1 des contributions %2</translation>
    </message>
    <message>
        <source>%1 of net income %2, at most %3</source>
        <translation>%1 du revenu net %2, au plus %3</translation>
    </message>
    <message>
        <source>%1 plus %2 of contributions %3 above %4</source>
        <translation>%1 plus %2 des contributions %3 au-delà de %4</translation>
    </message>
    <message>
        <source>%1 plus the provincial foreign tax credit of Form T2036 %2</source>
        <translation>%1 plus le crédit provincial pour impôt étranger du formulaire T2036 %2</translation>
    </message>
    <message>
        <source>%1 × %2 children × %3 / %4 days</source>
        <translation>%1 × %2 enfants × %3 / %4 jours</translation>
    </message>
    <message>
        <source>%1, between 0 and %2</source>
        <translation>%1, entre 0 et %2</translation>
    </message>
    <message>
        <source>(disability amount %1 plus the worksheet&apos;s supplement %2) × %3 / %4 days</source>
        <translation>(montant pour personnes handicapées %1 plus le supplément de la feuille de travail %2) × %3 / %4 jours</translation>
    </message>
    <message>
        <source>Form T2017 lines C %1 + D %2</source>
        <translation>formulaire T2017, lignes C %1 + D %2</translation>
    </message>
    <message>
        <source>Form T691 line 111 %1 minus line 114 %2 (if negative, 0)</source>
        <translation>formulaire T691, ligne 111 %1 moins ligne 114 %2 (si négatif, 0)</translation>
    </message>
    <message>
        <source>SK428 line 78 %1</source>
        <translation>ligne 78 du SK428 %1</translation>
    </message>
    <message>
        <source>SK428 line 8 %1</source>
        <translation>ligne 8 du SK428 %1</translation>
    </message>
    <message>
        <source>SK428 line 9 %1 + line 10 %2 + line 13 %3 + line 16 %4 + line 17 %5 + line 18 %6 + line 19 %7 + line 21 %8 + CPP on Form RC269 %9 + line 22 %10 + line 23 %11 + line 24 %12 + line 32 %13 + line 33 %14 + line 35 %15 + line 36 %16</source>
        <translation>ligne 9 du SK428 %1 + ligne 10 %2 + ligne 13 %3 + ligne 16 %4 + ligne 17 %5 + ligne 18 %6 + ligne 19 %7 + ligne 21 %8 + RPC du formulaire RC269 %9 + ligne 22 %10 + ligne 23 %11 + ligne 24 %12 + ligne 32 %13 + ligne 33 %14 + ligne 35 %15 + ligne 36 %16</translation>
    </message>
    <message>
        <source>Saskatchewan non-refundable tax credit rate %1</source>
        <translation>taux des crédits d&apos;impôt non remboursables de la Saskatchewan %1</translation>
    </message>
    <message>
        <source>Saskatchewan tax after the tax on split income, from Form T1206 %1</source>
        <translation>impôt de la Saskatchewan après l&apos;impôt sur le revenu fractionné, du formulaire T1206 %1</translation>
    </message>
    <message>
        <source>Saskatchewan tax on split income from Form T1206 %1</source>
        <translation>impôt de la Saskatchewan sur le revenu fractionné du formulaire T1206 %1</translation>
    </message>
    <message>
        <source>Saskatchewan tax on the spouse&apos;s taxable income %1 (%2 above %3, plus %4) divided by the lowest rate %5</source>
        <translation>impôt de la Saskatchewan sur le revenu imposable de l&apos;époux %1 (%2 au-delà de %3, plus %4) divisé par le taux le plus bas %5</translation>
    </message>
    <message>
        <source>Saskatchewan&apos;s part from Form T2203: %1 %</source>
        <translation>part de la Saskatchewan selon le formulaire T2203 : %1 %</translation>
    </message>
    <message>
        <source>additional tax for minimum tax purposes %1 × %2</source>
        <translation>impôt supplémentaire aux fins de l&apos;impôt minimum %1 × %2</translation>
    </message>
    <message>
        <source>age amount from the worksheet %1</source>
        <translation>montant en raison de l&apos;âge de la feuille de travail %1</translation>
    </message>
    <message>
        <source>amount from federal Schedule 2 %1</source>
        <translation>montant de l&apos;annexe 2 fédérale %1</translation>
    </message>
    <message>
        <source>amount from federal Schedule 9 %1</source>
        <translation>montant de l&apos;annexe 9 fédérale %1</translation>
    </message>
    <message>
        <source>amount from line 1 %1</source>
        <translation>montant de la ligne 1 %1</translation>
    </message>
    <message>
        <source>amount from line 10 %1</source>
        <translation>montant de la ligne 10 %1</translation>
    </message>
    <message>
        <source>amount from line 12 %1</source>
        <translation>montant de la ligne 12 %1</translation>
    </message>
    <message>
        <source>amount from line 13 %1</source>
        <translation>montant de la ligne 13 %1</translation>
    </message>
    <message>
        <source>amount from line 20 %1</source>
        <translation>montant de la ligne 20 %1</translation>
    </message>
    <message>
        <source>amount from line 25 %1</source>
        <translation>montant de la ligne 25 %1</translation>
    </message>
    <message>
        <source>amount from line 30 %1</source>
        <translation>montant de la ligne 30 %1</translation>
    </message>
    <message>
        <source>amount from line 5 %1</source>
        <translation>montant de la ligne 5 %1</translation>
    </message>
    <message>
        <source>amount from line 5 of Schedule SK(S11) %1</source>
        <translation>montant de la ligne 5 de l&apos;annexe SK(S11) %1</translation>
    </message>
    <message>
        <source>amount from line 74 %1</source>
        <translation>montant de la ligne 74 %1</translation>
    </message>
    <message>
        <source>amount from line 77 %1</source>
        <translation>montant de la ligne 77 %1</translation>
    </message>
    <message>
        <source>amount from line 8 %1</source>
        <translation>montant de la ligne 8 %1</translation>
    </message>
    <message>
        <source>amount from the return %1</source>
        <translation>montant de la déclaration %1</translation>
    </message>
    <message>
        <source>base amount %1 × %2 / %3 days</source>
        <translation>montant de base %1 × %2 / %3 jours</translation>
    </message>
    <message>
        <source>basic personal amount %1 × %2 / %3 days resident</source>
        <translation>montant personnel de base %1 × %2 / %3 jours de résidence</translation>
    </message>
    <message>
        <source>box checked: %1</source>
        <translation>case cochée : %1</translation>
    </message>
    <message>
        <source>box not checked</source>
        <translation>case non cochée</translation>
    </message>
    <message>
        <source>children 18 or younger in the tax year among the dependants, not counting the eligible dependant of line 16: %1</source>
        <translation>enfants de 18 ans ou moins dans l&apos;année parmi les personnes à charge, sans compter la personne à charge admissible de la ligne 16 : %1</translation>
    </message>
    <message>
        <source>contributions %1 above %2: the maximum %3</source>
        <translation>contributions %1 au-delà de %2 : le maximum %3</translation>
    </message>
    <message>
        <source>credit %1 is negative: 0</source>
        <translation>crédit %1 négatif : 0</translation>
    </message>
    <message>
        <source>credit from line 10 of Form RC360 %1</source>
        <translation>crédit de la ligne 10 du formulaire RC360 %1</translation>
    </message>
    <message>
        <source>credit from line 28 of Form T1237 %1</source>
        <translation>crédit de la ligne 28 du formulaire T1237 %1</translation>
    </message>
    <message>
        <source>disability amount not claimed</source>
        <translation>montant pour personnes handicapées non demandé</translation>
    </message>
    <message>
        <source>dividend tax credit from the worksheet %1</source>
        <translation>crédit d&apos;impôt pour dividendes de la feuille de travail %1</translation>
    </message>
    <message>
        <source>donations %1 × %2</source>
        <translation>dons %1 × %2</translation>
    </message>
    <message>
        <source>entered %1 (if negative, 0)</source>
        <translation>inscrit %1 (si négatif, 0)</translation>
    </message>
    <message>
        <source>entered %1, at most %2</source>
        <translation>inscrit %1, au plus %2</translation>
    </message>
    <message>
        <source>entered %1, at most line 83 %2 (if negative, 0)</source>
        <translation>inscrit %1, au plus la ligne 83 %2 (si négatif, 0)</translation>
    </message>
    <message>
        <source>entered %1, at most line 83 %2 less line 84 %3 (if negative, 0)</source>
        <translation>inscrit %1, au plus la ligne 83 %2 moins la ligne 84 %3 (si négatif, 0)</translation>
    </message>
    <message>
        <source>entered %1, at most line 83 %2 less lines 84 %3 and 85 %4 (if negative, 0)</source>
        <translation>inscrit %1, au plus la ligne 83 %2 moins les lignes 84 %3 et 85 %4 (si négatif, 0)</translation>
    </message>
    <message>
        <source>federal Schedule 3 lines 10700 %1 + 11000 %2 + 12400 %3</source>
        <translation>annexe 3 fédérale, lignes 10700 %1 + 11000 %2 + 12400 %3</translation>
    </message>
    <message>
        <source>first-time home buyers&apos; amount: entered %1, at most %2</source>
        <translation>montant pour l&apos;achat d&apos;une première habitation : inscrit %1, au plus %2</translation>
    </message>
    <message>
        <source>from your spouse&apos;s or common-law partner&apos;s SK428: %1</source>
        <translation>du SK428 de votre époux ou conjoint de fait : %1</translation>
    </message>
    <message>
        <source>from your spouse&apos;s or common-law partner&apos;s SK428: %1, × %2 for the part of the year</source>
        <translation>du SK428 de votre époux ou conjoint de fait : %1, × %2 pour la partie de l&apos;année</translation>
    </message>
    <message>
        <source>from your spouse&apos;s or common-law partner&apos;s SK428: line 21 %1 + CPP on Form RC269 %2 + line 22 %3 + line 23 %4 + line 24 %5</source>
        <translation>du SK428 de votre époux ou conjoint de fait : ligne 21 %1 + RPC du formulaire RC269 %2 + ligne 22 %3 + ligne 23 %4 + ligne 24 %5</translation>
    </message>
    <message>
        <source>inclusion rate %1</source>
        <translation>taux d&apos;inclusion %1</translation>
    </message>
    <message>
        <source>line 1 %1 + line 2 %2 + line 3 %3 + line 4 %4 + line 5 %5</source>
        <translation>ligne 1 %1 + ligne 2 %2 + ligne 3 %3 + ligne 4 %4 + ligne 5 %5</translation>
    </message>
    <message>
        <source>line 1 %1 minus line 12 %2</source>
        <translation>ligne 1 %1 moins ligne 12 %2</translation>
    </message>
    <message>
        <source>line 1 %1 plus line 7 %2</source>
        <translation>ligne 1 %1 plus ligne 7 %2</translation>
    </message>
    <message>
        <source>line 10 %1 minus line 11 %2 (if negative, 0)</source>
        <translation>ligne 10 %1 moins ligne 11 %2 (si négatif, 0)</translation>
    </message>
    <message>
        <source>line 11 %1 minus line 12 %2 (if negative, 0), at most basic personal amount %3 × %4 / %5 days, then × %6 / %5 days resident</source>
        <translation>ligne 11 %1 moins ligne 12 %2 (si négatif, 0), au plus le montant personnel de base %3 × %4 / %5 jours, puis × %6 / %5 jours de résidence</translation>
    </message>
    <message>
        <source>line 14 %1 minus line 15 %2</source>
        <translation>ligne 14 %1 moins ligne 15 %2</translation>
    </message>
    <message>
        <source>line 16 %1 × line 17 %2</source>
        <translation>ligne 16 %1 × ligne 17 %2</translation>
    </message>
    <message>
        <source>line 18 %1 plus line 19 %2</source>
        <translation>ligne 18 %1 plus ligne 19 %2</translation>
    </message>
    <message>
        <source>line 2 %1 + line 3 %2 + line 4 %3</source>
        <translation>ligne 2 %1 + ligne 3 %2 + ligne 4 %3</translation>
    </message>
    <message>
        <source>line 2 %1 minus line 3 %2</source>
        <translation>ligne 2 %1 moins ligne 3 %2</translation>
    </message>
    <message>
        <source>line 2 %1 minus line 3 %2 (if negative, 0)</source>
        <translation>ligne 2 %1 moins ligne 3 %2 (si négatif, 0)</translation>
    </message>
    <message>
        <source>line 2 %1 plus line 3 %2</source>
        <translation>ligne 2 %1 plus ligne 3 %2</translation>
    </message>
    <message>
        <source>line 20 %1 plus line 29 %2</source>
        <translation>ligne 20 %1 plus ligne 29 %2</translation>
    </message>
    <message>
        <source>line 21 %1 + CPP on Form RC269 %2 + line 22 %3 + line 23 %4 + line 24 %5 + line 25 %6 + line 26 %7 + line 27 %8 + line 28 %9</source>
        <translation>ligne 21 %1 + RPC du formulaire RC269 %2 + ligne 22 %3 + ligne 23 %4 + ligne 24 %5 + ligne 25 %6 + ligne 26 %7 + ligne 27 %8 + ligne 28 %9</translation>
    </message>
    <message>
        <source>line 21 %1 plus line 24 %2</source>
        <translation>ligne 21 %1 plus ligne 24 %2</translation>
    </message>
    <message>
        <source>line 22 %1 × line 23 %2</source>
        <translation>ligne 22 %1 × ligne 23 %2</translation>
    </message>
    <message>
        <source>line 26 %1 minus line 27 %2</source>
        <translation>ligne 26 %1 moins ligne 27 %2</translation>
    </message>
    <message>
        <source>line 31 %1 + line 32 %2 + line 33 %3</source>
        <translation>ligne 31 %1 + ligne 32 %2 + ligne 33 %3</translation>
    </message>
    <message>
        <source>line 34 %1 + line 35 %2 + line 36 %3</source>
        <translation>ligne 34 %1 + ligne 35 %2 + ligne 36 %3</translation>
    </message>
    <message>
        <source>line 37 %1 + line 38 %2 + line 39 %3 + line 40 %4</source>
        <translation>ligne 37 %1 + ligne 38 %2 + ligne 39 %3 + ligne 40 %4</translation>
    </message>
    <message>
        <source>line 4 %1 × %2</source>
        <translation>ligne 4 %1 × %2</translation>
    </message>
    <message>
        <source>line 4 %1 × line 5 %2</source>
        <translation>ligne 4 %1 × ligne 5 %2</translation>
    </message>
    <message>
        <source>line 41 %1 plus line 46 %2</source>
        <translation>ligne 41 %1 plus ligne 46 %2</translation>
    </message>
    <message>
        <source>line 42 %1 minus line 43 %2 (if negative, 0)</source>
        <translation>ligne 42 %1 moins ligne 43 %2 (si négatif, 0)</translation>
    </message>
    <message>
        <source>line 44 %1 plus line 45 %2 (if negative, 0)</source>
        <translation>ligne 44 %1 plus ligne 45 %2 (si négatif, 0)</translation>
    </message>
    <message>
        <source>line 47 %1 × %2</source>
        <translation>ligne 47 %1 × %2</translation>
    </message>
    <message>
        <source>line 49 %1 plus line 52 %2</source>
        <translation>ligne 49 %1 plus ligne 52 %2</translation>
    </message>
    <message>
        <source>line 5 %1 × %2</source>
        <translation>ligne 5 %1 × %2</translation>
    </message>
    <message>
        <source>line 50 %1 plus line 51 %2</source>
        <translation>ligne 50 %1 plus ligne 51 %2</translation>
    </message>
    <message>
        <source>line 54 %1 minus line 55 %2 (if negative, 0)</source>
        <translation>ligne 54 %1 moins ligne 55 %2 (si négatif, 0)</translation>
    </message>
    <message>
        <source>line 56 %1 plus line 57 %2</source>
        <translation>ligne 56 %1 plus ligne 57 %2</translation>
    </message>
    <message>
        <source>line 58 %1 minus line 62 %2 (if negative, 0)</source>
        <translation>ligne 58 %1 moins ligne 62 %2 (si négatif, 0)</translation>
    </message>
    <message>
        <source>line 59 %1 + line 60 %2 + line 61 %3</source>
        <translation>ligne 59 %1 + ligne 60 %2 + ligne 61 %3</translation>
    </message>
    <message>
        <source>line 6 %1 minus line 12 %2 (if negative, 0)</source>
        <translation>ligne 6 %1 moins ligne 12 %2 (si négatif, 0)</translation>
    </message>
    <message>
        <source>line 6 %1 minus line 7 %2</source>
        <translation>ligne 6 %1 moins ligne 7 %2</translation>
    </message>
    <message>
        <source>line 6 %1 plus line 7 %2</source>
        <translation>ligne 6 %1 plus ligne 7 %2</translation>
    </message>
    <message>
        <source>line 63 %1 plus line 64 %2</source>
        <translation>ligne 63 %1 plus ligne 64 %2</translation>
    </message>
    <message>
        <source>line 65 %1 minus line 66 %2 (if negative, 0)</source>
        <translation>ligne 65 %1 moins ligne 66 %2 (si négatif, 0)</translation>
    </message>
    <message>
        <source>line 67 %1 minus line 69 %2 (if negative, 0)</source>
        <translation>ligne 67 %1 moins ligne 69 %2 (si négatif, 0)</translation>
    </message>
    <message>
        <source>line 7 %1 minus line 11 %2 (if negative, 0)</source>
        <translation>ligne 7 %1 moins ligne 11 %2 (si négatif, 0)</translation>
    </message>
    <message>
        <source>line 7 %1 minus line 8 %2</source>
        <translation>ligne 7 %1 moins ligne 8 %2</translation>
    </message>
    <message>
        <source>line 70 %1 minus line 73 %2 (if negative, 0)</source>
        <translation>ligne 70 %1 moins ligne 73 %2 (si négatif, 0)</translation>
    </message>
    <message>
        <source>line 71 %1 plus line 72 %2, at most %3</source>
        <translation>ligne 71 %1 plus ligne 72 %2, au plus %3</translation>
    </message>
    <message>
        <source>line 74 %1 minus line 77 %2 (if negative, 0)</source>
        <translation>ligne 74 %1 moins ligne 77 %2 (si négatif, 0)</translation>
    </message>
    <message>
        <source>line 75 %1 plus line 76 %2</source>
        <translation>ligne 75 %1 plus ligne 76 %2</translation>
    </message>
    <message>
        <source>line 78 %1 minus line 79 %2 (if negative, 0)</source>
        <translation>ligne 78 %1 moins ligne 79 %2 (si négatif, 0)</translation>
    </message>
    <message>
        <source>line 8 %1 + line 9 %2 + line 10 %3 (if negative, 0)</source>
        <translation>ligne 8 %1 + ligne 9 %2 + ligne 10 %3 (si négatif, 0)</translation>
    </message>
    <message>
        <source>line 8 %1 minus line 10 %2 (if negative, 0)</source>
        <translation>ligne 8 %1 moins ligne 10 %2 (si négatif, 0)</translation>
    </message>
    <message>
        <source>line 81 %1 minus line 82 %2 (if negative, 0)</source>
        <translation>ligne 81 %1 moins ligne 82 %2 (si négatif, 0)</translation>
    </message>
    <message>
        <source>line 9 %1 + line 10 %2 + line 13 %3 + line 16 %4 + line 17 %5 + line 18 %6 + line 19 %7</source>
        <translation>ligne 9 %1 + ligne 10 %2 + ligne 13 %3 + ligne 16 %4 + ligne 17 %5 + ligne 18 %6 + ligne 19 %7</translation>
    </message>
    <message>
        <source>lowest tax rate %1</source>
        <translation>taux d&apos;imposition le plus bas %1</translation>
    </message>
    <message>
        <source>maximum of program type %1: %2</source>
        <translation>maximum du type de programme %1 : %2</translation>
    </message>
    <message>
        <source>minimum tax carryover %1 × %2</source>
        <translation>report de l&apos;impôt minimum %1 × %2</translation>
    </message>
    <message>
        <source>no Form RC360</source>
        <translation>aucun formulaire RC360</translation>
    </message>
    <message>
        <source>no Form T1206</source>
        <translation>aucun formulaire T1206</translation>
    </message>
    <message>
        <source>no Form T1237</source>
        <translation>aucun formulaire T1237</translation>
    </message>
    <message>
        <source>no Form T2017 with federal Schedule 3</source>
        <translation>aucun formulaire T2017 avec l&apos;annexe 3 fédérale</translation>
    </message>
    <message>
        <source>no Form T2203: %1 %</source>
        <translation>aucun formulaire T2203 : %1 %</translation>
    </message>
    <message>
        <source>no Form T691</source>
        <translation>aucun formulaire T691</translation>
    </message>
    <message>
        <source>no Schedule SK(S11)</source>
        <translation>aucune annexe SK(S11)</translation>
    </message>
    <message>
        <source>no Schedule SK(S2)</source>
        <translation>aucune annexe SK(S2)</translation>
    </message>
    <message>
        <source>no eligible dependant claimed</source>
        <translation>aucune personne à charge admissible demandée</translation>
    </message>
    <message>
        <source>no eligible dividends on the return</source>
        <translation>aucun dividende déterminé dans la déclaration</translation>
    </message>
    <message>
        <source>no federal Schedule 2</source>
        <translation>aucune annexe 2 fédérale</translation>
    </message>
    <message>
        <source>no federal Schedule 3</source>
        <translation>aucune annexe 3 fédérale</translation>
    </message>
    <message>
        <source>no federal Schedule 9</source>
        <translation>aucune annexe 9 fédérale</translation>
    </message>
    <message>
        <source>no foreign tax credit claimed in Saskatchewan</source>
        <translation>aucun crédit pour impôt étranger demandé en Saskatchewan</translation>
    </message>
    <message>
        <source>no program type chosen</source>
        <translation>aucun type de programme choisi</translation>
    </message>
    <message>
        <source>no spouse or common-law partner amount claimed</source>
        <translation>aucun montant pour époux ou conjoint de fait demandé</translation>
    </message>
    <message>
        <source>non-refundable tax credits from line 53 %1</source>
        <translation>crédits d&apos;impôt non remboursables de la ligne 53 %1</translation>
    </message>
    <message>
        <source>not 65 or older in the tax year</source>
        <translation>pas 65 ans ou plus dans l&apos;année</translation>
    </message>
    <message>
        <source>not resident in Saskatchewan at the end of the year</source>
        <translation>pas résident de la Saskatchewan à la fin de l&apos;année</translation>
    </message>
    <message>
        <source>not used, always 0</source>
        <translation>inutilisé, toujours 0</translation>
    </message>
    <message>
        <source>of the bracket that line 1 %1 falls in: %2</source>
        <translation>de la tranche où tombe la ligne 1 %1 : %2</translation>
    </message>
    <message>
        <source>of the bracket that line 14 %1 falls in: %2</source>
        <translation>de la tranche où tombe la ligne 14 %1 : %2</translation>
    </message>
    <message>
        <source>pension income amount %1, at most %2</source>
        <translation>montant pour revenu de pension %1, au plus %2</translation>
    </message>
    <message>
        <source>senior supplementary amount %1</source>
        <translation>montant supplémentaire pour personnes âgées %1</translation>
    </message>
    <message>
        <source>spouse&apos;s or common-law partner&apos;s net income %1</source>
        <translation>revenu net de l&apos;époux ou conjoint de fait %1</translation>
    </message>
    <message>
        <source>spouse&apos;s taxable income %1</source>
        <translation>revenu imposable de l&apos;époux %1</translation>
    </message>
    <message>
        <source>tax on taxable income from line 8 %1</source>
        <translation>impôt sur le revenu imposable de la ligne 8 %1</translation>
    </message>
    <message>
        <source>taxable income %1</source>
        <translation>revenu imposable %1</translation>
    </message>
    <message>
        <source>taxable income %1 plus %2 added</source>
        <translation>revenu imposable %1 plus %2 ajouté</translation>
    </message>
    <message>
        <source>taxable income above %1: SK428 line 8 %2 divided by %3</source>
        <translation>revenu imposable supérieur à %1 : ligne 8 du SK428 %2 divisée par %3</translation>
    </message>
    <message>
        <source>taxable income above %1: SK428 line 8 %2 divided by %3, plus %4 added</source>
        <translation>revenu imposable supérieur à %1 : ligne 8 du SK428 %2 divisée par %3, plus %4 ajouté</translation>
    </message>
    <message>
        <source>taxable income from line 26000 of your return %1</source>
        <translation>revenu imposable de la ligne 26000 de votre déclaration %1</translation>
    </message>
    <message>
        <source>the dependant&apos;s net income %1</source>
        <translation>revenu net de la personne à charge %1</translation>
    </message>
    <message>
        <source>the lesser of fees paid %1 and the maximum %2</source>
        <translation>le moins élevé des frais payés %1 et du maximum %2</translation>
    </message>
    <message>
        <source>the lesser of line 1 %1 and line 4 %2</source>
        <translation>le moins élevé de la ligne 1 %1 et de la ligne 4 %2</translation>
    </message>
    <message>
        <source>the lesser of line 6 %1 and line 9 %2</source>
        <translation>le moins élevé de la ligne 6 %1 et de la ligne 9 %2</translation>
    </message>
    <message>
        <source>the lesser of line 8 %1 and line 9 %2</source>
        <translation>le moins élevé de la ligne 8 %1 et de la ligne 9 %2</translation>
    </message>
    <message>
        <source>the spouse with the lower income claims the children: taxable income %1 is above the spouse&apos;s %2</source>
        <translation>l&apos;époux au revenu le moins élevé demande les enfants : le revenu imposable %1 dépasse celui de l&apos;époux %2</translation>
    </message>
    <message>
        <source>worksheets %1 + %2 + %3, × %4 / %5 days</source>
        <translation>feuilles de travail %1 + %2 + %3, × %4 / %5 jours</translation>
    </message>
    <message>
        <source>your spouse or common-law partner is not 65 or older</source>
        <translation>votre époux ou conjoint de fait n&apos;a pas 65 ans ou plus</translation>
    </message>
    <message>
        <source>your spouse&apos;s or common-law partner&apos;s age amount %1</source>
        <translation>montant en raison de l&apos;âge de votre époux ou conjoint de fait %1</translation>
    </message>
    <message>
        <source>your spouse&apos;s or common-law partner&apos;s amounts cannot be transferred</source>
        <translation>les montants de votre époux ou conjoint de fait ne peuvent pas être transférés</translation>
    </message>
</context>
<context>
    <name>TaxData_SK_RC360</name>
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
</context>
<context>
    <name>TaxData_SK_Sch11</name>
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
        <source>Unused amounts claimed for 2020: the lesser of lines 1 and 4</source>
        <translation>Montants inutilisés demandés pour 2020 : le moins élevé des montants des lignes 1 et 4</translation>
    </message>
    <message>
        <source>Unused amount available to carry forward: line 6 minus line 7</source>
        <translation>Montant inutilisé disponible pour report : ligne 6 moins ligne 7</translation>
    </message>
</context>
<context>
    <name>TaxData_SK_Sch2</name>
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
        <source>Spouse&apos;s adjusted taxable income: line 7 minus line 11 (if negative, enter &apos;0&apos;)</source>
        <translation>Revenu imposable rajusté de votre époux ou conjoint de fait : ligne 7 moins ligne 11 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>Provincial amounts transferred from your spouse or common-law partner: line 6 minus line 12 (if negative, enter &apos;0&apos;)</source>
        <translation>Montants provinciaux transférés de votre époux ou conjoint de fait : ligne 6 moins ligne 12 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
</context>
<context>
    <name>TaxData_SK_Tax</name>
    <message>
        <source>Add lines 6 and 7 (Tax on taxable income)</source>
        <translation>Additionnez les lignes 6 et 7 (impôt sur le revenu imposable)</translation>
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
        <source>Disability amount for self (Claim $9,464 or, if you were under 18 years of age, use the worksheet SK428.)</source>
        <translation>Montant pour personnes handicapées pour vous-même (demandez 9 464 $ ou, si vous aviez moins de 18 ans, utilisez la feuille de travail SK428.)</translation>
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
        <source>Allowable amount of medical expenses for other dependants from line 33199 of return</source>
        <translation>Montant admissible des frais médicaux pour les autres personnes à charge de la ligne 33199 de la déclaration</translation>
    </message>
    <message>
        <source>Donations: Amount from line 17 of your federal Schedule 9</source>
        <translation>Dons : montant de la ligne 17 de votre annexe 9 fédérale</translation>
    </message>
    <message>
        <source>Donations: Amount from line 18 of your federal Schedule 9</source>
        <translation>Dons : montant de la ligne 18 de votre annexe 9 fédérale</translation>
    </message>
    <message>
        <source>Add lines 49 and 52 (Saskatchewan non-refundable tax credits)</source>
        <translation>Additionnez les lignes 49 et 52 (crédits d&apos;impôt non remboursables de la Saskatchewan)</translation>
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
        <source>Additional tax for minimum tax purposes: Form T691: Line 111 minus line 114</source>
        <translation>Impôt supplémentaire aux fins de l&apos;impôt minimum : formulaire T691 : ligne 111 moins ligne 114</translation>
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
        <source>Unused mineral exploration tax credit from last year notice of assessment or notice of reassessment</source>
        <translation>Crédit d&apos;impôt pour exploration minière inutilisé figurant sur votre avis de cotisation ou de nouvelle cotisation de l&apos;an dernier</translation>
    </message>
    <message>
        <source>Line 78 minus line 79 (if negative, enter &apos;0&apos;) (Saskatchewan tax)</source>
        <translation>Ligne 78 moins ligne 79 (si le résultat est négatif, inscrivez « 0 ») (impôt de la Saskatchewan)</translation>
    </message>
</context>
<context>
    <name>TaxForm_SK_RC360_tab1</name>
    <message>
        <source>TaxForm_SK_RC360_tab1</source>
        <translation>TaxForm_SK_RC360_tab1</translation>
    </message>
    <message>
        <source>Part 1 - Graduate tuition tax credit</source>
        <translation>Partie 1 – Crédit d&apos;impôt pour frais de scolarité des diplômés</translation>
    </message>
    <message>
        <source>Enter your 2019 Saskatchewan tuition rebate amount from your last year&apos;s notice of assessment or</source>
        <translation>Inscrivez le montant de votre remboursement de frais de scolarité de la Saskatchewan de 2019 figurant sur votre avis de cotisation ou</translation>
    </message>
    <message>
        <source>notice of reassessment.</source>
        <translation>de nouvelle cotisation de l&apos;an dernier.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>If you applied for and obtained a Graduate Retention Program Eligibility Certificate for 2019 from the</source>
        <translation>Si vous avez demandé et obtenu un certificat d&apos;admissibilité au programme de rétention des diplômés pour 2019 auprès du</translation>
    </message>
    <message>
        <source>Saskatchewan Ministry of Advanced Education, complete line 2.</source>
        <translation>ministère de l&apos;Enseignement supérieur de la Saskatchewan, remplissez la ligne 2.</translation>
    </message>
    <message>
        <source>Continue with lines 3 and 4 for any additional certificate for 2019.</source>
        <translation>Continuez aux lignes 3 et 4 pour tout certificat supplémentaire pour 2019.</translation>
    </message>
    <message>
        <source>[Certificate]</source>
        <translation>[Certificat]</translation>
    </message>
    <message>
        <source>[Column 1]</source>
        <translation>[Colonne 1]</translation>
    </message>
    <message>
        <source>[Column 2]</source>
        <translation>[Colonne 2]</translation>
    </message>
    <message>
        <source>[Column 3]</source>
        <translation>[Colonne 3]</translation>
    </message>
    <message>
        <source>[Column 4]</source>
        <translation>[Colonne 4]</translation>
    </message>
    <message>
        <source>Enter the program</source>
        <translation>Inscrivez le type</translation>
    </message>
    <message>
        <source>Enter the amount of</source>
        <translation>Inscrivez le montant</translation>
    </message>
    <message>
        <source>Eligible tuition</source>
        <translation>Frais de scolarité</translation>
    </message>
    <message>
        <source>Enter the amount</source>
        <translation>Inscrivez le montant</translation>
    </message>
    <message>
        <source>type from your 2019</source>
        <translation>de programme de votre</translation>
    </message>
    <message>
        <source>the Eligibility</source>
        <translation>maximal d&apos;admissibilité</translation>
    </message>
    <message>
        <source>fees paid</source>
        <translation>admissibles payés</translation>
    </message>
    <message>
        <source>from column 2 or 3.</source>
        <translation>de la colonne 2 ou 3,</translation>
    </message>
    <message>
        <source>Graduate Retention Certificate.</source>
        <translation>certificat de rétention de 2019.</translation>
    </message>
    <message>
        <source>Maximum from certificate</source>
        <translation>indiqué sur le certificat</translation>
    </message>
    <message>
        <source>whichever is less</source>
        <translation>selon le moins élevé</translation>
    </message>
    <message>
        <source>[59700]</source>
        <translation>[59700]</translation>
    </message>
    <message>
        <source>[59720]</source>
        <translation>[59720]</translation>
    </message>
    <message>
        <source>[59710]</source>
        <translation>[59710]</translation>
    </message>
    <message>
        <source>[2]</source>
        <translation>[2]</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>[59730]</source>
        <translation>[59730]</translation>
    </message>
    <message>
        <source>[59750]</source>
        <translation>[59750]</translation>
    </message>
    <message>
        <source>[59740]</source>
        <translation>[59740]</translation>
    </message>
    <message>
        <source>[3]</source>
        <translation>[3]</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>[59760]</source>
        <translation>[59760]</translation>
    </message>
    <message>
        <source>[59780]</source>
        <translation>[59780]</translation>
    </message>
    <message>
        <source>[59770]</source>
        <translation>[59770]</translation>
    </message>
    <message>
        <source>[4]</source>
        <translation>[4]</translation>
    </message>
    <message>
        <source>Add amounts from lines 2, 3, and 4 in column 4.</source>
        <translation>Additionnez les montants des lignes 2, 3 et 4 de la colonne 4.</translation>
    </message>
    <message>
        <source>Total eligible tuition amount</source>
        <translation>Montant total des frais de scolarité admissibles</translation>
    </message>
    <message>
        <source>[5]</source>
        <translation>[5]</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10 %</translation>
    </message>
    <message>
        <source>[6 x]</source>
        <translation>[6 x]</translation>
    </message>
    <message>
        <source>Multiply line 5 by line 6</source>
        <translation>Multipliez la ligne 5 par la ligne 6</translation>
    </message>
    <message>
        <source>[7 =]</source>
        <translation>[7 =]</translation>
    </message>
    <message>
        <source>[7 +]</source>
        <translation>[7 +]</translation>
    </message>
    <message>
        <source>Total Saskatchewan graduate tuition tax credit available</source>
        <translation>Crédit d&apos;impôt de la Saskatchewan pour frais de scolarité des diplômés total disponible</translation>
    </message>
    <message>
        <source>8 =</source>
        <translation>8 =</translation>
    </message>
    <message>
        <source>Add lines 1 and 7.</source>
        <translation>Additionnez les lignes 1 et 7.</translation>
    </message>
    <message>
        <source>Enter the amount from line 78 of Form SK428, Saskatchewan Tax.</source>
        <translation>Inscrivez le montant de la ligne 78 du formulaire SK428, Impôt de la Saskatchewan.</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Saskatchewan graduate tuition tax credit</source>
        <translation>Crédit d&apos;impôt de la Saskatchewan pour frais de scolarité des diplômés</translation>
    </message>
    <message>
        <source>10 =</source>
        <translation>10 =</translation>
    </message>
    <message>
        <source>Enter the amount from line 8 or line 9, whichever is less. Enter the result on line 79 of Form SK428.</source>
        <translation>Inscrivez le montant de la ligne 8 ou de la ligne 9, selon le moins élevé. Inscrivez le résultat à la ligne 79 du formulaire SK428.</translation>
    </message>
    <message>
        <source>If the amount of line 10 is less than the amount of line 8, complete Part 2 to calculate your unused credit available to carry forward.</source>
        <translation>Si le montant de la ligne 10 est inférieur à celui de la ligne 8, remplissez la partie 2 pour calculer votre crédit inutilisé disponible pour report.</translation>
    </message>
    <message>
        <source>Part 2 - Unused credit available to carry forward</source>
        <translation>Partie 2 – Crédit inutilisé disponible pour report</translation>
    </message>
    <message>
        <source>Enter the amount from line 8.</source>
        <translation>Inscrivez le montant de la ligne 8.</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>Enter the amount from line 10.</source>
        <translation>Inscrivez le montant de la ligne 10.</translation>
    </message>
    <message>
        <source>12-</source>
        <translation>12-</translation>
    </message>
    <message>
        <source>Unused Saskatchewan graduate tuition tax credit available to carry forward</source>
        <translation>Crédit d&apos;impôt inutilisé de la Saskatchewan pour frais de scolarité des diplômés disponible pour report</translation>
    </message>
    <message>
        <source>13=</source>
        <translation>13=</translation>
    </message>
    <message>
        <source>Line 11 minus line 12.</source>
        <translation>Ligne 11 moins ligne 12.</translation>
    </message>
</context>
<context>
    <name>TaxForm_SK_Sch11_tab1</name>
    <message>
        <source>TaxForm_SK_Sch11_tab1</source>
        <translation>TaxForm_SK_Sch11_tab1</translation>
    </message>
    <message>
        <source>Unused Saskatchewan tuition and education amounts claimed by the student for 2020</source>
        <translation>Frais de scolarité et montants relatifs aux études inutilisés de la Saskatchewan demandés par l&apos;étudiant pour 2020</translation>
    </message>
    <message>
        <source>Saskatchewan unused tuition and education amounts</source>
        <translation>Frais de scolarité et montants relatifs aux études inutilisés de la Saskatchewan</translation>
    </message>
    <message>
        <source>from your last year&apos;s notice of assessment or notice of reassessment</source>
        <translation>figurant sur votre avis de cotisation ou de nouvelle cotisation de l&apos;an dernier</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Enter the amount of your taxable income from line 26000 of your return if it is $45,225</source>
        <translation>Inscrivez votre revenu imposable de la ligne 26000 de votre déclaration s&apos;il est de 45 225 $</translation>
    </message>
    <message>
        <source>or less. If the amount is greater than $45,225, enter instead the result of the</source>
        <translation>ou moins. S&apos;il est supérieur à 45 225 $, inscrivez plutôt le résultat du</translation>
    </message>
    <message>
        <source>following calculation: amount from line 8 of your Form SK428 divided by 10.5%.</source>
        <translation>calcul suivant : montant de la ligne 8 de votre formulaire SK428 divisé par 10,5 %.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Line 20 plus lines 21 to 24, 32, 33, 35 and 36 of your Form SK428</source>
        <translation>Ligne 20 plus les lignes 21 à 24, 32, 33, 35 et 36 de votre formulaire SK428</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Line 2 minus line 3 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 2 moins ligne 3 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Unused Saskatchewan tuition and education amounts claimed for 2020:</source>
        <translation>Frais de scolarité et montants relatifs aux études inutilisés de la Saskatchewan demandés pour 2020 :</translation>
    </message>
    <message>
        <source>Enter the amount from line 1 or line 4, whichever is less.</source>
        <translation>Inscrivez le montant de la ligne 1 ou de la ligne 4, selon le moins élevé.</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Transfer/Carryforward of unused amount</source>
        <translation>Transfert ou report du montant inutilisé</translation>
    </message>
    <message>
        <source>Amount from line 1</source>
        <translation>Montant de la ligne 1</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Amount from line 5</source>
        <translation>Montant de la ligne 5</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Total unused provincial amount available to carry forward to future</source>
        <translation>Montant provincial inutilisé total disponible pour report aux années futures</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>(Line 6 minus line 7)</source>
        <translation>(Ligne 6 moins ligne 7)</translation>
    </message>
</context>
<context>
    <name>TaxForm_SK_Sch2_tab1</name>
    <message>
        <source>TaxForm_SK_Sch2_tab1</source>
        <translation>TaxForm_SK_Sch2_tab1</translation>
    </message>
    <message>
        <source>Provincial Amounts Transferred From Your Spouse or Common-Law Partner</source>
        <translation>Montants provinciaux transférés de votre époux ou conjoint de fait</translation>
    </message>
    <message>
        <source>Complete this schedule to claim a transfer of the unused part of your spouse&apos;s or common-law partner&apos;s provincial amounts shown below.</source>
        <translation>Remplissez cette annexe pour demander le transfert de la partie inutilisée des montants provinciaux de votre époux ou conjoint de fait indiqués ci-dessous.</translation>
    </message>
    <message>
        <source>Amount for dependent children born 18 or younger in tax year</source>
        <translation>Montant pour enfants à charge âgés de 18 ans ou moins dans l&apos;année d&apos;imposition</translation>
    </message>
    <message>
        <source>Enter the amount from line 58210 of his or her form SK428</source>
        <translation>Inscrivez le montant de la ligne 58210 de son formulaire SK428</translation>
    </message>
    <message>
        <source>59010</source>
        <translation>59010</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Age amount</source>
        <translation>Montant en raison de l&apos;âge</translation>
    </message>
    <message>
        <source>(if your spouse or common-law partner was 65 years of age or older in tax year)</source>
        <translation>(si votre époux ou conjoint de fait avait 65 ans ou plus dans l&apos;année d&apos;imposition)</translation>
    </message>
    <message>
        <source>Enter the amount from line 58080 of his or her Form SK428.</source>
        <translation>Inscrivez le montant de la ligne 58080 de son formulaire SK428.</translation>
    </message>
    <message>
        <source>overwrite</source>
        <translation>remplacer</translation>
    </message>
    <message>
        <source>59020+</source>
        <translation>59020+</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Senior supplementary amount</source>
        <translation>Montant supplémentaire pour personnes âgées</translation>
    </message>
    <message>
        <source>Enter the amount from line 58220 of his or her Form SK428.</source>
        <translation>Inscrivez le montant de la ligne 58220 de son formulaire SK428.</translation>
    </message>
    <message>
        <source>59030+</source>
        <translation>59030+</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Pension income amount</source>
        <translation>Montant pour revenu de pension</translation>
    </message>
    <message>
        <source>Enter the amount from line 58360 of his or her Form SK428 (maximum $1,000).</source>
        <translation>Inscrivez le montant de la ligne 58360 de son formulaire SK428 (maximum 1 000 $).</translation>
    </message>
    <message>
        <source>59050+</source>
        <translation>59050+</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Disability amount</source>
        <translation>Montant pour personnes handicapées</translation>
    </message>
    <message>
        <source>Enter the amount from line 58440 of his or her Form SK428.</source>
        <translation>Inscrivez le montant de la ligne 58440 de son formulaire SK428.</translation>
    </message>
    <message>
        <source>59070+</source>
        <translation>59070+</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Add lines 1 to 5.</source>
        <translation>Additionnez les lignes 1 à 5.</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Spouse&apos;s or common-law partner&apos;s taxable income:</source>
        <translation>Revenu imposable de votre époux ou conjoint de fait :</translation>
    </message>
    <message>
        <source>Enter the amount from line 26000 of his or her return if it is $45,225 or less. If the</source>
        <translation>Inscrivez le montant de la ligne 26000 de sa déclaration s&apos;il est de 45 225 $ ou moins. Si le</translation>
    </message>
    <message>
        <source>taxable income is more than $45,225, enter instead the result of the following</source>
        <translation>revenu imposable est supérieur à 45 225 $, inscrivez plutôt le résultat du calcul</translation>
    </message>
    <message>
        <source>calculation: amount from line 8 of his or her Form SK428 divided by 10.5%.</source>
        <translation>suivant : montant de la ligne 8 de son formulaire SK428 divisé par 10,5 %.</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Amount from line 58040 of their Form SK428</source>
        <translation>Montant de la ligne 58040 de son formulaire SK428</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Amount from lines 21 to 24 of their Form SK428</source>
        <translation>Montant des lignes 21 à 24 de son formulaire SK428</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Amount from line 58560 of their Form SK428</source>
        <translation>Montant de la ligne 58560 de son formulaire SK428</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Add lines 8 to 10</source>
        <translation>Additionnez les lignes 8 à 10</translation>
    </message>
    <message>
        <source>=&gt;</source>
        <translation>=&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>Spouse&apos;s adjusted taxable income:</source>
        <translation>Revenu imposable rajusté de votre époux ou conjoint de fait :</translation>
    </message>
    <message>
        <source>Line 7 minus line 11 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 7 moins ligne 11 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>59120-</source>
        <translation>59120-</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>Line 6 minus line 12 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 6 moins ligne 12 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>Provincial amounts transferred from your spouse or common-law partner</source>
        <translation>Montants provinciaux transférés de votre époux ou conjoint de fait</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>Enter this amount on line 58640 of your Form SK428.</source>
        <translation>Inscrivez ce montant à la ligne 58640 de votre formulaire SK428.</translation>
    </message>
</context>
<context>
    <name>TaxForm_SK_Tax_tab1</name>
    <message>
        <source>TaxForm_SK_Tax_tab1</source>
        <translation>TaxForm_SK_Tax_tab1</translation>
    </message>
    <message>
        <source>Part A - Saskatchewan tax on taxable income</source>
        <translation>Partie A – Impôt de la Saskatchewan sur le revenu imposable</translation>
    </message>
    <message>
        <source>Enter your taxable income from line 26000 of your return.</source>
        <translation>Inscrivez votre revenu imposable de la ligne 26000 de votre déclaration.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Enter the amount from line 1</source>
        <translation>Inscrivez le montant de la ligne 1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Income threshold</source>
        <translation>Seuil de revenu</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Line 2 minus line 3</source>
        <translation>Ligne 2 moins ligne 3</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Provincial tax rate</source>
        <translation>Taux d&apos;imposition provincial</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Multiply line 4 by line 5</source>
        <translation>Multipliez la ligne 4 par la ligne 5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Tax on income threshold</source>
        <translation>Impôt sur le seuil de revenu</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Add lines 6 and 7</source>
        <translation>Additionnez les lignes 6 et 7</translation>
    </message>
    <message>
        <source>Tax on taxable income</source>
        <translation>Impôt sur le revenu imposable</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Part B - Saskatchewan non-refundable tax credits</source>
        <translation>Partie B – Crédits d&apos;impôt non remboursables de la Saskatchewan</translation>
    </message>
    <message>
        <source>Basic personal amount (claim $16,065)</source>
        <translation>Montant personnel de base (demandez 16 065 $)</translation>
    </message>
    <message>
        <source>58040</source>
        <translation>58040</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Age amount for age 65 and over (use worksheet SK428)(max $4,894)</source>
        <translation>Montant en raison de l&apos;âge pour les personnes de 65 ans ou plus (utilisez la feuille de travail SK428) (maximum 4 894 $)</translation>
    </message>
    <message>
        <source>58080+</source>
        <translation>58080+</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Spouse or common-law partner amount</source>
        <translation>Montant pour époux ou conjoint de fait</translation>
    </message>
    <message>
        <source>Base amount</source>
        <translation>Montant de base</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>Minus: his or her net income from line 23600 of their return</source>
        <translation>Moins : son revenu net de la ligne 23600 de sa déclaration</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>Result: (if negative, enter &apos;0&apos;)(maximum $16,065)</source>
        <translation>Résultat (si le résultat est négatif, inscrivez « 0 ») (maximum 16 065 $)</translation>
    </message>
    <message>
        <source>=&gt;</source>
        <translation>=&gt;</translation>
    </message>
    <message>
        <source>58120+</source>
        <translation>58120+</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>Amount for an eligible dependant</source>
        <translation>Montant pour une personne à charge admissible</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>Minus: eligible dependant&apos;s net income from line 23600 of their return</source>
        <translation>Moins : revenu net de la personne à charge admissible de la ligne 23600 de sa déclaration</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>Line 14 minus line 15 (if negative, enter &apos;0&apos;)(max. $16,065)</source>
        <translation>Ligne 14 moins ligne 15 (si le résultat est négatif, inscrivez « 0 ») (maximum 16 065 $)</translation>
    </message>
    <message>
        <source>58160+</source>
        <translation>58160+</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>Amount for infirm dependants age 18 or older (use worksheet SK428)</source>
        <translation>Montant pour personnes à charge ayant une déficience âgées de 18 ans ou plus (utilisez la feuille de travail SK428)</translation>
    </message>
    <message>
        <source>58200+</source>
        <translation>58200+</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>Amount for dependent children aged 18 or younger in tax year (Complete the chart on the last page)</source>
        <translation>Montant pour enfants à charge âgés de 18 ans ou moins dans l&apos;année d&apos;imposition (remplissez le tableau de la dernière page)</translation>
    </message>
    <message>
        <source>Number of children</source>
        <translation>Nombre d&apos;enfants</translation>
    </message>
    <message>
        <source>58209</source>
        <translation>58209</translation>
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
        <source>58210+</source>
        <translation>58210+</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>Senior supplementary amount (age 65 and older in the tax year, claim $1,292)</source>
        <translation>Montant supplémentaire pour personnes âgées (65 ans ou plus dans l&apos;année d&apos;imposition, demandez 1 292 $)</translation>
    </message>
    <message>
        <source>58220+</source>
        <translation>58220+</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>Add lines 9, 10, 13, and 16 to 19.</source>
        <translation>Additionnez les lignes 9, 10, 13 et 16 à 19.</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>CPP and QPP contributions:</source>
        <translation>Cotisations au RPC et au RRQ :</translation>
    </message>
    <message>
        <source>(amount from line 30800 of return)</source>
        <translation>(montant de la ligne 30800 de la déclaration)</translation>
    </message>
    <message>
        <source>58240+</source>
        <translation>58240+</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>(amount from line 31000 of return)</source>
        <translation>(montant de la ligne 31000 de la déclaration)</translation>
    </message>
    <message>
        <source>58280+</source>
        <translation>58280+</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>Employment insurance premiums:</source>
        <translation>Cotisations à l&apos;assurance-emploi :</translation>
    </message>
    <message>
        <source>(amount from line 31200 of return)</source>
        <translation>(montant de la ligne 31200 de la déclaration)</translation>
    </message>
    <message>
        <source>58300+</source>
        <translation>58300+</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>(amount from line 31217 of return)</source>
        <translation>(montant de la ligne 31217 de la déclaration)</translation>
    </message>
    <message>
        <source>58305+</source>
        <translation>58305+</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>Volunteer firefighters&apos; amount (amount from line 31220 of return)</source>
        <translation>Montant pour les pompiers volontaires (montant de la ligne 31220 de la déclaration)</translation>
    </message>
    <message>
        <source>58315+</source>
        <translation>58315+</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>Search and rescue volunteers&apos; amount (amount from line 31240 of return)</source>
        <translation>Montant pour les volontaires en recherche et sauvetage (montant de la ligne 31240 de la déclaration)</translation>
    </message>
    <message>
        <source>58316+</source>
        <translation>58316+</translation>
    </message>
    <message>
        <source>26</source>
        <translation>26</translation>
    </message>
    <message>
        <source>Volunteer emergency medical first responders&apos; amount</source>
        <translation>Montant pour les premiers répondants médicaux d&apos;urgence volontaires</translation>
    </message>
    <message>
        <source>58317+</source>
        <translation>58317+</translation>
    </message>
    <message>
        <source>27</source>
        <translation>27</translation>
    </message>
    <message>
        <source>First-time home buyers&apos; amount (max $10,000)</source>
        <translation>Montant pour l&apos;achat d&apos;une première habitation (maximum 10 000 $)</translation>
    </message>
    <message>
        <source>58357+</source>
        <translation>58357+</translation>
    </message>
    <message>
        <source>28</source>
        <translation>28</translation>
    </message>
    <message>
        <source>Add lines 21 to 28</source>
        <translation>Additionnez les lignes 21 à 28</translation>
    </message>
    <message>
        <source>29</source>
        <translation>29</translation>
    </message>
    <message>
        <source>Line 20 plus line 29</source>
        <translation>Ligne 20 plus ligne 29</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
</context>
<context>
    <name>TaxForm_SK_Tax_tab2</name>
    <message>
        <source>TaxForm_SK_Tax_tab2</source>
        <translation>TaxForm_SK_Tax_tab2</translation>
    </message>
    <message>
        <source>Part B - Saskatchewan non-refundable tax credits (continued)</source>
        <translation>Partie B – Crédits d&apos;impôt non remboursables de la Saskatchewan (suite)</translation>
    </message>
    <message>
        <source>Amount from line 30 on the previous page</source>
        <translation>Montant de la ligne 30 de la page précédente</translation>
    </message>
    <message>
        <source>31</source>
        <translation>31</translation>
    </message>
    <message>
        <source>Pension income amount (max $1,000)</source>
        <translation>Montant pour revenu de pension (maximum 1 000 $)</translation>
    </message>
    <message>
        <source>58360+</source>
        <translation>58360+</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>Caregiver amount (use worksheet SK428)</source>
        <translation>Montant pour aidants naturels (utilisez la feuille de travail SK428)</translation>
    </message>
    <message>
        <source>58400+</source>
        <translation>58400+</translation>
    </message>
    <message>
        <source>33</source>
        <translation>33</translation>
    </message>
    <message>
        <source>Add lines 31 to 33.</source>
        <translation>Additionnez les lignes 31 à 33.</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>34</source>
        <translation>34</translation>
    </message>
    <message>
        <source>Disability amount (for self)</source>
        <translation>Montant pour personnes handicapées (pour vous-même)</translation>
    </message>
    <message>
        <source>(Claim $9,464 or, if you were under 18 years of age, use the worksheet SK428.)</source>
        <translation>(Demandez 9 464 $ ou, si vous aviez moins de 18 ans, utilisez la feuille de travail SK428.)</translation>
    </message>
    <message>
        <source>58440+</source>
        <translation>58440+</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>Disability amount transferred from a dependant (use worksheet SK428)</source>
        <translation>Montant pour personnes handicapées transféré d&apos;une personne à charge (utilisez la feuille de travail SK428)</translation>
    </message>
    <message>
        <source>58480+</source>
        <translation>58480+</translation>
    </message>
    <message>
        <source>36</source>
        <translation>36</translation>
    </message>
    <message>
        <source>Add lines 34 to 36.</source>
        <translation>Additionnez les lignes 34 à 36.</translation>
    </message>
    <message>
        <source>37</source>
        <translation>37</translation>
    </message>
    <message>
        <source>Interest paid on your student loans (amount from line 31900 of return)</source>
        <translation>Intérêts payés sur vos prêts étudiants (montant de la ligne 31900 de la déclaration)</translation>
    </message>
    <message>
        <source>58520+</source>
        <translation>58520+</translation>
    </message>
    <message>
        <source>38</source>
        <translation>38</translation>
    </message>
    <message>
        <source>Your tuition and education amounts [attach Schedule SK(S11)]</source>
        <translation>Vos frais de scolarité et montants relatifs aux études [joignez l&apos;annexe SK(S11)]</translation>
    </message>
    <message>
        <source>58560+</source>
        <translation>58560+</translation>
    </message>
    <message>
        <source>39</source>
        <translation>39</translation>
    </message>
    <message>
        <source>Amounts transferred from your spouse or common-law partner [attach Schedule SK(S2)]</source>
        <translation>Montants transférés de votre époux ou conjoint de fait [joignez l&apos;annexe SK(S2)]</translation>
    </message>
    <message>
        <source>58640+</source>
        <translation>58640+</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>Add lines 37 to 40</source>
        <translation>Additionnez les lignes 37 à 40</translation>
    </message>
    <message>
        <source>41</source>
        <translation>41</translation>
    </message>
    <message>
        <source>Medical expenses:</source>
        <translation>Frais médicaux :</translation>
    </message>
    <message>
        <source>Amount from line 33099 of your return</source>
        <translation>Montant de la ligne 33099 de votre déclaration</translation>
    </message>
    <message>
        <source>58689</source>
        <translation>58689</translation>
    </message>
    <message>
        <source>42</source>
        <translation>42</translation>
    </message>
    <message>
        <source>Enter $2,268 or 3% of line 23600 of your return</source>
        <translation>Inscrivez 2 268 $ ou 3 % de la ligne 23600 de votre déclaration</translation>
    </message>
    <message>
        <source>whichever is less</source>
        <translation>selon le moins élevé</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>43</source>
        <translation>43</translation>
    </message>
    <message>
        <source>Line 42 minus line 43 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 42 moins ligne 43 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>44</source>
        <translation>44</translation>
    </message>
    <message>
        <source>Allowable amount of medical expenses for other dependants</source>
        <translation>Montant admissible des frais médicaux pour les autres personnes à charge</translation>
    </message>
    <message>
        <source>from line 33199 of return</source>
        <translation>de la ligne 33199 de la déclaration</translation>
    </message>
    <message>
        <source>58729+</source>
        <translation>58729+</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>Add lines 44 and 45</source>
        <translation>Additionnez les lignes 44 et 45</translation>
    </message>
    <message>
        <source>=&gt;</source>
        <translation>=&gt;</translation>
    </message>
    <message>
        <source>58769+</source>
        <translation>58769+</translation>
    </message>
    <message>
        <source>46</source>
        <translation>46</translation>
    </message>
    <message>
        <source>Add lines 41 and 46</source>
        <translation>Additionnez les lignes 41 et 46</translation>
    </message>
    <message>
        <source>58800=</source>
        <translation>58800=</translation>
    </message>
    <message>
        <source>47</source>
        <translation>47</translation>
    </message>
    <message>
        <source>Saskatchewan non-refundable tax credit rate</source>
        <translation>Taux des crédits d&apos;impôt non remboursables de la Saskatchewan</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>48</source>
        <translation>48</translation>
    </message>
    <message>
        <source>Multiply line 47 by line 48</source>
        <translation>Multipliez la ligne 47 par la ligne 48</translation>
    </message>
    <message>
        <source>58840=</source>
        <translation>58840=</translation>
    </message>
    <message>
        <source>49</source>
        <translation>49</translation>
    </message>
    <message>
        <source>Donations and gifts:</source>
        <translation>Dons et cadeaux :</translation>
    </message>
    <message>
        <source>Amount from line 17 of your federal Schedule 9</source>
        <translation>Montant de la ligne 17 de votre annexe 9 fédérale</translation>
    </message>
    <message>
        <source> x 10.5% =</source>
        <translation> x 10,5 % =</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Amount from line 18 of your federal Schedule 9</source>
        <translation>Montant de la ligne 18 de votre annexe 9 fédérale</translation>
    </message>
    <message>
        <source> x 14.5% =</source>
        <translation> x 14,5 % =</translation>
    </message>
    <message>
        <source>51</source>
        <translation>51</translation>
    </message>
    <message>
        <source>Add lines 50 and 51</source>
        <translation>Additionnez les lignes 50 et 51</translation>
    </message>
    <message>
        <source>58969+</source>
        <translation>58969+</translation>
    </message>
    <message>
        <source>52</source>
        <translation>52</translation>
    </message>
    <message>
        <source>Add lines 49 and 52</source>
        <translation>Additionnez les lignes 49 et 52</translation>
    </message>
    <message>
        <source>Saskatchewan non-refundable tax credits</source>
        <translation>Crédits d&apos;impôt non remboursables de la Saskatchewan</translation>
    </message>
    <message>
        <source>61500=</source>
        <translation>61500=</translation>
    </message>
    <message>
        <source>53</source>
        <translation>53</translation>
    </message>
</context>
<context>
    <name>TaxForm_SK_Tax_tab3</name>
    <message>
        <source>TaxForm_SK_Tax_tab3</source>
        <translation>TaxForm_SK_Tax_tab3</translation>
    </message>
    <message>
        <source>Part C - Saskatchewan tax</source>
        <translation>Partie C – Impôt de la Saskatchewan</translation>
    </message>
    <message>
        <source>Enter your Saskatchewan tax on taxable income from line 8</source>
        <translation>Inscrivez votre impôt de la Saskatchewan sur le revenu imposable de la ligne 8</translation>
    </message>
    <message>
        <source>54</source>
        <translation>54</translation>
    </message>
    <message>
        <source>Enter the Saskatchewan farm and small business capital gains tax credit from Form T1237</source>
        <translation>Inscrivez le crédit d&apos;impôt de la Saskatchewan pour gains en capital relatifs à des biens agricoles et à des actions de petites entreprises du formulaire T1237</translation>
    </message>
    <message>
        <source>61499-</source>
        <translation>61499-</translation>
    </message>
    <message>
        <source>55</source>
        <translation>55</translation>
    </message>
    <message>
        <source>Line 54 minus line 55</source>
        <translation>Ligne 54 moins ligne 55</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>56</source>
        <translation>56</translation>
    </message>
    <message>
        <source>Enter your Saskatchewan tax on split income from Form T1206</source>
        <translation>Inscrivez votre impôt de la Saskatchewan sur le revenu fractionné du formulaire T1206</translation>
    </message>
    <message>
        <source>61510+</source>
        <translation>61510+</translation>
    </message>
    <message>
        <source>57</source>
        <translation>57</translation>
    </message>
    <message>
        <source>Add lines 56 and 57</source>
        <translation>Additionnez les lignes 56 et 57</translation>
    </message>
    <message>
        <source>58</source>
        <translation>58</translation>
    </message>
    <message>
        <source>Enter your Saskatchewan non-refundable tax credits from line 53</source>
        <translation>Inscrivez vos crédits d&apos;impôt non remboursables de la Saskatchewan de la ligne 53</translation>
    </message>
    <message>
        <source>59</source>
        <translation>59</translation>
    </message>
    <message>
        <source>Saskatchewan dividend tax credit</source>
        <translation>Crédit d&apos;impôt pour dividendes de la Saskatchewan</translation>
    </message>
    <message>
        <source>Credit calculated for line 61520 on the worksheet SK428</source>
        <translation>Crédit calculé pour la ligne 61520 sur la feuille de travail SK428</translation>
    </message>
    <message>
        <source>61520+</source>
        <translation>61520+</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>Saskatchewan minimum tax carryover</source>
        <translation>Report de l&apos;impôt minimum de la Saskatchewan</translation>
    </message>
    <message>
        <source>Amount from line 40427 of your return</source>
        <translation>Montant de la ligne 40427 de votre déclaration</translation>
    </message>
    <message>
        <source> X 50% =</source>
        <translation> X 50 % =</translation>
    </message>
    <message>
        <source>61540+</source>
        <translation>61540+</translation>
    </message>
    <message>
        <source>61</source>
        <translation>61</translation>
    </message>
    <message>
        <source>Add lines 59 to 61.</source>
        <translation>Additionnez les lignes 59 à 61.</translation>
    </message>
    <message>
        <source>=&gt;</source>
        <translation>=&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>62</source>
        <translation>62</translation>
    </message>
    <message>
        <source>Line 58 minus line 62 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 58 moins ligne 62 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>63</source>
        <translation>63</translation>
    </message>
    <message>
        <source>Saskatchewan additional tax for minimum tax purposes</source>
        <translation>Impôt supplémentaire de la Saskatchewan aux fins de l&apos;impôt minimum</translation>
    </message>
    <message>
        <source>Form T691: Line 111 minus line 114</source>
        <translation>Formulaire T691 : ligne 111 moins ligne 114</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>64</source>
        <translation>64</translation>
    </message>
    <message>
        <source>Add lines 63 and 64.</source>
        <translation>Additionnez les lignes 63 et 64.</translation>
    </message>
    <message>
        <source>65</source>
        <translation>65</translation>
    </message>
    <message>
        <source>Enter the Saskatchewan foreign tax credit from Form T2036</source>
        <translation>Inscrivez le crédit d&apos;impôt étranger de la Saskatchewan du formulaire T2036</translation>
    </message>
    <message>
        <source>66</source>
        <translation>66</translation>
    </message>
    <message>
        <source>Line 65 minus line 66 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 65 moins ligne 66 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>67</source>
        <translation>67</translation>
    </message>
    <message>
        <source>Political contribution tax credit</source>
        <translation>Crédit d&apos;impôt pour contributions politiques</translation>
    </message>
    <message>
        <source>Enter Saskatchewan political contributions made in tax year</source>
        <translation>Inscrivez les contributions politiques de la Saskatchewan versées dans l&apos;année d&apos;imposition</translation>
    </message>
    <message>
        <source>63554</source>
        <translation>63554</translation>
    </message>
    <message>
        <source>68</source>
        <translation>68</translation>
    </message>
    <message>
        <source>Credit calculated for political contribution on the worksheet SK428 (max $650)</source>
        <translation>Crédit calculé pour contributions politiques sur la feuille de travail SK428 (maximum 650 $)</translation>
    </message>
    <message>
        <source>69</source>
        <translation>69</translation>
    </message>
    <message>
        <source>Line 67 minus line 69 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 67 moins ligne 69 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>70</source>
        <translation>70</translation>
    </message>
    <message>
        <source>Labour-sponsored venture capital tax credit</source>
        <translation>Crédit d&apos;impôt relatif à une société à capital de risque de travailleurs</translation>
    </message>
    <message>
        <source>For investments in venture capital corporations that are registered in Saskatchewan:</source>
        <translation>Pour les placements dans des sociétés à capital de risque enregistrées en Saskatchewan :</translation>
    </message>
    <message>
        <source>Enter your tax credit from Slip T2C (Sask.)(max $875)</source>
        <translation>Inscrivez votre crédit d&apos;impôt du feuillet T2C (Sask.) (maximum 875 $)</translation>
    </message>
    <message>
        <source>71</source>
        <translation>71</translation>
    </message>
    <message>
        <source>For investments in venture capital corporations that are registered federally:</source>
        <translation>Pour les placements dans des sociétés à capital de risque enregistrées au fédéral :</translation>
    </message>
    <message>
        <source>72</source>
        <translation>72</translation>
    </message>
    <message>
        <source>Add lines 71 and 72 (max $875)</source>
        <translation>Additionnez les lignes 71 et 72 (maximum 875 $)</translation>
    </message>
    <message>
        <source>63557-</source>
        <translation>63557-</translation>
    </message>
    <message>
        <source>73</source>
        <translation>73</translation>
    </message>
    <message>
        <source>Line 70 minus line 73 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 70 moins ligne 73 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>74</source>
        <translation>74</translation>
    </message>
    <message>
        <source>Saskatchewan mineral exploration tax credit</source>
        <translation>Crédit d&apos;impôt pour exploration minière de la Saskatchewan</translation>
    </message>
    <message>
        <source>Saskatchewan mineral exploration tax credit from Slip SK-METC</source>
        <translation>Crédit d&apos;impôt pour exploration minière de la Saskatchewan du feuillet SK-METC</translation>
    </message>
    <message>
        <source>63600</source>
        <translation>63600</translation>
    </message>
    <message>
        <source>75</source>
        <translation>75</translation>
    </message>
    <message>
        <source>Unused Saskatchewan mineral exploration tax credit from</source>
        <translation>Crédit d&apos;impôt inutilisé pour exploration minière de la Saskatchewan figurant sur</translation>
    </message>
    <message>
        <source>last year notice of assessment or notice of reassessment</source>
        <translation>votre avis de cotisation ou de nouvelle cotisation de l&apos;an dernier</translation>
    </message>
    <message>
        <source>76</source>
        <translation>76</translation>
    </message>
    <message>
        <source>Add lines 75 and 76</source>
        <translation>Additionnez les lignes 75 et 76</translation>
    </message>
    <message>
        <source>77</source>
        <translation>77</translation>
    </message>
    <message>
        <source>Line 74 minus line 77 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 74 moins ligne 77 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>78</source>
        <translation>78</translation>
    </message>
    <message>
        <source>Saskatchewan graduate tuition tax credit (complete Form RC360)</source>
        <translation>Crédit d&apos;impôt de la Saskatchewan pour frais de scolarité des diplômés (remplissez le formulaire RC360)</translation>
    </message>
    <message>
        <source>63640-</source>
        <translation>63640-</translation>
    </message>
    <message>
        <source>79</source>
        <translation>79</translation>
    </message>
    <message>
        <source>Line 78 minus line 79 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 78 moins ligne 79 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>Saskatchewan tax</source>
        <translation>Impôt de la Saskatchewan</translation>
    </message>
    <message>
        <source>80</source>
        <translation>80</translation>
    </message>
</context>
<context>
    <name>TaxForm_SK_Tax_tab4</name>
    <message>
        <source>TaxForm_SK_Tax_tab4</source>
        <translation>TaxForm_SK_Tax_tab4</translation>
    </message>
    <message>
        <source>Part C - Saskatchewan tax (continued)</source>
        <translation>Partie C – Impôt de la Saskatchewan (suite)</translation>
    </message>
    <message>
        <source>Request for carryback of unused mineral exploration tax credit</source>
        <translation>Demande de report rétrospectif du crédit d&apos;impôt inutilisé pour exploration minière</translation>
    </message>
    <message>
        <source>Amount from line 77</source>
        <translation>Montant de la ligne 77</translation>
    </message>
    <message>
        <source>81</source>
        <translation>81</translation>
    </message>
    <message>
        <source>Amount from line 74</source>
        <translation>Montant de la ligne 74</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>82</source>
        <translation>82</translation>
    </message>
    <message>
        <source>Line 81 minus line 82 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 81 moins ligne 82 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>83</source>
        <translation>83</translation>
    </message>
    <message>
        <source>Enter on line 84 any part of the amount from line 83 you want to carry back to 2019 to reduce your Saskatchewan tax.</source>
        <translation>Inscrivez à la ligne 84 toute partie du montant de la ligne 83 que vous voulez reporter à 2019 pour réduire votre impôt de la Saskatchewan.</translation>
    </message>
    <message>
        <source>Enter on line 85 any amount you want to carry back to 2018 and on line 86 any amount you want to carry back to 2017.</source>
        <translation>Inscrivez à la ligne 85 tout montant que vous voulez reporter à 2018, et à la ligne 86 tout montant que vous voulez reporter à 2017.</translation>
    </message>
    <message>
        <source>Enter the amount you want to carry back to 2019</source>
        <translation>Inscrivez le montant que vous voulez reporter à 2019</translation>
    </message>
    <message>
        <source>63601</source>
        <translation>63601</translation>
    </message>
    <message>
        <source>84</source>
        <translation>84</translation>
    </message>
    <message>
        <source>Enter the amount you want to carry back to 2018</source>
        <translation>Inscrivez le montant que vous voulez reporter à 2018</translation>
    </message>
    <message>
        <source>63602</source>
        <translation>63602</translation>
    </message>
    <message>
        <source>85</source>
        <translation>85</translation>
    </message>
    <message>
        <source>Enter the amount you want to carry back to 2017</source>
        <translation>Inscrivez le montant que vous voulez reporter à 2017</translation>
    </message>
    <message>
        <source>63603</source>
        <translation>63603</translation>
    </message>
    <message>
        <source>86</source>
        <translation>86</translation>
    </message>
    <message>
        <source>Details of dependent children for age 18 or younger in tax year</source>
        <translation>Renseignements sur les enfants à charge âgés de 18 ans ou moins dans l&apos;année d&apos;imposition</translation>
    </message>
    <message>
        <source>Child&apos;s name</source>
        <translation>Nom de l&apos;enfant</translation>
    </message>
    <message>
        <source>Relationship to you</source>
        <translation>Lien de parenté avec vous</translation>
    </message>
    <message>
        <source>Child&apos;s birthday</source>
        <translation>Date de naissance de l&apos;enfant</translation>
    </message>
    <message>
        <source>Social Insurance Number</source>
        <translation>Numéro d&apos;assurance sociale</translation>
    </message>
    <message>
        <source>Sync from dependant information</source>
        <translation>Reprendre les renseignements sur les personnes à charge</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
</context>
<context>
    <name>TaxForm_T1237_tab1</name>
    <message>
        <source>TaxForm_T1237_tab1</source>
        <translation>TaxForm_T1237_tab1</translation>
    </message>
    <message>
        <source>Step 1 - Taxable income excluding eligible taxable capital gains</source>
        <translation>Étape 1 – Revenu imposable excluant les gains en capital imposables admissibles</translation>
    </message>
    <message>
        <source>Enter your taxable income from line 26000 of your return.</source>
        <translation>Inscrivez votre revenu imposable de la ligne 26000 de votre déclaration.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Enter the total of amounts from lines 10700, 11000, and 12400</source>
        <translation>Inscrivez le total des montants des lignes 10700, 11000 et 12400</translation>
    </message>
    <message>
        <source>of your federal Schedule 3</source>
        <translation>de votre annexe 3 fédérale</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Enter the total amounts from lines C and D of your Form T2017</source>
        <translation>Inscrivez le total des montants des lignes C et D de votre formulaire T2017</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Add lines 2 and 3</source>
        <translation>Additionnez les lignes 2 et 3</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Applicable rate</source>
        <translation>Taux applicable</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50 %</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Multiply line 4 by line 5</source>
        <translation>Multipliez la ligne 4 par la ligne 5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Enter the amount from line 12700 of your return</source>
        <translation>Inscrivez le montant de la ligne 12700 de votre déclaration</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Enter the net capital losses of other years from line 25300 of your return</source>
        <translation>Inscrivez les pertes en capital nettes d&apos;autres années de la ligne 25300 de votre déclaration</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Line 7 minus line 8</source>
        <translation>Ligne 7 moins ligne 8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Enter whichever is less: amount from line 6 or line 9</source>
        <translation>Inscrivez le moins élevé des montants suivants : ligne 6 ou ligne 9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Enter your capital gains deduction from line 25400 of your return</source>
        <translation>Inscrivez votre déduction pour gains en capital de la ligne 25400 de votre déclaration</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>Line 10 minus line 11</source>
        <translation>Ligne 10 moins ligne 11</translation>
    </message>
    <message>
        <source>Eligible taxable capital gains</source>
        <translation>Gains en capital imposables admissibles</translation>
    </message>
    <message>
        <source>(If the result is 0 or negative, you are not entitled to this credit)</source>
        <translation>(Si le résultat est 0 ou négatif, vous n&apos;avez pas droit à ce crédit)</translation>
    </message>
    <message>
        <source>=&gt;</source>
        <translation>=&gt;</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>Taxable income excluding eligible taxable capital gains</source>
        <translation>Revenu imposable excluant les gains en capital imposables admissibles</translation>
    </message>
    <message>
        <source>Line 1 minus line 12 (if negative, enter 0)</source>
        <translation>Ligne 1 moins ligne 12 (si le résultat est négatif, inscrivez 0)</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>Step 2 - Adjusted Saskatchewan tax on taxable income</source>
        <translation>Étape 2 – Impôt de la Saskatchewan rajusté sur le revenu imposable</translation>
    </message>
    <message>
        <source>Amount from line 13</source>
        <translation>Montant de la ligne 13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>Line 14 minus 15 (if negative, enter &apos;0&apos;)</source>
        <translation>Ligne 14 moins 15 (si le résultat est négatif, inscrivez « 0 »)</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>Line 16 multiply line 17</source>
        <translation>Ligne 16 multipliée par la ligne 17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>Saskatchewan tax on taxable income excluding eligible taxable capital gains</source>
        <translation>Impôt de la Saskatchewan sur le revenu imposable excluant les gains en capital imposables admissibles</translation>
    </message>
    <message>
        <source>Line 18 plus line 19</source>
        <translation>Ligne 18 plus ligne 19</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Amount from line 20</source>
        <translation>Montant de la ligne 20</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>Amount from line 12</source>
        <translation>Montant de la ligne 12</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>Lowest tax rate</source>
        <translation>Taux d&apos;imposition le plus bas</translation>
    </message>
    <message>
        <source>10.50%</source>
        <translation>10,50 %</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>Multiply line 22 by line 23</source>
        <translation>Multipliez la ligne 22 par la ligne 23</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>Adjusted Saskatchewan tax on taxable income</source>
        <translation>Impôt de la Saskatchewan rajusté sur le revenu imposable</translation>
    </message>
    <message>
        <source>Add lines 21 and 24</source>
        <translation>Additionnez les lignes 21 et 24</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>Enter the amount from line 54 of Form SK428, Saskatchewan Tax and Credits, or line 9 of</source>
        <translation>Inscrivez le montant de la ligne 54 du formulaire SK428, Impôt et crédits de la Saskatchewan, ou de la ligne 9 de</translation>
    </message>
    <message>
        <source>Section SK428MJ in Part 4 of T2203, Provincial and Territorial Taxes for 2020 -</source>
        <translation>la section SK428MJ de la partie 4 du formulaire T2203, Impôts provinciaux et territoriaux pour 2020 –</translation>
    </message>
    <message>
        <source>Multiple Jurisdictions.</source>
        <translation>Administrations multiples.</translation>
    </message>
    <message>
        <source>26</source>
        <translation>26</translation>
    </message>
    <message>
        <source>Amount from line 25 of the previous page</source>
        <translation>Montant de la ligne 25 de la page précédente</translation>
    </message>
    <message>
        <source>27</source>
        <translation>27</translation>
    </message>
    <message>
        <source>Saskatchewan farm and small business capital gains tax credit</source>
        <translation>Crédit d&apos;impôt de la Saskatchewan pour gains en capital relatifs à des biens agricoles et à des actions de petites entreprises</translation>
    </message>
    <message>
        <source>Line 26 minus line 27</source>
        <translation>Ligne 26 moins ligne 27</translation>
    </message>
    <message>
        <source>28</source>
        <translation>28</translation>
    </message>
    <message>
        <source>Enter this amount on line 55 of your Form SK428. (If you have to pay tax to more than one jurisdiction, enter the amount on</source>
        <translation>Inscrivez ce montant à la ligne 55 de votre formulaire SK428. (Si vous devez payer de l&apos;impôt à plus d&apos;une administration, inscrivez le montant à la</translation>
    </message>
    <message>
        <source>line 10 of Section SK428MJ in Part 4 of your Form T2203.)</source>
        <translation>ligne 10 de la section SK428MJ de la partie 4 de votre formulaire T2203.)</translation>
    </message>
</context>
</TS>
