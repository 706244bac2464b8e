<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en_CA">
<context>
    <name>Accessibility</name>
    <message>
        <source>Calculated amount, read only</source>
        <translation>Montant calculé, en lecture seule</translation>
    </message>
    <message>
        <source>Amount to enter; F4 opens its worksheet</source>
        <translation>Montant à inscrire; F4 ouvre sa feuille de travail</translation>
    </message>
    <message>
        <source>Amount to enter</source>
        <translation>Montant à inscrire</translation>
    </message>
    <message>
        <source>Yes or no: Space ticks or clears it</source>
        <translation>Oui ou non : la barre d&apos;espace coche ou décoche la case</translation>
    </message>
    <message>
        <source>A choice: the arrow keys go through the choices</source>
        <translation>Un choix : les flèches passent d&apos;un choix à l&apos;autre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Text to enter</source>
        <translation>Texte à inscrire</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, rangée %2</translation>
    </message>
</context>
<context>
    <name>BaseTaxPage</name>
    <message>
        <source>Line %1 — %2</source>
        <translation>Ligne %1 — %2</translation>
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
    <message>
        <source>&quot;%1&quot; is not an amount</source>
        <translation>« %1 » n&apos;est pas un montant</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2</source>
        <translation>« %1 » dépasse %2</translation>
    </message>
</context>
<context>
    <name>EntryNotice</name>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>this amount</source>
        <translation>ce montant</translation>
    </message>
    <message>
        <source>%1: %2; %3 kept</source>
        <translation>%1 : %2; %3 conservé</translation>
    </message>
    <message>
        <source>%1: %2 entered, %3 kept</source>
        <translation>%1 : %2 inscrit, %3 conservé</translation>
    </message>
    <message>
        <source>%1 is calculated: %2</source>
        <translation>%1 est calculée : %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>%1 is negative, which this line cannot be</source>
        <translation>%1 est négatif, ce que cette ligne ne peut pas être</translation>
    </message>
</context>
<context>
    <name>FileRefusal</name>
    <message>
        <source>expected an object</source>
        <translation>un objet est attendu</translation>
    </message>
    <message>
        <source>expected a number</source>
        <translation>un nombre est attendu</translation>
    </message>
    <message>
        <source>amount must be finite and at most 10^12 in magnitude</source>
        <translation>le montant doit être fini et d&apos;au plus 10^12 en valeur absolue</translation>
    </message>
    <message>
        <source>expected true or false</source>
        <translation>true ou false est attendu</translation>
    </message>
    <message>
        <source>expected a whole number</source>
        <translation>un nombre entier est attendu</translation>
    </message>
    <message>
        <source>expected a flag (0 or 1)</source>
        <translation>0 ou 1 est attendu</translation>
    </message>
    <message>
        <source>a dependant position cannot be negative</source>
        <translation>le rang d&apos;une personne à charge ne peut pas être négatif</translation>
    </message>
    <message>
        <source>expected an object or null</source>
        <translation>un objet ou null est attendu</translation>
    </message>
    <message>
        <source>a percentage must be from 0 to 100</source>
        <translation>un pourcentage doit être de 0 à 100</translation>
    </message>
    <message>
        <source>expected a number or null</source>
        <translation>un nombre ou null est attendu</translation>
    </message>
    <message>
        <source>expected a list of three dependant positions</source>
        <translation>une liste de trois rangs de personnes à charge est attendue</translation>
    </message>
    <message>
        <source>expected a list or null</source>
        <translation>une liste ou null est attendue</translation>
    </message>
    <message>
        <source>expected a text</source>
        <translation>un texte est attendu</translation>
    </message>
    <message>
        <source>expected a date as &quot;YYYY-MM-DD&quot;</source>
        <translation>une date AAAA-MM-JJ est attendue</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>une liste est attendue</translation>
    </message>
    <message>
        <source>a coupled return cannot hold another coupled return</source>
        <translation>une déclaration du conjoint ne peut pas contenir une autre déclaration du conjoint</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>unknown field or worksheet</source>
        <translation>ce champ ou cette feuille de travail n&apos;existe pas</translation>
    </message>
    <message>
        <source>unknown worksheet field</source>
        <translation>ce champ de feuille de travail n&apos;existe pas</translation>
    </message>
    <message>
        <source>expected an object of worksheet fields</source>
        <translation>un objet de champs de feuille de travail est attendu</translation>
    </message>
    <message>
        <source>%1 is no key of a return file</source>
        <translation>%1 n&apos;est pas une clé d&apos;un fichier de déclaration</translation>
    </message>
    <message>
        <source>%1 is no form of a return</source>
        <translation>%1 n&apos;est pas un formulaire de la déclaration</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters</source>
        <translation>le texte dépasse %1 caractères</translation>
    </message>
    <message>
        <source>form SK428</source>
        <translation>formulaire SK428</translation>
    </message>
    <message>
        <source>Schedule SK(S2)</source>
        <translation>Annexe SK(S2)</translation>
    </message>
    <message>
        <source>Schedule SK(S11)</source>
        <translation>Annexe SK(S11)</translation>
    </message>
    <message>
        <source>form %1</source>
        <translation>formulaire %1</translation>
    </message>
    <message>
        <source>%1, line %2 (%3)</source>
        <translation>%1, ligne %2 (%3)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, entrée %2</translation>
    </message>
    <message>
        <source>the spouse&apos;s %1</source>
        <translation>%1 de l&apos;époux ou conjoint de fait</translation>
    </message>
    <message>
        <source>%1 cannot be opened as a return.</source>
        <translation>%1 ne peut pas être ouvert comme déclaration.</translation>
    </message>
    <message>
        <source>the file is not written as JSON at line %1, column %2: %3</source>
        <translation>le fichier n&apos;est pas du JSON valide à la ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Plus d&apos;espace libre sur le périphérique</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
</context>
<context>
    <name>HelpGuide</name>
    <message>
        <source>&lt;h2&gt;Preparing your 2020 Saskatchewan return&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Préparer votre déclaration de la Saskatchewan pour 2020&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Keep your slips, your federal return and your notice of assessment for 2019 at hand. Every amount is calculated again as soon as you leave a field, and the summary at the top shows your taxable income and your Saskatchewan tax.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Gardez à portée de main vos feuillets, votre déclaration fédérale et votre avis de cotisation de 2019. Chaque montant est recalculé dès que vous quittez un champ, et le résumé du haut montre votre revenu imposable et votre impôt de la Saskatchewan.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Where to start&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Par où commencer&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;File &amp;gt; New&lt;/b&gt; starts an empty return; &lt;b&gt;File &amp;gt; Open&lt;/b&gt; opens one saved before. Begin with the &lt;b&gt;Return information&lt;/b&gt; tab: yourself, your days of residence, the amounts of your federal return that the Saskatchewan forms read, your spouse or common-law partner and your dependants.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Fichier &amp;gt; Nouveau&lt;/b&gt; commence une déclaration vide; &lt;b&gt;Fichier &amp;gt; Ouvrir&lt;/b&gt; ouvre une déclaration enregistrée. Commencez par l&apos;onglet &lt;b&gt;Renseignements de la déclaration&lt;/b&gt; : vous-même, vos jours de résidence, les montants de votre déclaration fédérale que lisent les formulaires de la Saskatchewan, votre époux ou conjoint de fait et vos personnes à charge.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;What each page is for&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;À quoi sert chaque page&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Entering amounts&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Inscrire les montants&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Before you file&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Avant de produire la déclaration&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Read the &lt;b&gt;Messages&lt;/b&gt; under the pages: each says what the forms find missing or inconsistent, and a double-click goes to the field it names. An entry that is refused or changed by the calculation is told at its field. Then &lt;b&gt;File &amp;gt; Save&lt;/b&gt; keeps the return, and &lt;b&gt;File &amp;gt; Print&lt;/b&gt; or &lt;b&gt;Export PDF&lt;/b&gt; gives it on paper.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lisez les &lt;b&gt;Messages&lt;/b&gt; sous les pages : chacun dit ce qui manque ou ne concorde pas dans les formulaires, et un double-clic mène au champ qu&apos;il nomme. Une entrée refusée ou changée par le calcul est signalée à son champ. Puis &lt;b&gt;Fichier &amp;gt; Enregistrer&lt;/b&gt; garde la déclaration, et &lt;b&gt;Fichier &amp;gt; Imprimer&lt;/b&gt; ou &lt;b&gt;Exporter en PDF&lt;/b&gt; la donne sur papier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Preparing a return</source>
        <translation>Préparer une déclaration</translation>
    </message>
    <message>
        <source>&amp;Preparing a return</source>
        <translation>&amp;Préparer une déclaration</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;&lt;b&gt;SK428 page 1&lt;/b&gt;: Part A, the Saskatchewan tax on your taxable income (lines 1 to 8), and the first non-refundable tax credits: basic, age, spouse, dependants, children (lines 9 to 30).&lt;/li&gt;&lt;li&gt;&lt;b&gt;SK428 page 2&lt;/b&gt;: the rest of the credits: pension, caregiver, disability, tuition, medical expenses, donations (lines 31 to 53).&lt;/li&gt;&lt;li&gt;&lt;b&gt;SK428 page 3&lt;/b&gt;: Part C, from the tax on taxable income down to line 80, your Saskatchewan tax.&lt;/li&gt;&lt;li&gt;&lt;b&gt;SK428 page 4&lt;/b&gt;: carrying back the mineral exploration tax credit (lines 81 to 86) and the chart of the children that line 18 counts.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Schedule SK(S2)&lt;/b&gt;: amounts your spouse or common-law partner does not need and transfers to you.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Schedule SK(S11)&lt;/b&gt;: your tuition and education amounts.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Form RC360&lt;/b&gt;: the graduate retention program; &lt;b&gt;Form T1237&lt;/b&gt;: the farm and small business capital gains tax credit.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;&lt;b&gt;SK428, page 1&lt;/b&gt; : la partie A, l&apos;impôt de la Saskatchewan sur votre revenu imposable (lignes 1 à 8), et les premiers crédits d&apos;impôt non remboursables : de base, en raison de l&apos;âge, pour époux, pour personnes à charge, pour enfants (lignes 9 à 30).&lt;/li&gt;&lt;li&gt;&lt;b&gt;SK428, page 2&lt;/b&gt; : les autres crédits : revenu de pension, aidant naturel, personnes handicapées, frais de scolarité, frais médicaux, dons (lignes 31 à 53).&lt;/li&gt;&lt;li&gt;&lt;b&gt;SK428, page 3&lt;/b&gt; : la partie C, de l&apos;impôt sur le revenu imposable jusqu&apos;à la ligne 80, votre impôt de la Saskatchewan.&lt;/li&gt;&lt;li&gt;&lt;b&gt;SK428, page 4&lt;/b&gt; : le report du crédit d&apos;impôt pour exploration minière (lignes 81 à 86) et le tableau des enfants que compte la ligne 18.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Annexe SK(S2)&lt;/b&gt; : les montants dont votre époux ou conjoint de fait n&apos;a pas besoin et qu&apos;il vous transfère.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Annexe SK(S11)&lt;/b&gt; : vos montants pour études et frais de scolarité.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Formulaire RC360&lt;/b&gt; : le programme de remboursement des frais de scolarité; &lt;b&gt;formulaire T1237&lt;/b&gt; : le crédit d&apos;impôt pour gains en capital d&apos;une entreprise agricole ou d&apos;une petite entreprise.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;White fields are yours to enter; tinted ones are set by the calculation. Tab goes from field to field, calculated ones included. An amount with a worksheet opens it with F4 or a double-click. The &lt;b&gt;Explanation&lt;/b&gt; panel (View &amp;gt; Explanation, Ctrl+L) tells why the amount in focus is what it is.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les champs blancs sont à remplir; les champs teintés sont fixés par le calcul. Tab passe d&apos;un champ à l&apos;autre, champs calculés compris. Un montant qui a une feuille de travail l&apos;ouvre avec F4 ou un double-clic. Le panneau &lt;b&gt;Explication&lt;/b&gt; (Affichage &amp;gt; Explication, Ctrl+L) dit pourquoi le montant sélectionné est ce qu&apos;il est.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Household</name>
    <message>
        <source>Schedule SK(S11)</source>
        <translation>l&apos;annexe SK(S11)</translation>
    </message>
    <message>
        <source>Schedule SK(S2) with federal Schedule 2</source>
        <translation>l&apos;annexe SK(S2) avec l&apos;annexe 2 fédérale</translation>
    </message>
    <message>
        <source>Form RC360</source>
        <translation>le formulaire RC360</translation>
    </message>
    <message>
        <source>Form T1237</source>
        <translation>le formulaire T1237</translation>
    </message>
    <message>
        <source>Form T1284</source>
        <translation>le formulaire T1284</translation>
    </message>
    <message>
        <source>Taxpayer: taxable income %1, line 80 %2    Spouse: taxable income %3, line 80 %4</source>
        <translation>Contribuable : revenu imposable %1, ligne 80 %2    Époux : revenu imposable %3, ligne 80 %4</translation>
    </message>
    <message>
        <source>%1    Messages: %2</source>
        <translation>%1    Messages : %2</translation>
    </message>
    <message>
        <source>%1    Messages: %2    Notices: %3</source>
        <translation>%1    Messages : %2    Avis : %3</translation>
    </message>
    <message>
        <source>the return has the spouse&apos;s return: Forms &gt; Remove the spouse&apos;s return first</source>
        <translation>la déclaration a celle de l&apos;époux : d&apos;abord Formulaires &gt; Retirer la déclaration de l&apos;époux</translation>
    </message>
</context>
<context>
    <name>HouseholdPanel</name>
    <message>
        <source>federal Schedule 2</source>
        <translation>l&apos;annexe 2 fédérale</translation>
    </message>
    <message>
        <source>federal Schedule 11</source>
        <translation>l&apos;annexe 11 fédérale</translation>
    </message>
    <message>
        <source>Fo&amp;rms</source>
        <translation>Fo&amp;rmulaires</translation>
    </message>
    <message>
        <source>the return</source>
        <translation>la déclaration</translation>
    </message>
    <message>
        <source>the spouse&apos;s return</source>
        <translation>la déclaration de l&apos;époux</translation>
    </message>
    <message>
        <source>the taxpayer&apos;s return</source>
        <translation>la déclaration du contribuable</translation>
    </message>
    <message>
        <source>No return: File &gt; New starts one</source>
        <translation>Aucune déclaration : Fichier &gt; Nouveau en commence une</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <source>Remove %1...</source>
        <translation>Retirer %1...</translation>
    </message>
    <message>
        <source>Remove the spouse&apos;s return...</source>
        <translation>Retirer la déclaration de l&apos;époux...</translation>
    </message>
    <message>
        <source>Add the spouse&apos;s return</source>
        <translation>Ajouter la déclaration de l&apos;époux</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>the return has no spouse&apos;s return</source>
        <translation>la déclaration n&apos;a pas celle de l&apos;époux</translation>
    </message>
    <message>
        <source>%1 was not added: %2</source>
        <translation>Ajout impossible, %1 : %2</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>Ajout à %2 : %1</translation>
    </message>
    <message>
        <source>Remove %1 from %2? What is entered on it is lost.</source>
        <translation>Retirer %1 de %2? Ce qui y est inscrit sera perdu.</translation>
    </message>
    <message>
        <source>%1 was not removed: %2</source>
        <translation>Retrait impossible, %1 : %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>Retrait de %2 : %1</translation>
    </message>
    <message>
        <source>the return has a spouse&apos;s return already</source>
        <translation>la déclaration a déjà celle de l&apos;époux</translation>
    </message>
    <message>
        <source>The spouse&apos;s return was not added: %1</source>
        <translation>La déclaration de l&apos;époux n&apos;a pas été ajoutée : %1</translation>
    </message>
    <message>
        <source>Remove the spouse&apos;s return? What is entered on it is lost; what this return says of the spouse stays.</source>
        <translation>Retirer la déclaration de l&apos;époux? Ce qui y est inscrit sera perdu; ce que cette déclaration dit de l&apos;époux reste.</translation>
    </message>
    <message>
        <source>The spouse&apos;s return was not removed: %1</source>
        <translation>La déclaration de l&apos;époux n&apos;a pas été retirée : %1</translation>
    </message>
    <message>
        <source>The spouse&apos;s return was removed; Undo starts again from here.</source>
        <translation>La déclaration de l&apos;époux a été retirée; l&apos;annulation repart d&apos;ici.</translation>
    </message>
    <message>
        <source>Line 18&apos;s overwrite box of %1 was cleared: the calculation counts the children again.</source>
        <translation>La case de remplacement de la ligne 18 de %1 a été décochée : le calcul compte de nouveau les enfants.</translation>
    </message>
    <message>
        <source>The messages of %1 ask for %2.</source>
        <translation>Les messages de %1 demandent %2.</translation>
    </message>
    <message>
        <source>Schedule SK(S2) with federal Schedule 2 on %1 would lower the household&apos;s Saskatchewan tax by %2.</source>
        <translation>L&apos;annexe SK(S2) avec l&apos;annexe 2 fédérale dans %1 réduirait l&apos;impôt de la Saskatchewan du ménage de %2.</translation>
    </message>
    <message>
        <source>Schedule SK(S2) and federal Schedule 2 were added to %1: the spouse&apos;s unused amounts lower the household&apos;s Saskatchewan tax by %2.</source>
        <translation>L&apos;annexe SK(S2) et l&apos;annexe 2 fédérale ont été ajoutées à %1 : les montants inutilisés de l&apos;époux réduisent l&apos;impôt de la Saskatchewan du ménage de %2.</translation>
    </message>
    <message>
        <source>The amount for dependent children goes to the spouse, whose taxable income is lower: line 18 of %1 is %2 instead of %3, and its overwrite box is ticked.</source>
        <translation>Le montant pour enfants à charge passe à l&apos;époux, dont le revenu imposable est moins élevé : la ligne 18 de %1 est de %2 au lieu de %3, et sa case de remplacement est cochée.</translation>
    </message>
    <message>
        <source>With these incomes the amount for dependent children (%1) would no longer go to the spouse, but line 18&apos;s overwrite box of %2 is still ticked and counts no child.</source>
        <translation>Avec ces revenus, le montant pour enfants à charge (%1) ne passerait plus à l&apos;époux, mais la case de remplacement de la ligne 18 de %2 est encore cochée et ne compte aucun enfant.</translation>
    </message>
    <message>
        <source>Clear the overwrite box of line 18</source>
        <translation>Décocher la case de remplacement de la ligne 18</translation>
    </message>
    <message>
        <source>The two returns differ on %1: each of these is the other person&apos;s own amount.</source>
        <translation>Les deux déclarations diffèrent pour %1 : chacun de ces montants est celui de la déclaration de l&apos;autre personne.</translation>
    </message>
    <message>
        <source>Take each from its person&apos;s own return</source>
        <translation>Prendre chacun de la déclaration de sa personne</translation>
    </message>
    <message>
        <source>This return has a spouse or common-law partner: their own return can be prepared here too, beside this one.</source>
        <translation>Cette déclaration a un époux ou conjoint de fait : sa propre déclaration peut aussi être préparée ici, à côté de celle-ci.</translation>
    </message>
    <message>
        <source>Taxpayer</source>
        <translation>Contribuable</translation>
    </message>
    <message>
        <source>Spouse</source>
        <translation>Époux</translation>
    </message>
    <message>
        <source>Whose return</source>
        <translation>Déclaration de qui</translation>
    </message>
    <message>
        <source>The spouse&apos;s return was added, started from what this return says of the spouse: its pages are under &quot;Spouse&quot;, above the tabs. An amount the two returns share is one amount: changed on either, it changes on both.</source>
        <translation>La déclaration de l&apos;époux a été ajoutée, commencée à partir de ce que cette déclaration dit de l&apos;époux : ses pages sont sous « Époux », au-dessus des onglets. Un montant que les deux déclarations partagent est un seul montant : modifié dans l&apos;une, il l&apos;est dans les deux.</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Notices</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>%1 %2: entered %3, now %4 — %5</source>
        <translation>%1 %2 : inscrit %3, maintenant %4 — %5</translation>
    </message>
    <message>
        <source>%1 line %2: entered %3, now %4 — %5</source>
        <translation>%1 ligne %2 : inscrit %3, maintenant %4 — %5</translation>
    </message>
    <message>
        <source>Form RC360</source>
        <translation>le formulaire RC360</translation>
    </message>
    <message>
        <source>Form SK428</source>
        <translation>le formulaire SK428</translation>
    </message>
    <message>
        <source>Form T1237</source>
        <translation>le formulaire T1237</translation>
    </message>
    <message>
        <source>Form T1284</source>
        <translation>le formulaire T1284</translation>
    </message>
    <message>
        <source>Schedule SK(S11)</source>
        <translation>l&apos;annexe SK(S11)</translation>
    </message>
    <message>
        <source>Schedule SK(S2)</source>
        <translation>l&apos;annexe SK(S2)</translation>
    </message>
    <message>
        <source>Schedule SK(S2) with federal Schedule 2 would lower the household&apos;s Saskatchewan tax by %1: the spouse&apos;s unused amounts would be transferred</source>
        <translation>L&apos;annexe SK(S2) avec l&apos;annexe 2 fédérale réduirait l&apos;impôt de la Saskatchewan du ménage de %1 : les montants inutilisés de l&apos;époux ou du conjoint de fait seraient transférés</translation>
    </message>
    <message>
        <source>federal.%1 %2 is above the 2020 maximum of %3</source>
        <translation>federal.%1 %2 dépasse le maximum de 2020, %3</translation>
    </message>
    <message>
        <source>federal.%1 %2 is negative: a federal return&apos;s line %3 cannot be</source>
        <translation>federal.%1 %2 est négatif : la ligne %3 d&apos;une déclaration fédérale ne peut pas l&apos;être</translation>
    </message>
    <message>
        <source>federal.taxableIncome %1 is above federal.netIncome %2: taxable income (line 26000) is net income (line 23600) less deductions</source>
        <translation>federal.taxableIncome %1 dépasse federal.netIncome %2 : le revenu imposable (ligne 26000) est le revenu net (ligne 23600) moins des déductions</translation>
    </message>
    <message>
        <source>it is taken from %1</source>
        <translation>sa source : %1</translation>
    </message>
    <message>
        <source>the calculation sets it</source>
        <translation>le calcul le détermine</translation>
    </message>
    <message>
        <source>at most %1 in 2020</source>
        <translation>au plus %1 en 2020</translation>
    </message>
    <message>
        <source>The alternative minimum tax is not calculated from the slips: with taxable capital gains or carrying charges the return may owe it</source>
        <translation>L’impôt minimum de remplacement n’est pas calculé à partir des feuillets : avec des gains en capital imposables ou des frais financiers, la déclaration peut le devoir</translation>
    </message>
    <message>
        <source>Pension splitting with the spouse is not calculated from the slips: electing it may lower the couple&apos;s tax</source>
        <translation>Le fractionnement du revenu de pension avec l’époux n’est pas calculé à partir des feuillets : le choisir peut réduire l’impôt du couple</translation>
    </message>
    <message>
        <source>CPP contributions on self-employment income (line 42100) are not calculated from the slips</source>
        <translation>Les cotisations au RPC sur le revenu de travail indépendant (ligne 42100) ne sont pas calculées à partir des feuillets</translation>
    </message>
    <message>
        <source>The EI benefits repayment (line 42200) is not calculated from the slips: at this net income some benefits may have to be repaid</source>
        <translation>Le remboursement des prestations d’AE (ligne 42200) n’est pas calculé à partir des feuillets : à ce revenu net, une partie des prestations peut devoir être remboursée</translation>
    </message>
    <message>
        <source>The Canada recovery benefit repayment (line 42200) is not calculated from the slips: at this net income part of it may have to be repaid</source>
        <translation>Le remboursement de la prestation canadienne de la relance économique (ligne 42200) n’est pas calculé à partir des feuillets : à ce revenu net, une partie peut devoir être remboursée</translation>
    </message>
    <message>
        <source>QPP contributions on a T4 are not counted by the calculation from the slips</source>
        <translation>Les cotisations au RRQ d’un feuillet T4 ne sont pas comptées par le calcul à partir des feuillets</translation>
    </message>
    <message>
        <source>%1 line %2: entered %3 — the line cannot be negative</source>
        <translation>%1 ligne %2 : inscrit %3 — la ligne ne peut pas être négative</translation>
    </message>
    <message>
        <source>%1 %2: entered %3 — the amount cannot be negative</source>
        <translation>%1 %2 : inscrit %3 — le montant ne peut pas être négatif</translation>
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
    <name>ReturnFile</name>
    <message>
        <source>Pension income amount transferred (line 355)</source>
        <translation>Montant pour revenu de pension transféré (ligne 355)</translation>
    </message>
    <message>
        <source>Disability amount transferred (line 357)</source>
        <translation>Montant pour personnes handicapées transféré (ligne 357)</translation>
    </message>
    <message>
        <source>Line 10700</source>
        <translation>Ligne 10700</translation>
    </message>
    <message>
        <source>Line 11000</source>
        <translation>Ligne 11000</translation>
    </message>
    <message>
        <source>Line 12400</source>
        <translation>Ligne 12400</translation>
    </message>
    <message>
        <source>Line 17</source>
        <translation>Ligne 17</translation>
    </message>
    <message>
        <source>Line 18</source>
        <translation>Ligne 18</translation>
    </message>
    <message>
        <source>Income allocated to Saskatchewan (%)</source>
        <translation>Revenu attribué à la Saskatchewan (%)</translation>
    </message>
    <message>
        <source>Line 111</source>
        <translation>Ligne 111</translation>
    </message>
    <message>
        <source>Line 114</source>
        <translation>Ligne 114</translation>
    </message>
    <message>
        <source>Line C</source>
        <translation>Ligne C</translation>
    </message>
    <message>
        <source>Line D</source>
        <translation>Ligne D</translation>
    </message>
    <message>
        <source>Saskatchewan tax on split income</source>
        <translation>Impôt de la Saskatchewan sur le revenu fractionné</translation>
    </message>
    <message>
        <source>Foreign non-business income</source>
        <translation>Revenu étranger ne provenant pas d&apos;une entreprise</translation>
    </message>
    <message>
        <source>Net income</source>
        <translation>Revenu net</translation>
    </message>
    <message>
        <source>Foreign tax paid</source>
        <translation>Impôt étranger payé</translation>
    </message>
    <message>
        <source>Federal foreign tax credit</source>
        <translation>Crédit fédéral pour impôt étranger</translation>
    </message>
    <message>
        <source>Eligible dependant (line 30400): dependant number (0 for none)</source>
        <translation>Personne à charge admissible (ligne 30400) : numéro de la personne à charge (0 : aucune)</translation>
    </message>
    <message>
        <source>Taxable income (line 26000)</source>
        <translation>Revenu imposable (ligne 26000)</translation>
    </message>
    <message>
        <source>Net income (line 23600)</source>
        <translation>Revenu net (ligne 23600)</translation>
    </message>
    <message>
        <source>Net income for the age amount (line 23600)</source>
        <translation>Revenu net pour le montant en raison de l&apos;âge (ligne 23600)</translation>
    </message>
    <message>
        <source>blank: the net income</source>
        <translation>vide : le revenu net</translation>
    </message>
    <message>
        <source>CPP or QPP contributions on employment income (line 30800)</source>
        <translation>Cotisations au RPC ou au RRQ sur le revenu d&apos;emploi (ligne 30800)</translation>
    </message>
    <message>
        <source>CPP or QPP contributions, Form RC269 (line 30800)</source>
        <translation>Cotisations au RPC ou au RRQ, formulaire RC269 (ligne 30800)</translation>
    </message>
    <message>
        <source>CPP or QPP contributions on self-employment income (line 31000)</source>
        <translation>Cotisations au RPC ou au RRQ sur le revenu de travail indépendant (ligne 31000)</translation>
    </message>
    <message>
        <source>Employment insurance premiums (line 31200)</source>
        <translation>Cotisations à l&apos;assurance-emploi (ligne 31200)</translation>
    </message>
    <message>
        <source>Employment insurance premiums on self-employment (line 31217)</source>
        <translation>Cotisations à l&apos;assurance-emploi sur le revenu de travail indépendant (ligne 31217)</translation>
    </message>
    <message>
        <source>Volunteer firefighters&apos; amount (line 31220)</source>
        <translation>Montant pour les pompiers volontaires (ligne 31220)</translation>
    </message>
    <message>
        <source>Search and rescue volunteers&apos; amount (line 31240)</source>
        <translation>Montant pour les volontaires en recherche et sauvetage (ligne 31240)</translation>
    </message>
    <message>
        <source>Pension income amount (line 31400)</source>
        <translation>Montant pour revenu de pension (ligne 31400)</translation>
    </message>
    <message>
        <source>Interest paid on student loans (line 31900)</source>
        <translation>Intérêts payés sur vos prêts étudiants (ligne 31900)</translation>
    </message>
    <message>
        <source>Minimum tax carryover (line 40427)</source>
        <translation>Report de l&apos;impôt minimum (ligne 40427)</translation>
    </message>
    <message>
        <source>Medical expenses (line 33099)</source>
        <translation>Frais médicaux (ligne 33099)</translation>
    </message>
    <message>
        <source>Medical expenses for other dependants (line 33199)</source>
        <translation>Frais médicaux pour les autres personnes à charge (ligne 33199)</translation>
    </message>
    <message>
        <source>Taxable capital gains (line 12700)</source>
        <translation>Gains en capital imposables (ligne 12700)</translation>
    </message>
    <message>
        <source>Net capital losses of other years (line 25300)</source>
        <translation>Pertes en capital nettes d&apos;autres années (ligne 25300)</translation>
    </message>
    <message>
        <source>Capital gains deduction (line 25400)</source>
        <translation>Déduction pour gains en capital (ligne 25400)</translation>
    </message>
    <message>
        <source>Disability amount for self (line 31600)</source>
        <translation>Montant pour personnes handicapées pour vous-même (ligne 31600)</translation>
    </message>
    <message>
        <source>Disability amount claimed (line 31600)</source>
        <translation>Montant pour personnes handicapées demandé (ligne 31600)</translation>
    </message>
    <message>
        <source>Taxable other than eligible dividends (line 12010)</source>
        <translation>Montant imposable des dividendes autres que déterminés (ligne 12010)</translation>
    </message>
    <message>
        <source>Taxable eligible dividends (line 12000 minus line 12010)</source>
        <translation>Montant imposable des dividendes déterminés (ligne 12000 moins ligne 12010)</translation>
    </message>
    <message>
        <source>Tuition amount added to Schedule SK(S11) line 2</source>
        <translation>Frais de scolarité ajoutés à la ligne 2 de l&apos;annexe SK(S11)</translation>
    </message>
    <message>
        <source>blank: none</source>
        <translation>vide : aucun</translation>
    </message>
    <message>
        <source>Disability amount transferred from dependant (line 31800), claim %1: dependant number (0 for none)</source>
        <translation>Montant pour personnes handicapées transféré d&apos;une personne à charge (ligne 31800), demande %1 : numéro de la personne à charge (0 : aucune)</translation>
    </message>
    <message>
        <source>Provincial tax already on the federal return</source>
        <translation>Impôt provincial déjà inscrit dans la déclaration fédérale</translation>
    </message>
    <message>
        <source>Income in more than one jurisdiction (Form T2203)</source>
        <translation>Revenu dans plus d&apos;une administration (formulaire T2203)</translation>
    </message>
    <message>
        <source>Federal Schedule 2</source>
        <translation>Annexe 2 fédérale</translation>
    </message>
    <message>
        <source>Federal Schedule 3</source>
        <translation>Annexe 3 fédérale</translation>
    </message>
    <message>
        <source>Federal Schedule 9 (donations and gifts)</source>
        <translation>Annexe 9 fédérale (dons)</translation>
    </message>
    <message>
        <source>Federal Schedule 11 is in the return</source>
        <translation>L&apos;annexe 11 fédérale fait partie de la déclaration</translation>
    </message>
    <message>
        <source>Form T2203 (multiple jurisdictions)</source>
        <translation>Formulaire T2203 (administrations multiples)</translation>
    </message>
    <message>
        <source>Form T691 (minimum tax)</source>
        <translation>Formulaire T691 (impôt minimum)</translation>
    </message>
    <message>
        <source>Form T2017 (reserves on dispositions)</source>
        <translation>Formulaire T2017 (provisions sur les dispositions)</translation>
    </message>
    <message>
        <source>Form T1206 (tax on split income)</source>
        <translation>Formulaire T1206 (impôt sur le revenu fractionné)</translation>
    </message>
    <message>
        <source>Form T2036 (provincial foreign tax credit)</source>
        <translation>Formulaire T2036 (crédit provincial pour impôt étranger)</translation>
    </message>
    <message>
        <source>Spouse and eligible dependant claims (lines 30300 and 30400)</source>
        <translation>Montants pour époux et personne à charge admissible (lignes 30300 et 30400)</translation>
    </message>
    <message>
        <source>65 or older in 2020</source>
        <translation>65 ans ou plus en 2020</translation>
    </message>
    <message>
        <source>Under 18 in 2020</source>
        <translation>Moins de 18 ans en 2020</translation>
    </message>
    <message>
        <source>Immigrant or emigrant in 2020 (amounts prorated)</source>
        <translation>Immigrant ou émigrant en 2020 (montants calculés au prorata)</translation>
    </message>
    <message>
        <source>Has a spouse or common-law partner</source>
        <translation>A un époux ou conjoint de fait</translation>
    </message>
    <message>
        <source>Marital status changed in 2020</source>
        <translation>État civil changé en 2020</translation>
    </message>
    <message>
        <source>Spouse&apos;s taxable income (line 26000)</source>
        <translation>Revenu imposable de l&apos;époux (ligne 26000)</translation>
    </message>
    <message>
        <source>Spouse&apos;s net income (line 23600)</source>
        <translation>Revenu net de l&apos;époux (ligne 23600)</translation>
    </message>
    <message>
        <source>Spouse 65 or older</source>
        <translation>Époux de 65 ans ou plus</translation>
    </message>
    <message>
        <source>Spouse 18 or older</source>
        <translation>Époux de 18 ans ou plus</translation>
    </message>
    <message>
        <source>Spouse immigrated in 2020</source>
        <translation>Époux immigré en 2020</translation>
    </message>
    <message>
        <source>Spouse&apos;s amounts may be transferred (Schedule SK(S2))</source>
        <translation>Les montants de l&apos;époux peuvent être transférés (annexe SK(S2))</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Birth date (YYYY-MM-DD)</source>
        <translation>Date de naissance (AAAA-MM-JJ)</translation>
    </message>
    <message>
        <source>Relationship</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Infirm</source>
        <translation>Ayant une déficience</translation>
    </message>
    <message>
        <source>Province of the return&apos;s main tax</source>
        <translation>Province de l&apos;impôt principal de la déclaration</translation>
    </message>
    <message>
        <source>Days resident in Canada in 2020</source>
        <translation>Jours de résidence au Canada en 2020</translation>
    </message>
    <message>
        <source>Taxpayer</source>
        <translation>Contribuable</translation>
    </message>
    <message>
        <source>Federal return</source>
        <translation>Déclaration fédérale</translation>
    </message>
    <message>
        <source>Spouse or common-law partner</source>
        <translation>Époux ou conjoint de fait</translation>
    </message>
    <message>
        <source>Dependants</source>
        <translation>Personnes à charge</translation>
    </message>
    <message>
        <source>Spouse amount claimed (line 30300)</source>
        <translation>Montant pour époux ou conjoint de fait demandé (ligne 30300)</translation>
    </message>
    <message>
        <source>Date of birth (YYYY-MM-DD)</source>
        <translation>Date de naissance (AAAA-MM-JJ)</translation>
    </message>
    <message>
        <source>Social insurance number</source>
        <translation>Numéro d&apos;assurance sociale</translation>
    </message>
    <message>
        <source>Marital status on December 31, 2020</source>
        <translation>État civil au 31 décembre 2020</translation>
    </message>
    <message>
        <source>Marital status changed in 2020, on (YYYY-MM-DD)</source>
        <translation>État civil changé en 2020, le (AAAA-MM-JJ)</translation>
    </message>
    <message>
        <source>Spouse&apos;s first name</source>
        <translation>Prénom de l&apos;époux ou du conjoint de fait</translation>
    </message>
    <message>
        <source>Spouse&apos;s last name</source>
        <translation>Nom de l&apos;époux ou du conjoint de fait</translation>
    </message>
    <message>
        <source>Spouse&apos;s date of birth (YYYY-MM-DD)</source>
        <translation>Date de naissance de l&apos;époux ou du conjoint (AAAA-MM-JJ)</translation>
    </message>
    <message>
        <source>Spouse&apos;s social insurance number</source>
        <translation>Numéro d&apos;assurance sociale de l&apos;époux ou du conjoint</translation>
    </message>
    <message>
        <source>Province or territory of residence on December 31</source>
        <translation>Province ou territoire de résidence au 31 décembre</translation>
    </message>
    <message>
        <source>Married</source>
        <translation>Marié</translation>
    </message>
    <message>
        <source>Living common-law</source>
        <translation>Conjoint de fait</translation>
    </message>
    <message>
        <source>Widowed</source>
        <translation>Veuf</translation>
    </message>
    <message>
        <source>Divorced</source>
        <translation>Divorcé</translation>
    </message>
    <message>
        <source>Separated</source>
        <translation>Séparé</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Célibataire</translation>
    </message>
</context>
<context>
    <name>ReturnInfoPage</name>
    <message>
        <source>&amp;Add a dependant</source>
        <translation>&amp;Ajouter une personne à charge</translation>
    </message>
    <message>
        <source>&amp;Remove the dependant</source>
        <translation>&amp;Retirer la personne à charge</translation>
    </message>
    <message>
        <source>Form T2036</source>
        <translation>Formulaire T2036</translation>
    </message>
    <message>
        <source>Add a foreign tax credit</source>
        <translation>Ajouter un crédit pour impôt étranger</translation>
    </message>
    <message>
        <source>Remove the foreign tax credit</source>
        <translation>Retirer le crédit pour impôt étranger</translation>
    </message>
    <message>
        <source>%1 is in the return</source>
        <translation>%1 fait partie de la déclaration</translation>
    </message>
    <message>
        <source>Relationship of dependant %1</source>
        <translation>Lien de la personne à charge %1</translation>
    </message>
    <message>
        <source>Dependant %1 is infirm</source>
        <translation>La personne à charge %1 a une déficience</translation>
    </message>
    <message>
        <source>Dependant %1</source>
        <translation>Personne à charge %1</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>le nom dépasse %1 caractères</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date (YYYY-MM-DD)</source>
        <translation>« %1 » n&apos;est pas une date (AAAA-MM-JJ)</translation>
    </message>
    <message>
        <source>Form T2036, entry %1</source>
        <translation>Formulaire T2036, entrée %1</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Fils</translation>
    </message>
    <message>
        <source>Daughter</source>
        <translation>Fille</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Père</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Mère</translation>
    </message>
    <message>
        <source>Grandfather</source>
        <translation>Grand-père</translation>
    </message>
    <message>
        <source>Grandmother</source>
        <translation>Grand-mère</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>Frère</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>Sœur</translation>
    </message>
    <message>
        <source>Grandchild</source>
        <translation>Petit-enfant</translation>
    </message>
    <message>
        <source>Nephew</source>
        <translation>Neveu</translation>
    </message>
    <message>
        <source>Niece</source>
        <translation>Nièce</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Newfoundland and Labrador</source>
        <translation>Terre-Neuve-et-Labrador</translation>
    </message>
    <message>
        <source>Prince Edward Island</source>
        <translation>Île-du-Prince-Édouard</translation>
    </message>
    <message>
        <source>Nova Scotia</source>
        <translation>Nouvelle-Écosse</translation>
    </message>
    <message>
        <source>New Brunswick</source>
        <translation>Nouveau-Brunswick</translation>
    </message>
    <message>
        <source>Quebec</source>
        <translation>Québec</translation>
    </message>
    <message>
        <source>Ontario</source>
        <translation>Ontario</translation>
    </message>
    <message>
        <source>Manitoba</source>
        <translation>Manitoba</translation>
    </message>
    <message>
        <source>Alberta</source>
        <translation>Alberta</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>Colombie-Britannique</translation>
    </message>
    <message>
        <source>Yukon</source>
        <translation>Yukon</translation>
    </message>
    <message>
        <source>Northwest Territories</source>
        <translation>Territoires du Nord-Ouest</translation>
    </message>
    <message>
        <source>Saskatchewan</source>
        <translation>Saskatchewan</translation>
    </message>
    <message>
        <source>Nunavut</source>
        <translation>Nunavut</translation>
    </message>
    <message>
        <source>9 digits</source>
        <translation>9 chiffres</translation>
    </message>
    <message>
        <source>%1 is not a social insurance number (its check digit is wrong)</source>
        <translation>%1 n&apos;est pas un numéro d&apos;assurance sociale (son chiffre de contrôle est faux)</translation>
    </message>
    <message>
        <source>a social insurance number is nine digits</source>
        <translation>un numéro d&apos;assurance sociale a neuf chiffres</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>Not given</source>
        <translation>Non indiqué</translation>
    </message>
    <message>
        <source>Follows from the date of birth or the marital status above</source>
        <translation>Découle de la date de naissance ou de l&apos;état civil ci-dessus</translation>
    </message>
    <message>
        <source>a birth date after the end of 2020</source>
        <translation>une date de naissance après la fin de 2020</translation>
    </message>
    <message>
        <source>the date of a change in 2020 must be in 2020</source>
        <translation>la date d&apos;un changement en 2020 doit être en 2020</translation>
    </message>
    <message>
        <source>a return holds at most %1 dependants</source>
        <translation>une déclaration compte au plus %1 personnes à charge</translation>
    </message>
    <message>
        <source>a return holds at most %1 forms T2036</source>
        <translation>une déclaration compte au plus %1 formulaires T2036</translation>
    </message>
</context>
<context>
    <name>ReturnWindow</name>
    <message>
        <source>Return information</source>
        <translation>Renseignements de la déclaration</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>E&amp;xporter en PDF...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Explanation</source>
        <translation>&amp;Explication</translation>
    </message>
    <message>
        <source>Put the focus on an amount to see why it is what it is.</source>
        <translation>Placez le curseur sur un montant pour voir d&apos;où il vient.</translation>
    </message>
    <message>
        <source>The &amp;return file format</source>
        <translation>Le format du fichier de &amp;déclaration</translation>
    </message>
    <message>
        <source>&amp;About sktax</source>
        <translation>À &amp;propos de sktax</translation>
    </message>
    <message>
        <source>The change was not made: %1</source>
        <translation>La modification n&apos;a pas été faite : %1</translation>
    </message>
    <message>
        <source>there is no return to save</source>
        <translation>il n&apos;y a aucune déclaration à enregistrer</translation>
    </message>
    <message>
        <source>there is no return to print</source>
        <translation>il n&apos;y a aucune déclaration à imprimer</translation>
    </message>
    <message>
        <source>Saskatchewan return</source>
        <translation>Déclaration de la Saskatchewan</translation>
    </message>
    <message>
        <source>No new return</source>
        <translation>Aucune nouvelle déclaration</translation>
    </message>
    <message>
        <source>Open a return</source>
        <translation>Ouvrir une déclaration</translation>
    </message>
    <message>
        <source>Return files (*.json);;All files (*)</source>
        <translation>Fichiers de déclaration (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The return was refused</source>
        <translation>La déclaration a été refusée</translation>
    </message>
    <message>
        <source>The return was not saved</source>
        <translation>La déclaration n&apos;a pas été enregistrée</translation>
    </message>
    <message>
        <source>Save the return as</source>
        <translation>Enregistrer la déclaration sous</translation>
    </message>
    <message>
        <source>Export the return as PDF</source>
        <translation>Exporter la déclaration en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportée dans %1</translation>
    </message>
    <message>
        <source>The PDF was not written</source>
        <translation>Le PDF n&apos;a pas été écrit</translation>
    </message>
    <message>
        <source>The return was not printed</source>
        <translation>La déclaration n&apos;a pas été imprimée</translation>
    </message>
    <message>
        <source>About sktax</source>
        <translation>À propos de sktax</translation>
    </message>
    <message>
        <source>sktax %1

Prepares the 2020 Saskatchewan income-tax return: form SK428 and its schedules, calculated as you type.</source>
        <translation>sktax %1

Prépare la déclaration de revenus de la Saskatchewan pour 2020 : le formulaire SK428 et ses annexes, calculés pendant la saisie.</translation>
    </message>
    <message>
        <source>The return file format</source>
        <translation>Le format du fichier de déclaration</translation>
    </message>
    <message>
        <source>A return file is one JSON object: the taxpayer, the federal amounts the Saskatchewan forms read, the spouse, the dependants and what is entered on each form. File &gt; Save writes it; the Return information tab edits everything in it outside the forms.

The format, key by key:
%1

Explained with examples:
%2</source>
        <translation>Un fichier de déclaration est un objet JSON : le contribuable, les montants fédéraux que lisent les formulaires de la Saskatchewan, l&apos;époux, les personnes à charge et ce qui est inscrit dans chaque formulaire. Fichier &gt; Enregistrer l&apos;écrit; l&apos;onglet Renseignements de la déclaration modifie tout ce qu&apos;il contient hors des formulaires.

Le format, clé par clé :
%1

Expliqué avec des exemples :
%2</translation>
    </message>
    <message>
        <source>Schedule SK(S2)</source>
        <translation>Annexe SK(S2)</translation>
    </message>
    <message>
        <source>Schedule SK(S11)</source>
        <translation>Annexe SK(S11)</translation>
    </message>
    <message>
        <source>Form %1</source>
        <translation>Formulaire %1</translation>
    </message>
    <message>
        <source>%1 — page %2</source>
        <translation>%1 — page %2</translation>
    </message>
    <message>
        <source>Spouse — %1</source>
        <translation>Époux — %1</translation>
    </message>
    <message>
        <source>Calculated: an amount typed here is replaced by the calculation</source>
        <translation>Calculé : un montant inscrit ici est remplacé par le calcul</translation>
    </message>
    <message>
        <source>Spouse: </source>
        <translation>Époux : </translation>
    </message>
    <message>
        <source>No return: File &gt; New starts one, File &gt; Open opens one.</source>
        <translation>Aucune déclaration : Fichier &gt; Nouveau en commence une, Fichier &gt; Ouvrir en ouvre une.</translation>
    </message>
    <message>
        <source>Taxable income: %1    Saskatchewan tax (line 80): %2    Messages: %3</source>
        <translation>Revenu imposable : %1    Impôt de la Saskatchewan (ligne 80) : %2    Messages : %3</translation>
    </message>
    <message>
        <source>Taxable income: %1    Saskatchewan tax (line 80): %2    Messages: %3    Notices: %4</source>
        <translation>Revenu imposable : %1    Impôt de la Saskatchewan (ligne 80) : %2    Messages : %3    Avis : %4</translation>
    </message>
    <message>
        <source>Notice: </source>
        <translation>Avis : </translation>
    </message>
    <message>
        <source>New return</source>
        <translation>Nouvelle déclaration</translation>
    </message>
    <message>
        <source>The new return</source>
        <translation>La nouvelle déclaration</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved.</source>
        <translation>%1 a des modifications qui ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 line %2 (%3)</source>
        <translation>%1 ligne %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the spouse&apos;s %1</source>
        <translation>%1 de l&apos;époux ou conjoint de fait</translation>
    </message>
    <message>
        <source>the calculation would give %1 for %2, beyond the 10^12 a return file can hold</source>
        <translation>le calcul donnerait %1 pour %2, au-delà des 10^12 qu&apos;un fichier de déclaration peut contenir</translation>
    </message>
    <message>
        <source>%1&apos;s return (%2)</source>
        <translation>Déclaration de %1 (%2)</translation>
    </message>
    <message>
        <source>%1: this is the return&apos;s own file; choose another name</source>
        <translation>%1 : c&apos;est le fichier de la déclaration elle-même; choisissez un autre nom</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>New from &amp;last year&apos;s return...</source>
        <translation>Nouvelle à partir de la déclaration de l&apos;an &amp;dernier...</translation>
    </message>
    <message>
        <source>Export e-&amp;file...</source>
        <translation>Exporter la &amp;transmission électronique...</translation>
    </message>
    <message>
        <source>Rea&amp;dy to file?</source>
        <translation>&amp;Prête à produire?</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>the return&apos;s information</source>
        <translation>les renseignements de la déclaration</translation>
    </message>
    <message>
        <source>the spouse&apos;s information</source>
        <translation>les renseignements de l&apos;époux</translation>
    </message>
    <message>
        <source>No return opened yet</source>
        <translation>Aucune déclaration ouverte jusqu&apos;ici</translation>
    </message>
    <message>
        <source>there is no return to file</source>
        <translation>il n&apos;y a pas de déclaration à produire</translation>
    </message>
    <message>
        <source>Export the e-file lines</source>
        <translation>Exporter les lignes de la transmission électronique</translation>
    </message>
    <message>
        <source>E-file lines (*.efile);;All files (*)</source>
        <translation>Lignes de transmission électronique (*.efile);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The e-file was not written</source>
        <translation>La transmission électronique n&apos;a pas été écrite</translation>
    </message>
    <message>
        <source>Last year&apos;s return</source>
        <translation>La déclaration de l&apos;an dernier</translation>
    </message>
    <message>
        <source>There is no return.</source>
        <translation>Il n&apos;y a pas de déclaration.</translation>
    </message>
    <message>
        <source>Ready to file: the return has no message and no notice.</source>
        <translation>Prête à produire : la déclaration n&apos;a aucun message ni avis.</translation>
    </message>
    <message>
        <source>Not ready to file: first look at these.</source>
        <translation>Pas prête à produire : voyez d&apos;abord ceux-ci.</translation>
    </message>
    <message>
        <source>Ready to file?</source>
        <translation>Prête à produire?</translation>
    </message>
    <message>
        <source>there is no return</source>
        <translation>il n&apos;y a aucune déclaration</translation>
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
<context>
    <name>WorksheetRules</name>
    <message>
        <source>base %1 minus the dependant&apos;s net income %2, between 0 and %3</source>
        <translation>base %1 moins le revenu net de la personne à charge %2, entre 0 et %3</translation>
    </message>
    <message>
        <source>base %1 minus the dependant&apos;s net income %2, between 0 and %3, less %4 already claimed for the same dependant as eligible dependant (if negative, 0)</source>
        <translation>base %1 moins le revenu net de la personne à charge %2, entre 0 et %3, moins %4 déjà demandé pour la même personne comme personne à charge admissible (si négatif, 0)</translation>
    </message>
    <message>
        <source>disability amount %1 less %2 used by the dependant (if negative, 0)</source>
        <translation>montant pour personnes handicapées %1 moins %2 utilisé par la personne à charge (si négatif, 0)</translation>
    </message>
    <message>
        <source>disability amount %1 plus the supplement %2 less care expenses %3 above %4 (if negative, 0), less %5 used by the dependant (if negative, 0)</source>
        <translation>montant pour personnes handicapées %1 plus le supplément %2 moins les frais de garde %3 au-delà de %4 (si négatif, 0), moins %5 utilisé par la personne à charge (si négatif, 0)</translation>
    </message>
    <message>
        <source>maximum %1 × %2 / %3 days, less %4 of net income %5 above %6 (if negative, 0), then × %7 / %3 days</source>
        <translation>maximum %1 × %2 / %3 jours, moins %4 du revenu net %5 au-delà de %6 (si négatif, 0), puis × %7 / %3 jours</translation>
    </message>
    <message>
        <source>no dependant chosen</source>
        <translation>aucune personne à charge choisie</translation>
    </message>
    <message>
        <source>no supplement: 18 or older</source>
        <translation>aucun supplément : 18 ans ou plus</translation>
    </message>
    <message>
        <source>not 65 or older in the tax year</source>
        <translation>pas 65 ans ou plus dans l&apos;année</translation>
    </message>
    <message>
        <source>supplement %1 less care expenses %2 above %3 (if negative, 0)</source>
        <translation>supplément %1 moins les frais de garde %2 au-delà de %3 (si négatif, 0)</translation>
    </message>
    <message>
        <source>taxable amount of dividends other than eligible dividends %1 × %2 plus taxable amount of eligible dividends %3 × %4</source>
        <translation>montant imposable des dividendes autres que déterminés %1 × %2 plus montant imposable des dividendes déterminés %3 × %4</translation>
    </message>
</context>
</TS>
