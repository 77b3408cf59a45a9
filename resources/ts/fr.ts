<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 est disponible sur Windows et macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;En savoir plus &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 est disponible sur Windows, macOS et Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;En savoir plus &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Mise à jour : </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Rechercher des mises à jour &gt;</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation>Activer votre compte</translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation>Pour activer votre compte, définissez un mot de passe pour votre adresse e-mail enregistrée.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Le mot de passe doit comporter de 6 à 18 caractères</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation>Défini avec succès.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Lien de partage copié.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Cliquez ici pour sélectionner plusieurs éléments à télécharger.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Téléchargez ici de l&apos;audio Hi-Res ou de la vidéo HD.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Découvrez comment télécharger directement avec le navigateur web.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Lien de partage copié.</translation>
    </message>
</context>
<context>
    <name>BallWd</name>
    <message>
        <source>BallWd</source>
        <translation>BallWd</translation>
    </message>
</context>
<context>
    <name>BatchTitleWd</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Ignorer les fichiers déjà téléchargés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Changer de dossier</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Vous êtes actuellement connecté avec le mot de passe par défaut.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Veuillez le modifier pour protéger votre compte.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Le mot de passe doit comporter de 6 à 18 caractères</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Modifié avec succès.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Change email address</source>
        <translation>Modifier l&apos;adresse e-mail</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Vous ne pouvez modifier votre adresse e-mail qu&apos;une fois par 
mois. Le mot de passe est requis pour la vérification.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>E-mail actuel</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nouvel e-mail</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Votre adresse e-mail a été modifiée.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Saisissez votre mot de passe actuel</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Utilisez au moins 6 caractères</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Votre mot de passe a été modifié.</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Téléchargement en cours.&lt;br/&gt;Voulez-vous vraiment quitter ? Le téléchargement de certains fichiers ou la récupération de leurs données risque d&apos;échouer.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Confirmation de fermeture</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>DeleteMessageBox</source>
        <translation>DeleteMessageBox</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Le fichier a été téléchargé.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Cliquez pour voir &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>Téléchargements YouTube : télécharger trop de vidéos en peu de temps peut entraîner un blocage temporaire de votre IP par YouTube. Nous vous recommandons de limiter le nombre total de téléchargements (par ex. moins de 500 par jour) et de réduire le nombre maximal de tâches de téléchargement (par ex. 3 ou moins).</translation>
    </message>
</context>
<context>
    <name>DownloadedListWd</name>
    <message>
        <source>Find local files</source>
        <translation>Rechercher des fichiers locaux</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Ce titre est déjà dans votre playlist.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Voulez-vous vraiment supprimer la liste ?</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Aucun résultat pour </translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>downloaded_widget</source>
        <translation>downloaded_widget</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Ajouter à la playlist</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Ouvrir le lien dans le navigateur</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Corriger les tags MP3 automatiquement↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Trouver les paroles↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Ouvrir le lien dans le navigateur</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En file d&apos;attente</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Conversion de la musique</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Fusion de la vidéo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Le téléchargement nécessite une connexion au site source.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Aucun accès à ce contenu.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Cette vidéo est privée.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Signaler</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Conversion de la musique...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Fusion de la vidéo...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Waiting in queue</source>
        <translation>En file d&apos;attente</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Conversion de la musique...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Fusion de la vidéo...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>Téléchargement en cours(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Tâches de téléchargement max. :</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Tout démarrer</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tout mettre en pause</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Accélérer</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Téléchargements YouTube : une intensité élevée peut accélérer le téléchargement, mais entraîner un blocage temporaire de votre IP</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Voulez-vous vraiment supprimer la liste ?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 tâche</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 tâches</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Votre emplacement de téléchargement actuel est</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Vous pouvez le modifier dans les Paramètres.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Modifier l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>This folder cannot be written to.</source>
        <translation>Impossible d&apos;écrire dans ce dossier.</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Modifié avec succès.</translation>
    </message>
</context>
<context>
    <name>EraseWatermarkWd</name>
    <message>
        <source>EraseWatermarkWd</source>
        <translation>EraseWatermarkWd</translation>
    </message>
</context>
<context>
    <name>FilterList</name>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Date de mise en ligne</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Moins de 4 minutes</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 à 20 minutes</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Plus de 20 minutes</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Mot de passe oublié</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Pas d&apos;inquiétude. Nous vous enverrons un e-mail pour réinitialiser votre mot de passe.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Saisissez l&apos;adresse e-mail de votre compte</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer l&apos;e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Retour à la connexion</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Consultez votre boîte de réception ou vos spams pour réinitialiser le mot de passe.</translation>
    </message>
</context>
<context>
    <name>FullFrameWebview</name>
    <message>
        <source>FullFrameWebview</source>
        <translation>FullFrameWebview</translation>
    </message>
</context>
<context>
    <name>HandOffFailedNotice</name>
    <message>
        <source>Could not open</source>
        <translation>Ouverture impossible</translation>
    </message>
    <message>
        <source>The desktop has no program that opens this. Copy it to open it yourself:</source>
        <translation>Le bureau n’a aucun programme pour ouvrir ceci. Copiez-le pour l’ouvrir vous-même :</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Une question ? Consultez le &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centre d&apos;aide&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Comment télécharger</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Comment télécharger ?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>J&apos;ai compris !</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Recherchez par mots-clés ou collez des URL, puis cliquez sur le bouton Rechercher.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Astuce 1. Cliquez sur « MP3 » ou « MP4 » pour télécharger directement selon vos Paramètres.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Astuce 2. Cliquez sur « Télécharger » pour choisir le format et la qualité, puis télécharger.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, compris.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Cliquez sur « %3&lt;span style=&quot;font-size:12pt;&quot;&gt; » pour télécharger en un seul clic. Votre format et votre qualité actuels sont %1 et %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Comment télécharger depuis les sites</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Comment télécharger depuis les sites pris en charge ?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>J&apos;ai compris !</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Mot de passe oublié &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Nouveau ? Inscrivez-vous  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Connexion réussie</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Échec de la connexion.</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so the password cannot be remembered.</source>
        <translation>Aucun trousseau n’est disponible sur ce bureau : le mot de passe ne peut pas être mémorisé.</translation>
    </message>
</context>
<context>
    <name>MainMidWidget</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Supprimer le filigrane</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargés</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Accédez au site web qui vous intéresse.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Lisez la vidéo ou la musique que vous voulez télécharger.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Lisez la vidéo que vous voulez télécharger.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Lisez la musique ou la vidéo que vous voulez télécharger.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Cliquez sur Télécharger et choisissez la qualité.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>MainMidWidget</source>
        <translation>MainMidWidget</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Coller l&apos;URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centre d&apos;aide</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Coller le lien</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tout mettre en pause</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Tout démarrer</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centre d&apos;aide</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>MenuButton</source>
        <translation>MenuButton</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Fast Download button</source>
        <translation>Bouton de téléchargement rapide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Cliquez ici pour télécharger musique et vidéos</translation>
    </message>
    <message>
        <source>MultiCefBrowser</source>
        <translation>MultiCefBrowser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Comment télécharger</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Rien à analyser. Lisez d&apos;abord une vidéo ou un fichier audio.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autorisez TikTok pour pouvoir télécharger vos favoris, vos vidéos « J&apos;aime » et vos vidéos privées.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autorisez YouTube pour pouvoir télécharger les vidéos soumises à une limite d&apos;âge, « À regarder plus tard », les vidéos « J&apos;aime » et le contenu privé.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Comment télécharger ?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Recherchez par mots-clés ou collez une URL ici</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Sites populaires</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Tout afficher&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Voir le guide de démarrage rapide</translation>
    </message>
</context>
<context>
    <name>MusicHomeSite</name>
    <message>
        <source>HomeSite</source>
        <translation>HomeSite</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Tout lire</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>NetworkError</source>
        <translation>NetworkError</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Vérifiez votre connexion 
réseau.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Réessayer</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>Protocole non pris en charge</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>Échec de l&apos;initialisation</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL mal formée</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>Fonction non intégrée</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>Impossible de résoudre le proxy</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>Impossible de résoudre l&apos;hôte</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>Réponse inattendue du serveur</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>Accès distant refusé</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP : échec de l&apos;acceptation</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP : réponse inattendue au mot de passe</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP : délai d&apos;acceptation dépassé</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP : réponse PASV inattendue</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP : format 227 inattendu</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP : hôte introuvable</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>Problème HTTP/2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP : impossible de définir le type</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>Fichier incomplet</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP : impossible de récupérer le fichier</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>Erreur de commande QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>Le serveur HTTP a renvoyé une erreur</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>Erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>Délai d&apos;attente dépassé</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP : échec de PORT</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP : REST inutilisable</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>Erreur de plage</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>Erreur HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>Erreur de connexion SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>Reprise du téléchargement impossible</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP : liaison impossible</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP : échec de la recherche</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>Fonction introuvable</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>Interrompu par le programme</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>Argument de fonction incorrect</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>Échec de l&apos;interface réseau</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>Trop de redirections</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>Option inconnue</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>Syntaxe d&apos;option Telnet incorrecte</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>OBSOLETE50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>OBSOLETE51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>Aucune donnée reçue</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>Moteur SSL introuvable</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>Impossible de définir le moteur SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>Erreur d&apos;envoi</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>Erreur de réception</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>Problème de certificat SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>Erreur de chiffrement SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>Échec de la vérification du pair</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>Encodage du contenu incorrect</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>URL LDAP non valide</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>Taille de fichier maximale dépassée</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>Impossible d&apos;utiliser SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>Échec du renvoi des données</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>Échec de l&apos;initialisation du moteur SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP : introuvable</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP : autorisation refusée</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>Disque distant plein</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP : opération non autorisée</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP : ID de transfert inconnu</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>Le fichier distant existe déjà</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP : utilisateur inexistant</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>Échec de la conversion</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>Conversion requise</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>Fichier de certificats CA SSL incorrect</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>Fichier distant introuvable</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>Erreur SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>Échec de la fermeture SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>Socket non prêt</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>Fichier de révocation SSL incorrect</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>Erreur d&apos;émetteur SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP : échec de PRET</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP : erreur CSeq</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP : erreur de session</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP : liste de fichiers incorrecte</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>Échec du transfert par blocs</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>Aucune connexion disponible</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL : la clé publique épinglée ne correspond pas</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL : statut de certificat non valide</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>Erreur de flux HTTP/2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>Appel d&apos;API récursif</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>Erreur d&apos;authentification</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>Problème HTTP/3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>Erreur de connexion QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>Erreur d&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>Erreur d&apos;analyse de l&apos;URL</translation>
    </message>
    <message>
        <source>THIS ADDRESS ON YOUR COMPUTER CANNOT BE REACHED FROM A PAGE ON ANOTHER SITE</source>
        <translation>Cette adresse de votre ordinateur n&apos;est pas accessible depuis une page d&apos;un autre site</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP : requête non valide</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP : non autorisé</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP : accès interdit</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP : fichier introuvable</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP : ressource interdite</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP : non acceptable</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP : authentification du proxy requise</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP : définitivement indisponible</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP : échec de la condition préalable</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP : URI de requête trop long</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP : erreur interne du serveur</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP : le serveur ne prend pas en charge la requête</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP : erreur de passerelle</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP : service indisponible</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>Aucun fichier pour l&apos;instant</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Recherchez des mots-clés ou collez une URL depuis l&apos;&lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Accueil&lt;/span&gt; pour télécharger des fichiers.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Si vous ne trouvez pas le fichier téléchargé, consultez &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Téléchargés&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PageMessageDispatcher</name>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Modifier l&apos;emplacement du fichier</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse URL</source>
        <translation>Analyser l&apos;URL</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Si la qualité choisie n&apos;est pas disponible, les fichiers seront enregistrés dans la qualité disponible la plus proche.</translation>
    </message>
    <message>
        <source>Parse Window</source>
        <translation>Fenêtre d&apos;analyse</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Collez l&apos;URL à télécharger</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Collez une URL par ligne. Appuyez sur Entrée pour ajouter d&apos;autres URL.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Télécharger en</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sous-titres/Paroles</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Emplacement du fichier</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Détecter automatiquement les URL du presse-papiers  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Choisir l&apos;emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Aucune URL valide</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation>Aucune musique</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>L&apos;audio M4A n&apos;est pas pris en charge sur %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
</context>
<context>
    <name>PlaylistBox</name>
    <message>
        <source>PlaylistBox</source>
        <translation>PlaylistBox</translation>
    </message>
    <message>
        <source>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</source>
        <translation>Cette vidéo fait partie d&apos;une playlist. Voulez-vous afficher toute la playlist ou seulement l&apos;extrait ?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Télécharger la playlist</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Télécharger l&apos;extrait</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Certains liens sont des vidéos individuelles d&apos;une playlist. Voulez-vous télécharger toute la playlist ou seulement l&apos;extrait ?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>File de lecture</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>%1 titres dans la playlist</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erreur réseau. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Si le téléchargement échoue, signalez-nous le problème. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Le signalement sera envoyé à l&apos;équipe d&apos;assistance</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Décrivez le problème en détail (1 000 caractères max.)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Écrivez votre question (facultatif)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Indiquez votre adresse e-mail de contact</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Saisissez votre e-mail (obligatoire)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>L&apos;e-mail ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Saisissez une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>No support service is configured in this build, so the report is not sent.</source>
        <translation>Aucun service d&apos;assistance n&apos;est configuré dans cette version : le signalement n&apos;est pas envoyé.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Ce contenu est privé ou indisponible</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Autorisez l&apos;accès pour télécharger les vidéos soumises à une limite d&apos;âge,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>« À regarder plus tard », les vidéos « J&apos;aime » et d&apos;autres contenus privés.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Après la connexion, relancez la recherche pour accéder au contenu.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Aucun accès à ce contenu</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Demandez à la personne qui a publié le contenu de vous donner accès,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>vous pourrez alors le télécharger.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Autorisez TikTok pour activer la recherche dans l&apos;application et télécharger</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>vos favoris, vos vidéos « J&apos;aime » et vos contenus privés.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Vous ne pouvez télécharger que vos propres favoris.</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Recherchez par nom d&apos;utilisateur, hashtag ou tout terme lié au sujet qui vous intéresse.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Copiez une URL TikTok, puis cliquez sur « + Coller » pour télécharger.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Recherchez n&apos;importe quelle vidéo à télécharger.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copiez un lien vidéo ou musique, puis cliquez sur « + Coller l&apos;URL » pour télécharger.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copiez un lien vidéo, puis cliquez sur « + Coller l&apos;URL » pour télécharger.</translation>
    </message>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Recherchez par titre, artiste, album ou paroles.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Recherchez n&apos;importe quel contenu à télécharger.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copiez un lien musique ou vidéo, puis cliquez sur « + Coller l&apos;URL » pour télécharger.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Modifier </translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Échec du téléchargement, veuillez réessayer</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Photo ajoutée au dossier local : </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Vérifiez votre connexion réseau</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Échec de l&apos;ajout.</translation>
    </message>
</context>
<context>
    <name>SearchListItemAudioWd</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>SearchListItemVideoWd</name>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>SearchListItemWd</name>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Cette vidéo existe en plusieurs langues (pistes audio). Choisissez simplement celle que vous préférez.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Échec de l&apos;ajout.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
</context>
<context>
    <name>SearchListNextWd</name>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History</source>
        <translation>Historique de recherche</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Essayez d&apos;autres mots-clés ou &lt;span style=&quot;color: %1;&quot;&gt;contactez-nous &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>Cette chaîne n&apos;a aucune vidéo.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Cet utilisateur n&apos;a publié aucune vidéo.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Les vidéos « J&apos;aime » de cet utilisateur sont privées ou vides.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Les favoris de cet utilisateur sont vides.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;L&apos;URL saisie n&apos;est pas valide ou le site n&apos;est pas pris en charge. &lt;br/&gt;Saisissez des mots pour réessayer ou &lt;span style=&quot;color: %1;&quot;&gt;contactez-nous &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchOptionBuilder</name>
    <message>
        <source>Original Audio</source>
        <translation>Audio d&apos;origine</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Sélectionnés</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Certaines vidéos n&apos;ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Tout afficher &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Aucun autre résultat</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Sélectionnez les éléments à télécharger.</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Les fichiers sont déjà téléchargés.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Télécharger le hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Télécharger la playlist</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Le téléchargement nécessite une connexion au site source.</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Connectez-vous à votre compte TikTok pour rechercher</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Ce contenu est privé ou indisponible</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autorisez TikTok pour activer la recherche dans l&apos;application et télécharger</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>vos favoris, vos vidéos « J&apos;aime » et vos vidéos privées.</translation>
    </message>
    <message>
        <source> views</source>
        <translation> vues</translation>
    </message>
</context>
<context>
    <name>SearchTitleWd</name>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Téléchargement groupé</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>Téléchargement groupé</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Télécharger la playlist</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Télécharger la chaîne</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Télécharger le compte</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  vidéos</translation>
    </message>
</context>
<context>
    <name>SetPasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Changer de dossier</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Inscription gratuite</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>En vous inscrivant, vous acceptez nos Conditions d&apos;utilisation.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Vous avez déjà un compte ? Se connecter &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Inscription réussie.</translation>
    </message>
</context>
<context>
    <name>SourceList</name>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>YouTubeMusic</source>
        <translation>YouTubeMusic</translation>
    </message>
    <message>
        <source>Jamendo</source>
        <translation>Jamendo</translation>
    </message>
    <message>
        <source>4Shared</source>
        <translation>4Shared</translation>
    </message>
    <message>
        <source>SoundCloud</source>
        <translation>SoundCloud</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 is already running but does not answer. Close it, or end it in the system monitor, and start %1 again.</source>
        <translation>%1 est déjà en cours d&apos;exécution mais ne répond pas. Fermez-le, ou arrêtez-le dans le moniteur système, puis relancez %1.</translation>
    </message>
    <message>
        <source>%1 cannot use its library database, so it will quit without changing anything.

%2

Make sure the file and its folder can be read and written, then start %1 again.</source>
        <translation>%1 ne peut pas utiliser la base de données de sa bibliothèque ; il va donc quitter sans rien modifier.

%2

Vérifiez que le fichier et son dossier sont accessibles en lecture et en écriture, puis relancez %1.</translation>
    </message>
    <message>
        <source>The library database was damaged and could not be read. It has been moved aside and kept as:

%1

%2 has started a new, empty library. Downloaded files stay where they are.</source>
        <translation>La base de données de la bibliothèque était endommagée et n&apos;a pas pu être lue. Elle a été mise de côté et conservée sous :

%1

%2 a créé une nouvelle bibliothèque vide. Les fichiers téléchargés restent où ils sont.</translation>
    </message>
    <message>
        <source>%1 cannot use its data folder, so it will quit without changing anything.

%2</source>
        <translation>%1 ne peut pas utiliser son dossier de données ; il va donc quitter sans rien modifier.

%2</translation>
    </message>
    <message>
        <source>The library is held by the lock file

%1

which names %2. Once that run has ended (for example, its computer was switched off), this file may be deleted; then start %3 again.</source>
        <translation>La bibliothèque est retenue par le fichier de verrou

%1

qui désigne %2. Une fois cette exécution terminée (par exemple, si son ordinateur a été éteint), ce fichier peut être supprimé ; relancez ensuite %3.</translation>
    </message>
    <message>
        <source>no process</source>
        <translation>aucun processus</translation>
    </message>
    <message>
        <source>process %1 in session %2</source>
        <translation>processus %1 dans la session %2</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processus %1</translation>
    </message>
    <message>
        <source>%1 is already running on this computer on the same library (%2), in another session or sandbox. Close it there, then start %1 again.</source>
        <translation>%1 est déjà en cours d&apos;exécution sur cet ordinateur avec la même bibliothèque (%2), dans une autre session ou un bac à sable. Fermez-le là-bas, puis redémarrez %1.</translation>
    </message>
    <message>
        <source>%1 is already running on the same library on the computer %2 (%3). Close it there, then start %1 again.

If that computer was switched off without closing %1, the lock file

%4

may be deleted; then start %1 again.</source>
        <translation>%1 est déjà en cours d&apos;exécution avec la même bibliothèque sur l&apos;ordinateur %2 (%3). Fermez-le là-bas, puis redémarrez %1.

Si cet ordinateur a été éteint sans fermer %1, le fichier de verrou

%4

peut être supprimé ; redémarrez ensuite %1.</translation>
    </message>
    <message>
        <source>Another run of %1 (%2) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>Une autre instance de %1 (%2) a repris cette bibliothèque ; %1 a donc cessé de l&apos;utiliser et se ferme.</translation>
    </message>
    <message>
        <source>Another run of %1 on the computer %2 (%3) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>Une autre instance de %1 sur l&apos;ordinateur %2 (%3) a repris cette bibliothèque ; %1 a donc cessé de l&apos;utiliser et se ferme.</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation>StdMessageBox</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation>Arrêter le téléchargement du direct ?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Ne plus me le rappeler.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>This desktop has no system tray, so closing the window closes the application.</source>
        <translation>Ce bureau n&apos;a pas de zone de notification : fermer la fenêtre ferme l&apos;application.</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>Open a new tab</source>
        <translation>Ouvrir un nouvel onglet</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>Tous les sites</translation>
    </message>
</context>
<context>
    <name>TitleWd</name>
    <message>
        <source>Search or Paste URL</source>
        <translation>Rechercher ou coller une URL</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Coller l&apos;URL</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>UnwrittenChangesBox</name>
    <message>
        <source>The disk is full, so changes could not be saved and are lost (%1 in all); free some room on the disk so that your changes are kept next time.</source>
        <translation>Le disque est plein : des modifications n&apos;ont pas pu être enregistrées et seront perdues (%1 au total) ; libérez de l&apos;espace sur le disque pour que vos modifications soient conservées la prochaine fois.</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Vous utilisez la dernière version %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Une nouvelle version %1 est disponible. Voulez-vous mettre à jour maintenant ?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Veuillez réessayer, ou téléchargez les mises à jour manuellement depuis notre site web.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Cliquez ici pour télécharger &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Mise à jour requise</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Vous utilisez une version obsolète. Mettez à jour maintenant pour continuer. Cela ne prend que quelques instants.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Quitter fermera %1 et arrêtera la mise à jour. 
Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Vous êtes à jour !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Vous utilisez la dernière version %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Téléchargement des mises à jour</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Les mises à jour disponibles seront téléchargées et installées automatiquement ; vous pouvez aussi les télécharger manuellement depuis notre site web.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Cliquez ici pour télécharger &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Exécuter en arrière-plan</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Échec de l&apos;analyse</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sous-titres/Paroles</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source> views</source>
        <translation> vues</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Changer de dossier</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Vous êtes à jour !</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>Vous souhaitez :</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Fermer l&apos;application</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>diskFullDialog</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Espace disque insuffisant. Continuer peut provoquer un plantage ou l&apos;échec des téléchargements. Voulez-vous changer le dossier de téléchargement ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Téléchargement en un clic</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Certaines vidéos peuvent ne pas exister dans la qualité choisie. Elles seront alors téléchargées dans la qualité la plus proche de votre réglage.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sous-titres/Paroles</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Choisissez une langue de sous-titres à télécharger (si disponible).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Choisissez une langue audio à télécharger (si disponible).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Tâches de téléchargement max.</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 tâche</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 tâches</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 tâches</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 tâches</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 tâches</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 tâches</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Une intensité élevée peut améliorer les performances globales de téléchargement, mais aussi entraîner un blocage temporaire de votre adresse IP par YouTube.</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Téléchargements YouTube : une intensité élevée peut accélérer le téléchargement, mais entraîner un blocage temporaire de votre IP.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Ignorer les doublons dans les playlists et les résultats de recherche</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Téléchargement groupé : ignorer les fichiers existants</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Reprendre les téléchargements interrompus au démarrage de l&apos;application</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Télécharger les paroles</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>Enregistrer les paroles dans des fichiers locaux</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Enregistrer les paroles dans les tags ID3 (format USLT)</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Meilleure qualité</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Choisir l&apos;emplacement d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>Fonctionnalités</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Date de mise en ligne</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Emplacement de téléchargement</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Vider le cache</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Libérez de l&apos;espace disque sans supprimer les fichiers téléchargés.</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Lancer le programme au démarrage</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Masquer les sites pour adultes dans le programme</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB de cache, vider maintenant&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>de cache</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>vider maintenant&gt;</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Choisir l&apos;emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Files can&apos;t be saved in this folder. Please choose another one.</source>
        <translation>Impossible d&apos;enregistrer des fichiers dans ce dossier. Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>New downloads go here; older files are not moved.</source>
        <translation>Les nouveaux téléchargements seront enregistrés ici ; les fichiers existants ne sont pas déplacés.</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop the program from running on startup.</source>
        <translation>Impossible d&apos;empêcher le lancement du programme au démarrage.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the program run on startup.</source>
        <translation>Impossible de lancer le programme au démarrage.</translation>
    </message>
    <message>
        <source>Clear the browser&apos;s cached files and cookies? Sites you signed in to within the program will ask you to sign in again.</source>
        <translation>Effacer les fichiers en cache et les cookies du navigateur ? Les sites auxquels vous êtes connecté dans le programme vous demanderont de vous reconnecter.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB de cache vidés.</translation>
    </message>
    <message>
        <source>clearing...</source>
        <translation>nettoyage...</translation>
    </message>
</context>
<context>
    <name>image_buttonClass</name>
    <message>
        <source>image_button</source>
        <translation>image_button</translation>
    </message>
    <message>
        <source>123</source>
        <translation>123</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>À la fermeture du panneau</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Afficher une notification à la fin d&apos;un téléchargement</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Réduire dans la zone de notification à la fermeture</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Afficher tout le contenu pour adultes</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>repair_dialog</source>
        <translation>repair_dialog</translation>
    </message>
    <message>
        <source>YouTube downloads are being fixed</source>
        <translation>Les téléchargements YouTube sont en cours de réparation</translation>
    </message>
    <message>
        <source>We are working on it.</source>
        <translation>Nous y travaillons.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Décrivez votre problème et joignez une capture d&apos;écran pour que nous puissions vous aider à le résoudre.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Sous-titres/Paroles</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Échec de l&apos;analyse</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Connectez-vous à votre compte YouTube, puis réessayez.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Modifier </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifications</translation>
    </message>
</context>
</TS>
