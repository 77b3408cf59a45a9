<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 ist für Windows und macOS erhältlich. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Mehr erfahren &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 ist für Windows, macOS und Android erhältlich. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Mehr erfahren &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aktualisiert: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Nach Updates suchen &gt;</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation>Konto aktivieren</translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation>Legen Sie zum Aktivieren Ihres Kontos ein Passwort für Ihre registrierte E-Mail-Adresse fest.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Das Passwort muss 6–18 Zeichen lang sein</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation>Erfolgreich festgelegt.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Freigabelink kopiert.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Klicken Sie hier, um mehrere Elemente zum Herunterladen auszuwählen.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Hier Hi-Res-Audio oder HD-Video herunterladen.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>So laden Sie direkt im Webbrowser herunter.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Freigabelink kopiert.</translation>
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
        <translation>Qualität</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Bereits heruntergeladene überspringen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Speicherordner ändern</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Sie sind derzeit mit dem Standardpasswort angemeldet.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Bitte ändern Sie es, um Ihr Konto zu schützen.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Das Passwort muss 6–18 Zeichen lang sein</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Erfolgreich geändert.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Change email address</source>
        <translation>E-Mail-Adresse ändern</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Sie können Ihre E-Mail-Adresse nur einmal im 
Monat ändern. Zur Bestätigung ist Ihr Passwort erforderlich.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Aktuelle E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Neue E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Ihre E-Mail-Adresse wurde geändert.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Aktuelles Passwort eingeben</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Mindestens 6 Zeichen verwenden</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Ihr Passwort wurde geändert.</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Download läuft.&lt;br/&gt;Möchten Sie das Programm wirklich beenden? Einige Dateien werden dann möglicherweise nicht vollständig heruntergeladen oder ihre Daten nicht abgerufen.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Beenden</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Die Datei wurde heruntergeladen.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Zum Ansehen klicken &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>Für YouTube-Downloads: Wenn Sie in kurzer Zeit zu viele Videos herunterladen, kann YouTube Ihre IP-Adresse vorübergehend sperren. Wir empfehlen, die Downloads insgesamt zu begrenzen (z. B. unter 500 pro Tag) und die Anzahl gleichzeitiger Download-Aufgaben zu verringern (z. B. 3 oder weniger).</translation>
    </message>
</context>
<context>
    <name>DownloadedListWd</name>
    <message>
        <source>Find local files</source>
        <translation>Lokale Dateien suchen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Dieser Song ist bereits in Ihrer Playlist.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Möchten Sie die Liste wirklich löschen?</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Keine Treffer für </translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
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
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Zur Playlist hinzufügen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link im Browser öffnen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>MP3-Tags automatisch korrigieren↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Songtext suchen↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Download beenden</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link im Browser öffnen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Download beenden</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In der Warteschlange</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Musik wird konvertiert</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Video wird zusammengeführt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Für den Download ist eine Anmeldung bei der Quellseite erforderlich.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Kein Zugriff auf diesen Inhalt.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Dies ist ein privates Video.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Melden</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Musik wird konvertiert …</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Video wird zusammengeführt …</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Waiting in queue</source>
        <translation>In der Warteschlange</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Musik wird konvertiert …</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Video wird zusammengeführt …</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>Wird heruntergeladen(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Max. Download-Aufgaben:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alle starten</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alle anhalten</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Für YouTube-Downloads: Eine hohe Intensität kann die Geschwindigkeit erhöhen, aber zu einer vorübergehenden IP-Sperre führen</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Möchten Sie die Liste wirklich löschen?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 Aufgabe</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 Aufgaben</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Ihr aktueller Speicherort ist</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Sie können ihn in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Speicherort ändern</translation>
    </message>
    <message>
        <source>This folder cannot be written to.</source>
        <translation>In diesen Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Erfolgreich geändert.</translation>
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
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Upload-Datum</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Unter 4 Minuten</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4–20 Minuten</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Über 20 Minuten</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Diesen Monat</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Passwort vergessen</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Keine Sorge. Wir senden Ihnen eine E-Mail, mit der Sie Ihr Passwort zurücksetzen können.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Bitte geben Sie Ihre registrierte E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Zurück zur Anmeldung</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Bitte prüfen Sie Ihren Posteingang bzw. Spam-Ordner, um das Passwort zurückzusetzen.</translation>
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
        <translation>Konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The desktop has no program that opens this. Copy it to open it yourself:</source>
        <translation>Auf diesem Desktop gibt es kein Programm, das dies öffnet. Kopieren Sie es, um es selbst zu öffnen:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fragen? Besuchen Sie das &lt;span style=&quot;text-decoration: underline;&quot;&gt;Hilfe-Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>So wird heruntergeladen</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Wie lade ich herunter?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Verstanden!</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Suchen Sie nach Stichwörtern oder fügen Sie URLs ein. Klicken Sie dann auf die Schaltfläche „Suchen“.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Tipp 1: Klicken Sie auf „MP3“ oder „MP4“, um direkt gemäß Ihren Einstellungen herunterzuladen.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Tipp 2: Klicken Sie auf „Herunterladen“, um Format und Qualität zu wählen und herunterzuladen.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, verstanden.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Klicken Sie auf „%3&lt;span style=&quot;font-size:12pt;&quot;&gt;“, um mit nur einem Klick herunterzuladen. Ihr aktuelles Format ist %1, Ihre Qualität %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>So laden Sie von Websites herunter</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Wie lade ich von unterstützten Websites herunter?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Verstanden!</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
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
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Passwort vergessen &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Neu hier? Registrieren  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Erfolgreich angemeldet</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Anmeldung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so the password cannot be remembered.</source>
        <translation>Auf diesem Desktop ist kein Schlüsselbund verfügbar, daher kann das Passwort nicht gespeichert werden.</translation>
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
        <translation>Suche</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Wasserzeichen entfernen</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Öffnen Sie die Website, die Sie interessiert.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Spielen Sie das Video oder die Musik ab, die Sie herunterladen möchten.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Spielen Sie das Video ab, das Sie herunterladen möchten.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Spielen Sie die Musik oder das Video ab, die Sie herunterladen möchten.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Klicken Sie auf „Herunterladen“ und wählen Sie die Qualität.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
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
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL einfügen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hilfe-Center</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Link einfügen</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alle anhalten</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alle starten</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hilfe-Center</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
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
        <translation>Schnell-Download-Schaltfläche</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Hier klicken, um Musik &amp; Videos herunterzuladen</translation>
    </message>
    <message>
        <source>MultiCefBrowser</source>
        <translation>MultiCefBrowser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>So wird heruntergeladen</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Nichts zu analysieren. Bitte spielen Sie zuerst ein Video oder eine Audiodatei ab.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autorisieren Sie TikTok, um Favoriten, „Gefällt mir“-Videos und private Videos herunterladen zu können.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autorisieren Sie YouTube, um altersbeschränkte Videos, „Später ansehen“, „Gefällt mir“-Videos und private Inhalte herunterladen zu können.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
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
        <translation>Wie lade ich herunter?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Stichwörter suchen oder URL hier einfügen</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Beliebte Websites</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Alle anzeigen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Kurzanleitung ansehen</translation>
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
        <translation>Alle abspielen</translation>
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
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Bitte prüfen Sie Ihre 
Netzwerkverbindung.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>Nicht unterstütztes Protokoll</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>Initialisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>Ungültige URL</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>Funktion nicht eingebaut</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>Proxy konnte nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>Host konnte nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>Unerwartete Serverantwort</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>Zugriff vom Server verweigert</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP: Verbindungsannahme fehlgeschlagen</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP: Unerwartete Antwort auf Passwort</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP: Zeitüberschreitung bei Verbindungsannahme</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP: Unerwartete PASV-Antwort</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP: Ungültiges 227-Format</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP: Host nicht ermittelbar</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP/2-Problem</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP: Übertragungstyp nicht setzbar</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>Unvollständige Datei</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP: Datei nicht abrufbar</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>Fehler beim QUOTE-Befehl</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>Der HTTP-Server meldet einen Fehler</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>Upload fehlgeschlagen</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP: PORT fehlgeschlagen</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP: REST nicht nutzbar</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>Bereichsfehler</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP-POST-Fehler</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL-Verbindungsfehler</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>Download kann nicht fortgesetzt werden</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>Datei nicht lesbar</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP: Bindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP: Suche fehlgeschlagen</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>Funktion nicht gefunden</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>Vom Programm abgebrochen</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>Ungültiges Funktionsargument</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>Netzwerkschnittstelle fehlgeschlagen</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>Zu viele Weiterleitungen</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>Unbekannte Option</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>Telnet-Optionssyntax ungültig</translation>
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
        <translation>Keine Daten empfangen</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL-Engine nicht gefunden</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL-Engine nicht setzbar</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>Sendefehler</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>Empfangsfehler</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>Problem mit dem SSL-Zertifikat</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL-Verschlüsselung nicht nutzbar</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>Überprüfung der Gegenstelle fehlgeschlagen</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>Ungültige Inhaltskodierung</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>Ungültige LDAP-URL</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>Maximale Dateigröße überschritten</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>SSL nicht nutzbar</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>Erneutes Senden fehlgeschlagen</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL-Engine-Initialisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>Anmeldung verweigert</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: Nicht gefunden</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: Keine Berechtigung</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>Datenträger auf dem Server voll</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: Unzulässiger Vorgang</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: Unbekannte Übertragungs-ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>Datei existiert bereits auf dem Server</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: Unbekannter Benutzer</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>Konvertierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>Konvertierung erforderlich</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>SSL-CA-Zertifikatsdatei ungültig</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>Datei auf dem Server nicht gefunden</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH-Fehler</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL-Beenden fehlgeschlagen</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>Socket nicht bereit</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>SSL-Sperrlistendatei ungültig</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL-Ausstellerfehler</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP: PRET fehlgeschlagen</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP: CSeq-Fehler</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP: Sitzungsfehler</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP: Ungültige Dateiliste</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>Chunk-Fehler</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>Keine Verbindung verfügbar</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL: Öffentlicher Schlüssel stimmt nicht überein</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL: Ungültiger Zertifikatsstatus</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP/2-Datenstromfehler</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>Rekursiver API-Aufruf</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>Authentifizierungsfehler</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP/3-Problem</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC-Verbindungsfehler</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>Download-Fehler</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>Fehler beim Analysieren der URL</translation>
    </message>
    <message>
        <source>THIS ADDRESS ON YOUR COMPUTER CANNOT BE REACHED FROM A PAGE ON ANOTHER SITE</source>
        <translation>Diese Adresse auf Ihrem Computer kann von einer Seite einer anderen Website aus nicht erreicht werden</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: Ungültige Anfrage</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: Nicht autorisiert</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: Zugriff verweigert</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: Datei nicht gefunden</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: Ressource gesperrt</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: Nicht annehmbar</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: Proxy-Authentifizierung erforderlich</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: Nicht mehr verfügbar</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: Vorbedingung fehlgeschlagen</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: Anfrage-URI zu lang</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: Interner Serverfehler</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: Anfrage vom Server nicht unterstützt</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: Gateway-Fehler</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: Dienst nicht verfügbar</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>Noch keine Dateien</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Suchen Sie nach Stichwörtern oder fügen Sie unter &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Start&lt;/span&gt; eine URL ein, um Dateien herunterzuladen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Wenn Sie die heruntergeladene Datei nicht finden, sehen Sie unter &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Heruntergeladen&lt;/span&gt; nach.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PageMessageDispatcher</name>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Speicherort ändern</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse URL</source>
        <translation>URL analysieren</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Ist die gewählte Qualität nicht verfügbar, werden Dateien in der ähnlichsten vorhandenen Qualität gespeichert.</translation>
    </message>
    <message>
        <source>Parse Window</source>
        <translation>Analysefenster</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>URL zum Herunterladen einfügen</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Fügen Sie eine URL pro Zeile ein. Drücken Sie die Eingabetaste, um weitere URLs hinzuzufügen.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Herunterladen als</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Untertitel/Songtexte</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Tonspur</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>URL in der Zwischenablage automatisch erkennen  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Speicherort wählen</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Keine gültige URL</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation>Keine Musik</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>M4A-Audio wird unter %1 nicht unterstützt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Zufallswiedergabe</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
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
        <translation>Dieses Video ist Teil einer Playlist. Möchten Sie die ganze Playlist oder nur den Clip anzeigen?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Playlist herunterladen</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Clip herunterladen</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Einige Links sind einzelne Videos innerhalb einer Playlist. Möchten Sie die ganze Playlist oder nur den Clip herunterladen?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>%1 Songs in der Playlist</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netzwerkfehler. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Wenn der Download fehlschlägt, melden Sie uns bitte das Problem. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Die Meldung wird an das Support-Team gesendet</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beschreiben Sie das Problem ausführlich (max. 1.000 Zeichen)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Ihre Frage (optional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse für Rückfragen an</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Ihre E-Mail-Adresse (erforderlich)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>Die E-Mail-Adresse darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>No support service is configured in this build, so the report is not sent.</source>
        <translation>In dieser Version ist kein Support-Dienst eingerichtet, daher wird die Meldung nicht gesendet.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Dieser Inhalt ist privat oder nicht verfügbar</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Bitte autorisieren Sie den Zugriff, um altersbeschränkte Videos,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>„Später ansehen“, „Gefällt mir“-Videos und andere private Inhalte herunterzuladen.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Suchen Sie nach der Anmeldung erneut, um auf den Inhalt zuzugreifen.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Kein Zugriff auf diesen Inhalt</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Bitten Sie den Uploader, Ihnen Zugriff zu gewähren,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>dann können Sie den Inhalt herunterladen.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Autorisieren Sie TikTok für die Suche in der App und den Download</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>von Favoriten, „Gefällt mir“-Videos und privaten Inhalten.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Sie können nur Ihre eigenen Favoriten herunterladen.</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Suchen Sie nach Benutzername, Hashtag oder einem beliebigen Begriff zu Ihrem Thema.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Kopieren Sie eine TikTok-URL und klicken Sie auf „+ Einfügen“, um herunterzuladen.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Suchen Sie nach einem beliebigen Video, das Sie herunterladen möchten.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopieren Sie einen Video- oder Musiklink und klicken Sie auf „+ URL einfügen“, um herunterzuladen.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopieren Sie einen Videolink und klicken Sie auf „+ URL einfügen“, um herunterzuladen.</translation>
    </message>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Suchen Sie nach Song, Künstler, Album oder Songtext.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Suchen Sie nach beliebigen Inhalten, die Sie herunterladen möchten.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopieren Sie einen Musik- oder Videolink und klicken Sie auf „+ URL einfügen“, um herunterzuladen.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Ändern </translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Speicherordner ändern</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Download fehlgeschlagen, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Foto zum lokalen Ordner hinzugefügt: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Bitte prüfen Sie Ihre Netzwerkverbindung</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Hinzufügen fehlgeschlagen.</translation>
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
        <translation>Das Video gibt es in mehreren Sprachfassungen (Tonspuren). Wählen Sie einfach Ihre bevorzugte aus.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Hinzufügen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Speicherordner ändern</translation>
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
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History</source>
        <translation>Suchverlauf</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation>Keine Ergebnisse gefunden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Versuchen Sie andere Stichwörter oder &lt;span style=&quot;color: %1;&quot;&gt;kontaktieren Sie uns &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>Dieser Kanal hat keine Videos.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Dieser Benutzer hat keine Videos veröffentlicht.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Die „Gefällt mir“-Videos dieses Benutzers sind privat oder leer.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Die Favoriten dieses Benutzers sind leer.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Keine Ergebnisse gefunden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die URL ist ungültig oder die Website wird nicht unterstützt. &lt;br/&gt;Geben Sie Suchbegriffe ein und versuchen Sie es erneut, oder &lt;span style=&quot;color: %1;&quot;&gt;kontaktieren Sie uns &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchOptionBuilder</name>
    <message>
        <source>Original Audio</source>
        <translation>Originalton</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Einige Videos konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Alle anzeigen &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Keine weiteren Ergebnisse</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Zum Herunterladen auswählen.</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Die Dateien sind bereits heruntergeladen.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Hashtag herunterladen</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Playlist herunterladen</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Für den Download ist eine Anmeldung bei der Quellseite erforderlich.</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Melden Sie sich bei Ihrem TikTok-Konto an, um zu suchen</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Dieser Inhalt ist privat oder nicht verfügbar</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autorisieren Sie TikTok für die Suche in der App und den Download</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>von Favoriten, „Gefällt mir“-Videos und privaten Videos.</translation>
    </message>
    <message>
        <source> views</source>
        <translation> Aufrufe</translation>
    </message>
</context>
<context>
    <name>SearchTitleWd</name>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Stapel-Download</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>Stapel-Download</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Playlist herunterladen</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Kanal herunterladen</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Konto herunterladen</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  Videos</translation>
    </message>
</context>
<context>
    <name>SetPasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Speicherordner ändern</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Kostenlos registrieren</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Mit der Registrierung stimmen Sie unseren Nutzungsbedingungen zu.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Sie haben bereits ein Konto? Anmelden &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Erfolgreich registriert.</translation>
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
        <translation>%1 läuft bereits, antwortet aber nicht. Schließen Sie es oder beenden Sie es in der Systemüberwachung und starten Sie %1 erneut.</translation>
    </message>
    <message>
        <source>%1 cannot use its library database, so it will quit without changing anything.

%2

Make sure the file and its folder can be read and written, then start %1 again.</source>
        <translation>%1 kann seine Bibliotheksdatenbank nicht verwenden und wird daher ohne Änderungen beendet.

%2

Stellen Sie sicher, dass die Datei und ihr Ordner gelesen und beschrieben werden können, und starten Sie %1 dann erneut.</translation>
    </message>
    <message>
        <source>The library database was damaged and could not be read. It has been moved aside and kept as:

%1

%2 has started a new, empty library. Downloaded files stay where they are.</source>
        <translation>Die Bibliotheksdatenbank war beschädigt und konnte nicht gelesen werden. Sie wurde beiseitegelegt und aufbewahrt als:

%1

%2 hat eine neue, leere Bibliothek angelegt. Heruntergeladene Dateien bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>%1 cannot use its data folder, so it will quit without changing anything.

%2</source>
        <translation>%1 kann seinen Datenordner nicht verwenden und wird daher ohne Änderungen beendet.

%2</translation>
    </message>
    <message>
        <source>The library is held by the lock file

%1

which names %2. Once that run has ended (for example, its computer was switched off), this file may be deleted; then start %3 again.</source>
        <translation>Die Bibliothek wird von der Sperrdatei

%1

gehalten, die %2 nennt. Sobald dieser Lauf beendet ist (etwa weil sein Computer ausgeschaltet wurde), darf diese Datei gelöscht werden; starten Sie %3 danach erneut.</translation>
    </message>
    <message>
        <source>no process</source>
        <translation>keinen Prozess</translation>
    </message>
    <message>
        <source>process %1 in session %2</source>
        <translation>Prozess %1 in Sitzung %2</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>%1 is already running on this computer on the same library (%2), in another session or sandbox. Close it there, then start %1 again.</source>
        <translation>%1 läuft bereits auf diesem Computer mit derselben Bibliothek (%2), in einer anderen Sitzung oder Sandbox. Schließen Sie es dort und starten Sie %1 dann erneut.</translation>
    </message>
    <message>
        <source>%1 is already running on the same library on the computer %2 (%3). Close it there, then start %1 again.

If that computer was switched off without closing %1, the lock file

%4

may be deleted; then start %1 again.</source>
        <translation>%1 läuft bereits mit derselben Bibliothek auf dem Computer %2 (%3). Schließen Sie es dort und starten Sie %1 dann erneut.

Wurde dieser Computer ausgeschaltet, ohne %1 zu schließen, darf die Sperrdatei

%4

gelöscht werden; starten Sie %1 danach erneut.</translation>
    </message>
    <message>
        <source>Another run of %1 (%2) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>Ein anderer Lauf von %1 (%2) hat diese Bibliothek übernommen, daher verwendet %1 sie nicht mehr und wird beendet.</translation>
    </message>
    <message>
        <source>Another run of %1 on the computer %2 (%3) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>Ein anderer Lauf von %1 auf dem Computer %2 (%3) hat diese Bibliothek übernommen, daher verwendet %1 sie nicht mehr und wird beendet.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation>Download des Livestreams beenden?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Nicht mehr erinnern.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>This desktop has no system tray, so closing the window closes the application.</source>
        <translation>Diese Arbeitsumgebung hat keinen Infobereich, daher wird die Anwendung beim Schließen des Fensters beendet.</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>Open a new tab</source>
        <translation>Neuen Tab öffnen</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>Alle Websites</translation>
    </message>
</context>
<context>
    <name>TitleWd</name>
    <message>
        <source>Search or Paste URL</source>
        <translation>Suchen oder URL einfügen</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL einfügen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>UnwrittenChangesBox</name>
    <message>
        <source>The disk is full, so changes could not be saved and are lost (%1 in all); free some room on the disk so that your changes are kept next time.</source>
        <translation>Der Datenträger ist voll, daher konnten Änderungen nicht gespeichert werden und gehen verloren (insgesamt %1); schaffen Sie Platz auf dem Datenträger, damit Ihre Änderungen beim nächsten Mal erhalten bleiben.</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Sie verwenden die neueste Version %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Eine neue Version %1 ist verfügbar. Möchten Sie jetzt aktualisieren?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Update-Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Bitte versuchen Sie es erneut oder laden Sie Updates manuell von unserer Website herunter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier klicken zum Herunterladen &gt;</translation>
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
        <translation>Update-Dialog</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update erforderlich</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Sie verwenden eine veraltete Version. Bitte aktualisieren Sie jetzt, um fortzufahren. Es dauert nur einen Moment.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Beim Beenden wird %1 geschlossen und das Update abgebrochen. 
Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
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
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Sie sind auf dem neuesten Stand!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Sie verwenden die neueste Version %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates werden heruntergeladen</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Verfügbare Updates werden automatisch heruntergeladen und installiert. Sie können Updates auch manuell von unserer Website herunterladen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier klicken zum Herunterladen &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Im Hintergrund ausführen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update-Dialog</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analyse fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Untertitel/Songtexte</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Tonspur</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source> views</source>
        <translation> Aufrufe</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Speicherordner ändern</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Suche nach Updates …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Sie sind auf dem neuesten Stand!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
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
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Nicht genügend Speicherplatz. Fortfahren kann zu einem Absturz oder fehlgeschlagenen Downloads führen. Möchten Sie den Download-Pfad ändern?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Ein-Klick-Download</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Manche Videos sind nicht in der gewählten Qualität verfügbar. Sie werden dann in der nächstliegenden Qualität heruntergeladen.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Untertitel/Songtexte</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Wählen Sie eine Untertitelsprache zum Herunterladen (falls verfügbar).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Tonspur</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Wählen Sie eine Audiosprache zum Herunterladen (falls verfügbar).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Max. Download-Aufgaben</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 Aufgabe</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 Aufgaben</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 Aufgaben</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 Aufgaben</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 Aufgaben</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 Aufgaben</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Eine hohe Intensität kann die Download-Leistung insgesamt steigern, aber auch zu einer vorübergehenden Sperre der IP-Adresse durch YouTube führen.</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Für YouTube-Downloads: Eine hohe Intensität kann die Geschwindigkeit erhöhen, aber zu einer vorübergehenden IP-Sperre führen.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Duplikate in Playlists und Suchergebnissen überspringen</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Beim Stapel-Download vorhandene Dateien überspringen</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Unterbrochene Downloads beim Programmstart fortsetzen</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Songtext herunterladen</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>Songtexte als lokale Dateien speichern</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Songtexte in ID3-Tags speichern (USLT-Format)</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Beste Qualität</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Speicherort wählen</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>Merkmale</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Upload-Datum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Speicherort für Downloads</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Cache leeren</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Speicherplatz freigeben, ohne heruntergeladene Dateien zu löschen.</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Programm beim Systemstart ausführen</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Websites für Erwachsene im Programm ausblenden</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB Cache, jetzt leeren&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>jetzt leeren&gt;</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Speicherort wählen</translation>
    </message>
    <message>
        <source>Files can&apos;t be saved in this folder. Please choose another one.</source>
        <translation>In diesem Ordner können keine Dateien gespeichert werden. Bitte wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>New downloads go here; older files are not moved.</source>
        <translation>Neue Downloads werden hier gespeichert; ältere Dateien werden nicht verschoben.</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop the program from running on startup.</source>
        <translation>Der Start des Programms beim Systemstart konnte nicht deaktiviert werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the program run on startup.</source>
        <translation>Der Start des Programms beim Systemstart konnte nicht aktiviert werden.</translation>
    </message>
    <message>
        <source>Clear the browser&apos;s cached files and cookies? Sites you signed in to within the program will ask you to sign in again.</source>
        <translation>Zwischengespeicherte Dateien und Cookies des Browsers löschen? Websites, bei denen Sie im Programm angemeldet sind, fordern Sie erneut zur Anmeldung auf.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB Cache geleert.</translation>
    </message>
    <message>
        <source>clearing...</source>
        <translation>wird geleert...</translation>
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
        <translation>Beim Schließen des Fensters</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Nach abgeschlossenem Download benachrichtigen</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Beim Schließen in den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Alle Inhalte für Erwachsene anzeigen</translation>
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
        <translation>YouTube-Downloads werden gerade repariert</translation>
    </message>
    <message>
        <source>We are working on it.</source>
        <translation>Wir arbeiten daran.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Bitte beschreiben Sie Ihr Problem und hängen Sie einen Screenshot an, damit wir Ihnen helfen können.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Untertitel/Songtexte</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Tonspur</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analyse fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Bitte melden Sie sich bei Ihrem YouTube-Konto an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Ändern </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigungen</translation>
    </message>
</context>
</TS>
