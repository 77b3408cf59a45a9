<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is beschikbaar voor Windows en macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Meer informatie &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is beschikbaar voor Windows, macOS en Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Meer informatie &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Bijgewerkt: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Controleren op updates &gt;</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation>Activeer je account</translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation>Stel een wachtwoord in voor je geregistreerde e-mailadres om je account te activeren.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Het wachtwoord moet 6-18 tekens lang zijn</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation>Ingesteld.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Deellink gekopieerd.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Klik hier om meerdere items te selecteren die je wilt downloaden.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Download hier Hi-Res-audio of HD-video.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Lees hoe je rechtstreeks met de webbrowser downloadt.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Deellink gekopieerd.</translation>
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
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Opslaglocatie:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Gedownloade overslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Je bent momenteel ingelogd met het standaardwachtwoord.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Wijzig het om je account veilig te houden.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Nieuw wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Het wachtwoord moet 6-18 tekens lang zijn</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Gewijzigd.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Change email address</source>
        <translation>E-mailadres wijzigen</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Je kunt je e-mailadres maar één keer per 
maand wijzigen. Ter verificatie is je wachtwoord nodig.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Huidig e-mailadres</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nieuw e-mailadres</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Huidig wachtwoord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Je e-mailadres is gewijzigd.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Huidig wachtwoord</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Nieuw wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Voer je huidige wachtwoord in</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Gebruik 6 of meer tekens</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Je wachtwoord is gewijzigd.</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Bezig met downloaden.&lt;br/&gt;Weet je zeker dat je wilt afsluiten? Sommige bestanden worden dan mogelijk niet gedownload of hun gegevens niet opgehaald.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Afsluiten</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Download voltooid</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Bestand gedownload.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Klik om te bekijken &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>Voor YouTube-downloads: als je in korte tijd te veel video&apos;s downloadt, kan YouTube je IP-adres tijdelijk blokkeren. We raden aan het totale aantal downloads te beperken (bijv. minder dan 500 per dag) en het maximale aantal downloadtaken te verlagen (bijv. 3 of minder).</translation>
    </message>
</context>
<context>
    <name>DownloadedListWd</name>
    <message>
        <source>Find local files</source>
        <translation>Lokale bestanden zoeken</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Dit nummer staat al in je afspeellijst.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Weet je zeker dat je de lijst wilt verwijderen?</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Geen resultaten gevonden voor </translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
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
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Toevoegen aan afspeellijst</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link openen in browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>MP3-tags automatisch herstellen↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Songtekst zoeken↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Bestand bestaat niet</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Download beëindigen</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link openen in browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Download beëindigen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In de wachtrij</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Muziek converteren</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Video samenvoegen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Voor deze download moet je inloggen op de bronsite.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Geen toegang tot deze inhoud.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Dit is een privévideo.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Melden</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Muziek converteren...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Video samenvoegen...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Waiting in queue</source>
        <translation>In de wachtrij</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Muziek converteren...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Video samenvoegen...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>Bezig met downloaden(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Max. downloadtaken:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alles starten</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alles pauzeren</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Versnellen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Voor YouTube-downloads: een hoge intensiteit kan de snelheid verhogen, maar kan leiden tot een tijdelijke IP-blokkade</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Weet je zeker dat je de lijst wilt verwijderen?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 taak</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 taken</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Je huidige downloadlocatie is</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Je kunt dit wijzigen in Instellingen.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Bestandslocatie wijzigen</translation>
    </message>
    <message>
        <source>This folder cannot be written to.</source>
        <translation>Er kan niet naar deze map worden geschreven.</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Gewijzigd.</translation>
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
        <translation>Duur</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Uploaddatum</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Korter dan 4 minuten</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 - 20 minuten</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Langer dan 20 minuten</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Deze maand</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dit jaar</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Wachtwoord vergeten</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Geen zorgen. We sturen je een e-mail om je wachtwoord opnieuw in te stellen.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Voer je geregistreerde e-mailadres in</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-mail verzenden</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Terug naar inloggen</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Controleer je inbox of spammap om je wachtwoord opnieuw in te stellen.</translation>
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
        <translation>Kan niet openen</translation>
    </message>
    <message>
        <source>The desktop has no program that opens this. Copy it to open it yourself:</source>
        <translation>Het bureaublad heeft geen programma dat dit opent. Kopieer het om het zelf te openen:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vragen? Ga naar het &lt;span style=&quot;text-decoration: underline;&quot;&gt;Helpcentrum&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Hoe download ik</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Hoe download ik?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Begrepen!</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Zoek op trefwoorden of plak URL&apos;s. Klik daarna op de knop Zoeken.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Tip 1. Klik op de knop &quot;MP3&quot; of &quot;MP4&quot; om direct te downloaden volgens je instellingen.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Tip 2. Klik op de knop &quot;Downloaden&quot; om indeling en kwaliteit te kiezen en te downloaden.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>Oké, begrepen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Klik op &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; om met één klik te downloaden. Je huidige indeling en kwaliteit zijn %1 en %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Downloaden van sites</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Hoe download ik van ondersteunde sites?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Begrepen!</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Wachtwoord onthouden</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Wachtwoord vergeten &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Nieuw hier? Registreren  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Ingelogd</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Inloggen mislukt.</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so the password cannot be remembered.</source>
        <translation>Er is geen sleutelhanger beschikbaar op dit bureaublad, dus het wachtwoord kan niet worden onthouden.</translation>
    </message>
</context>
<context>
    <name>MainMidWidget</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browsen</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Producten</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Watermerk verwijderen</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Ga naar de website die je interesseert.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Speel de video of muziek af die je wilt downloaden.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Speel de video af die je wilt downloaden.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Speel de muziek of video af die je wilt downloaden.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Klik op Downloaden en kies de kwaliteit.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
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
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL plakken</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Helpcentrum</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Link plakken</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alles pauzeren</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alles starten</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Helpcentrum</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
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
        <translation>Knop voor snel downloaden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Klik hier om muziek en video&apos;s te downloaden</translation>
    </message>
    <message>
        <source>MultiCefBrowser</source>
        <translation>MultiCefBrowser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Hoe download ik</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Niets om te analyseren. Speel eerst een video of audiobestand af.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autoriseer TikTok om favorieten, video&apos;s die je leuk vindt en privévideo&apos;s te kunnen downloaden.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autoriseer YouTube om video&apos;s met leeftijdsbeperking, Later bekijken, video&apos;s die je leuk vindt en privé-inhoud te kunnen downloaden.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Inloggen</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Hoe download ik?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Zoek op trefwoorden of plak hier een URL</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Populaire sites</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Alles bekijken&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Alles bekijken</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Snelstartgids bekijken</translation>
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
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Alles afspelen</translation>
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
        <translation>Netwerkfout</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Controleer je 
netwerkverbinding.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>Protocol niet ondersteund</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>Initialisatie mislukt</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>Ongeldige URL</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>Functie niet ingebouwd</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>Proxy kan niet worden gevonden</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>Host kan niet worden gevonden</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>Kan geen verbinding maken</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>Onverwacht antwoord van server</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>Externe toegang geweigerd</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP: verbinding accepteren mislukt</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP: onverwacht antwoord op wachtwoord</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP: time-out bij accepteren</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP: onverwacht PASV-antwoord</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP: onverwacht 227-formaat</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP: host kan niet worden bepaald</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP/2-probleem</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP: type kan niet worden ingesteld</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>Onvolledig bestand</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP: bestand kan niet worden opgehaald</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>Fout in QUOTE-opdracht</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP-server gaf een fout</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>Schrijffout</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>Uploaden mislukt</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>Leesfout</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP: PORT mislukt</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP: REST niet bruikbaar</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>Bereikfout</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST-fout</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL-verbindingsfout</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>Download kan niet worden hervat</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>Bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP: binden mislukt</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP: zoeken mislukt</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>Functie niet gevonden</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>Afgebroken door het programma</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>Ongeldig functieargument</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>Netwerkinterface mislukt</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>Te veel omleidingen</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>Onbekende optie</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>Ongeldige syntaxis van Telnet-optie</translation>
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
        <translation>Geen gegevens ontvangen</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL-engine niet gevonden</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL-engine kan niet worden ingesteld</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>Verzendfout</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>Ontvangstfout</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>Probleem met SSL-certificaat</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL-versleutelingsfout</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>Verificatie van de server mislukt</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>Ongeldige inhoudscodering</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>Ongeldige LDAP-URL</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>Maximale bestandsgrootte overschreden</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>SSL kan niet worden gebruikt</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>Opnieuw verzenden mislukt</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>Initialisatie van SSL-engine mislukt</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>Inloggen geweigerd</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: niet gevonden</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: geen toestemming</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>Externe schijf vol</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: ongeldige bewerking</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: onbekende overdrachts-ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>Extern bestand bestaat al</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: gebruiker bestaat niet</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>Conversie mislukt</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>Conversie vereist</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>Ongeldig SSL-CA-certificaatbestand</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>Extern bestand niet gevonden</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH-fout</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>Afsluiten van SSL mislukt</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>Socket niet gereed</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>Ongeldig SSL-intrekkingslijstbestand</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>Fout bij SSL-uitgever</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP: PRET mislukt</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP: CSeq-fout</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP: sessiefout</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP: ongeldige bestandslijst</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>Overdracht in blokken mislukt</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>Geen verbinding beschikbaar</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL: vastgezette openbare sleutel komt niet overeen</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL: ongeldige certificaatstatus</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP/2-streamfout</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>Recursieve API-aanroep</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>Verificatiefout</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP/3-probleem</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC-verbindingsfout</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>Fout bij openen van bestand</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>Interne fout</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>Downloadfout</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>Fout bij analyseren van URL</translation>
    </message>
    <message>
        <source>THIS ADDRESS ON YOUR COMPUTER CANNOT BE REACHED FROM A PAGE ON ANOTHER SITE</source>
        <translation>Dit adres op je computer is niet bereikbaar vanaf een pagina van een andere site</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: ongeldig verzoek</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: niet geautoriseerd</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: toegang verboden</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: bestand niet gevonden</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: bron verboden</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: niet acceptabel</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: proxyverificatie vereist</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: niet meer beschikbaar</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: voorwaarde niet voldaan</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: verzoek-URI te lang</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: interne serverfout</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: server ondersteunt het verzoek niet</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: gatewayfout</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: service niet beschikbaar</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>Nog geen bestanden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoek op trefwoorden of plak een URL op &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Start&lt;/span&gt; om bestanden te downloaden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Kun je het gedownloade bestand niet vinden? Kijk dan bij &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Gedownload&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PageMessageDispatcher</name>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Bestandslocatie wijzigen</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse URL</source>
        <translation>URL analyseren</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Als de gekozen kwaliteit niet beschikbaar is, worden bestanden opgeslagen in de meest vergelijkbare kwaliteit.</translation>
    </message>
    <message>
        <source>Parse Window</source>
        <translation>Analysevenster</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Plak de URL om te downloaden</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Plak één URL per regel. Druk op Enter om meer URL&apos;s toe te voegen.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Downloaden als</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Ondertitels/songteksten</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Bestandslocatie</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>URL op klembord automatisch herkennen  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Geen geldige URL</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation>Geen muziek</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>M4A-audio wordt niet ondersteund op %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Opnieuw afspelen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Afspeellijst</translation>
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
        <translation>Deze video maakt deel uit van een afspeellijst. Wil je de hele afspeellijst tonen of alleen de clip?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Afspeellijst downloaden</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Clip downloaden</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Sommige links zijn losse video&apos;s in een afspeellijst. Wil je de hele afspeellijst downloaden of alleen de clip?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>Wachtrij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Lijst leegmaken</translation>
    </message>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>%1 nummers in de afspeellijst</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netwerkfout. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Een probleem melden</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Als de download mislukt, meld het probleem dan aan ons. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>De melding wordt naar het supportteam gestuurd</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beschrijf het probleem zo precies mogelijk (max. 1.000 tekens)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Schrijf je vraag op (niet verplicht)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Laat je e-mailadres achter voor contact</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Voer je e-mailadres in (verplicht)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>E-mailadres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Voer een geldig e-mailadres in.</translation>
    </message>
    <message>
        <source>No support service is configured in this build, so the report is not sent.</source>
        <translation>In deze versie is geen supportdienst ingesteld, dus de melding wordt niet verzonden.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gelukt</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Deze inhoud is privé of niet beschikbaar</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Autoriseer om video&apos;s met leeftijdsbeperking,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Later bekijken, video&apos;s die je leuk vindt en andere privé-inhoud te downloaden.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Zoek na het inloggen opnieuw om de inhoud te openen.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Geen toegang tot deze inhoud</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Vraag de uploader je toegang te geven,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>daarna kun je het downloaden.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Autoriseer TikTok om in de app te zoeken en het downloaden</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>van favorieten, video&apos;s die je leuk vindt en privé-inhoud mogelijk te maken.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Je kunt alleen je eigen favorieten downloaden.</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Zoek op gebruikersnaam, hashtag of een term over het onderwerp dat je interesseert.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Kopieer een TikTok-URL en klik op &quot;+ Plakken&quot; om te downloaden.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Zoek een video die je wilt downloaden.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopieer een video- of muzieklink en klik op &quot;+ URL plakken&quot; om te downloaden.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopieer een videolink en klik op &quot;+ URL plakken&quot; om te downloaden.</translation>
    </message>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Zoek op nummer, artiest, album en songtekst.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Zoek inhoud die je wilt downloaden.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopieer een muziek- of videolink en klik op &quot;+ URL plakken&quot; om te downloaden.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Wijzigen </translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Downloaden mislukt, probeer het opnieuw</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Foto toegevoegd aan lokale map: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Controleer je netwerkverbinding</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Toevoegen mislukt.</translation>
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
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>SearchListItemWd</name>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Deze video heeft meerdere taalversies (audiosporen). Kies gewoon je voorkeur.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Toevoegen mislukt.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
</context>
<context>
    <name>SearchListNextWd</name>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History</source>
        <translation>Zoekgeschiedenis</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation>Geen resultaten gevonden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Probeer andere trefwoorden of &lt;span style=&quot;color: %1;&quot;&gt;neem contact op &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>Dit kanaal heeft geen video&apos;s.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Deze gebruiker heeft geen video&apos;s gepubliceerd.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>De video&apos;s die deze gebruiker leuk vindt, zijn privé of er zijn er geen.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>De favorieten van deze gebruiker zijn leeg.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Geen resultaten gevonden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Je hebt een ongeldige URL ingevoerd of de site wordt niet ondersteund. &lt;br/&gt;Voer enkele woorden in om het opnieuw te proberen of &lt;span style=&quot;color: %1;&quot;&gt;neem contact op &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchOptionBuilder</name>
    <message>
        <source>Original Audio</source>
        <translation>Originele audio</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Sommige video&apos;s konden niet worden geladen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Alles tonen &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Geen resultaten meer</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Selecteer om te downloaden.</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Bestanden zijn al gedownload.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Hashtag downloaden</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Afspeellijst downloaden</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Voor deze download moet je inloggen op de bronsite.</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Log in op je TikTok-account om te zoeken</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Deze inhoud is privé of niet beschikbaar</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autoriseer TikTok om in de app te zoeken en het downloaden</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>van favorieten, video&apos;s die je leuk vindt en privévideo&apos;s mogelijk te maken.</translation>
    </message>
    <message>
        <source> views</source>
        <translation> weergaven</translation>
    </message>
</context>
<context>
    <name>SearchTitleWd</name>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Bulkdownload</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>Bulkdownload</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Afspeellijst downloaden</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Kanaal downloaden</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Account downloaden</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  video&apos;s</translation>
    </message>
</context>
<context>
    <name>SetPasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Gratis registreren</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Door je te registreren ga je akkoord met onze gebruiksvoorwaarden.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Heb je al een account? Inloggen &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Geregistreerd.</translation>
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
        <translation>%1 draait al maar reageert niet. Sluit het, of beëindig het in de systeemmonitor, en start %1 opnieuw.</translation>
    </message>
    <message>
        <source>%1 cannot use its library database, so it will quit without changing anything.

%2

Make sure the file and its folder can be read and written, then start %1 again.</source>
        <translation>%1 kan zijn bibliotheekdatabase niet gebruiken en wordt daarom afgesloten zonder iets te wijzigen.

%2

Zorg dat het bestand en de map ervan gelezen en beschreven kunnen worden en start %1 daarna opnieuw.</translation>
    </message>
    <message>
        <source>The library database was damaged and could not be read. It has been moved aside and kept as:

%1

%2 has started a new, empty library. Downloaded files stay where they are.</source>
        <translation>De bibliotheekdatabase was beschadigd en kon niet worden gelezen. Ze is opzijgezet en bewaard als:

%1

%2 is begonnen met een nieuwe, lege bibliotheek. Gedownloade bestanden blijven waar ze zijn.</translation>
    </message>
    <message>
        <source>%1 cannot use its data folder, so it will quit without changing anything.

%2</source>
        <translation>%1 kan zijn gegevensmap niet gebruiken en wordt daarom afgesloten zonder iets te wijzigen.

%2</translation>
    </message>
    <message>
        <source>The library is held by the lock file

%1

which names %2. Once that run has ended (for example, its computer was switched off), this file may be deleted; then start %3 again.</source>
        <translation>De bibliotheek wordt vastgehouden door het vergrendelingsbestand

%1

dat %2 noemt. Zodra die sessie is beëindigd (bijvoorbeeld omdat de computer is uitgeschakeld), mag dit bestand worden verwijderd; start %3 daarna opnieuw.</translation>
    </message>
    <message>
        <source>no process</source>
        <translation>geen proces</translation>
    </message>
    <message>
        <source>process %1 in session %2</source>
        <translation>proces %1 in sessie %2</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>%1 is already running on this computer on the same library (%2), in another session or sandbox. Close it there, then start %1 again.</source>
        <translation>%1 draait al op deze computer met dezelfde bibliotheek (%2), in een andere sessie of sandbox. Sluit het daar en start %1 daarna opnieuw.</translation>
    </message>
    <message>
        <source>%1 is already running on the same library on the computer %2 (%3). Close it there, then start %1 again.

If that computer was switched off without closing %1, the lock file

%4

may be deleted; then start %1 again.</source>
        <translation>%1 draait al met dezelfde bibliotheek op de computer %2 (%3). Sluit het daar en start %1 daarna opnieuw.

Als die computer is uitgeschakeld zonder %1 te sluiten, mag het vergrendelingsbestand

%4

worden verwijderd; start %1 daarna opnieuw.</translation>
    </message>
    <message>
        <source>Another run of %1 (%2) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>Een andere uitvoering van %1 (%2) heeft deze bibliotheek overgenomen, dus %1 gebruikt haar niet meer en wordt afgesloten.</translation>
    </message>
    <message>
        <source>Another run of %1 on the computer %2 (%3) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>Een andere uitvoering van %1 op de computer %2 (%3) heeft deze bibliotheek overgenomen, dus %1 gebruikt haar niet meer en wordt afgesloten.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation>Download van livestream beëindigen?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Niet meer herinneren.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>This desktop has no system tray, so closing the window closes the application.</source>
        <translation>Dit bureaublad heeft geen systeemvak, dus het venster sluiten sluit de toepassing.</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>Open a new tab</source>
        <translation>Nieuw tabblad openen</translation>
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
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>Alle sites</translation>
    </message>
</context>
<context>
    <name>TitleWd</name>
    <message>
        <source>Search or Paste URL</source>
        <translation>Zoeken of URL plakken</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL plakken</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Uitloggen</translation>
    </message>
</context>
<context>
    <name>UnwrittenChangesBox</name>
    <message>
        <source>The disk is full, so changes could not be saved and are lost (%1 in all); free some room on the disk so that your changes are kept next time.</source>
        <translation>De schijf is vol, dus wijzigingen konden niet worden opgeslagen en gaan verloren (%1 in totaal); maak ruimte vrij op de schijf zodat je wijzigingen de volgende keer bewaard blijven.</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Je gebruikt de nieuwste versie %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Er is een nieuwe versie %1 beschikbaar. Wil je nu bijwerken?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Controleren op updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Controleren op updates mislukt</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Probeer het opnieuw of download updates handmatig van onze website.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klik hier om te downloaden &gt;</translation>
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
        <translation>Update</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update vereist</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Je gebruikt een verouderde versie. Werk nu bij om door te gaan. Het duurt maar even.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Afsluiten sluit %1 en stopt de update. 
Weet je zeker dat je wilt afsluiten?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Je bent helemaal bij!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Je gebruikt de nieuwste versie %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates downloaden</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Beschikbare updates worden automatisch gedownload en geïnstalleerd. Je kunt updates ook handmatig van onze website downloaden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klik hier om te downloaden &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Op de achtergrond uitvoeren</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analyseren mislukt</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Ondertitels/songteksten</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source> views</source>
        <translation> weergaven</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Controleren op updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Je bent helemaal bij!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>Je wilt:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimaliseren naar het systeemvak</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Applicatie sluiten</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Niet meer tonen</translation>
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
        <translation>Niet meer tonen</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Onvoldoende schijfruimte. Doorgaan kan leiden tot een crash of mislukte downloads. Wil je het downloadpad wijzigen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Downloaden met één klik</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Sommige video&apos;s zijn mogelijk niet beschikbaar in de gekozen kwaliteit. Ze worden dan gedownload in de kwaliteit die het dichtst bij je instelling ligt.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Ondertitels/songteksten</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Kies een ondertiteltaal om te downloaden (indien beschikbaar).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Kies een audiotaal om te downloaden (indien beschikbaar).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Max. downloadtaken</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 taak</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 taken</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 taken</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 taken</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 taken</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 taken</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Een hoge intensiteit kan de downloadprestaties verbeteren, maar kan ook leiden tot een tijdelijke blokkade van je IP-adres door YouTube.</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Voor YouTube-downloads: een hoge intensiteit kan de snelheid verhogen, maar kan leiden tot een tijdelijke IP-blokkade.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Duplicaten in afspeellijsten en zoekresultaten overslaan</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Gedownloade bestanden overslaan bij bulkdownload</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Onderbroken downloads hervatten bij het starten van de app</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Doelmap</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Songtekst downloaden</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>Songteksten als lokale bestanden opslaan</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Songteksten opslaan in ID3-tags (USLT-formaat)</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Beste kwaliteit</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>Kenmerken</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Uploaddatum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Downloadlocatie</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Cache wissen</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Bespaar schijfruimte zonder gedownloade bestanden te verwijderen.</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Programma starten bij het opstarten</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Websites voor volwassenen verbergen in het programma</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB cache, nu wissen&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>cache</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>nu wissen&gt;</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
    <message>
        <source>Files can&apos;t be saved in this folder. Please choose another one.</source>
        <translation>Bestanden kunnen niet in deze map worden opgeslagen. Kies een andere map.</translation>
    </message>
    <message>
        <source>New downloads go here; older files are not moved.</source>
        <translation>Nieuwe downloads komen hier terecht; oudere bestanden worden niet verplaatst.</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop the program from running on startup.</source>
        <translation>Kan het starten van het programma bij het opstarten niet uitschakelen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the program run on startup.</source>
        <translation>Kan het programma niet laten starten bij het opstarten.</translation>
    </message>
    <message>
        <source>Clear the browser&apos;s cached files and cookies? Sites you signed in to within the program will ask you to sign in again.</source>
        <translation>Gecachete bestanden en cookies van de browser wissen? Sites waarop je in het programma bent ingelogd, vragen je opnieuw in te loggen.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB cache gewist.</translation>
    </message>
    <message>
        <source>clearing...</source>
        <translation>wordt gewist...</translation>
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
        <translation>Bij het sluiten van het venster</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Melding tonen als een download klaar is</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimaliseren naar het systeemvak bij sluiten van de app</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Alle inhoud voor volwassenen tonen</translation>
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
        <translation>YouTube-downloads worden hersteld</translation>
    </message>
    <message>
        <source>We are working on it.</source>
        <translation>We werken eraan.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Begrepen</translation>
    </message>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Beschrijf je probleem en voeg een schermafbeelding toe, zodat we je kunnen helpen het op te lossen.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Ondertitels/songteksten</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analyseren mislukt</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Log in op je YouTube-account en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Wijzigen </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Meldingen</translation>
    </message>
</context>
</TS>
