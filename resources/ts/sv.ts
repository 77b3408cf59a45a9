<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 finns för Windows och macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Läs mer &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 finns för Windows, macOS och Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Läs mer &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Uppdaterad: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sök efter uppdateringar &gt;</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation>Aktivera ditt konto</translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation>Aktivera kontot genom att ange ett lösenord för din registrerade e-postadress.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Lösenordet måste vara 6–18 tecken</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation>Klart.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Delningslänken har kopierats.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Klicka här för att välja flera objekt att ladda ned.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Ladda ned Hi-Res-ljud eller HD-video här.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Lär dig att ladda ned direkt med webbläsaren.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Delningslänken har kopierats.</translation>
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
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lagringsplats:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Hoppa över nedladdade</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Byt lagringsmapp</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Du är inloggad med standardlösenordet.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Byt det för att skydda ditt konto.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Bekräfta nytt lösenord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Lösenordet måste vara 6–18 tecken</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Ändrat.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Change email address</source>
        <translation>Ändra e-postadress</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Du kan bara ändra din e-postadress en gång i 
månaden. Lösenordet krävs för verifiering.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Nuvarande e-post</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Ny e-post</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Nuvarande lösenord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Din e-postadress har ändrats.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Nuvarande lösenord</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Bekräfta nytt lösenord</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Ange ditt nuvarande lösenord</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Använd minst 6 tecken</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Ditt lösenord har ändrats.</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Nedladdning pågår.&lt;br/&gt;Vill du verkligen avsluta? Vissa filer kanske inte laddas ned eller deras data hämtas inte.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Avsluta</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Nedladdningen är klar</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Filen har laddats ned.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Klicka för att visa &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>YouTube-nedladdningar: om du laddar ned för många videor på kort tid kan YouTube tillfälligt blockera din IP-adress. Vi rekommenderar att du begränsar antalet nedladdningar (t.ex. under 500 per dag) och minskar det högsta antalet nedladdningsuppgifter (t.ex. 3 eller färre).</translation>
    </message>
</context>
<context>
    <name>DownloadedListWd</name>
    <message>
        <source>Find local files</source>
        <translation>Hitta lokala filer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filens plats</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Den här låten finns redan i din spellista.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Inga träffar för </translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>Alla</translation>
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
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Lägg till i spellista</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filens plats</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Öppna länk i webbläsaren</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Rätta MP3-taggar automatiskt↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Hitta låttext↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filens plats</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Avsluta nedladdning</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Öppna länk i webbläsaren</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Avsluta nedladdning</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>I kö</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Konverterar musik</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Sammanfogar video</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Nedladdningen kräver inloggning på källwebbplatsen.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Ingen åtkomst till det här innehållet.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Det här är en privat video.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapportera</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disken är full.</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Konverterar musik ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Sammanfogar video ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fel: %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Waiting in queue</source>
        <translation>I kö</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Konverterar musik ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Sammanfogar video ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>Laddar ned(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Max antal nedladdningsuppgifter:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Starta alla</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausa alla</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Snabba upp</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filens plats</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>YouTube-nedladdningar: hög intensitet kan öka hastigheten men kan leda till en tillfällig IP-blockering</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 uppgift</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 uppgifter</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Din nuvarande nedladdningsplats är</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Du kan ändra den i Inställningar.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Ändra filens plats</translation>
    </message>
    <message>
        <source>This folder cannot be written to.</source>
        <translation>Det går inte att skriva till den här mappen.</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Ändrat.</translation>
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
        <translation>Längd</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Uppladdningsdatum</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Under 4 minuter</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4–20 minuter</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Över 20 minuter</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Den här veckan</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Den här månaden</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>I år</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Glömt lösenord</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Ingen fara. Vi skickar ett e-postmeddelande som hjälper dig att återställa lösenordet.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Ange din registrerade e-postadress</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Skicka e-post</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Tillbaka till inloggning</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Kontrollera inkorgen eller skräpposten för att återställa lösenordet.</translation>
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
        <translation>Kunde inte öppnas</translation>
    </message>
    <message>
        <source>The desktop has no program that opens this. Copy it to open it yourself:</source>
        <translation>Skrivbordet har inget program som öppnar detta. Kopiera det för att öppna det själv:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Har du frågor? Gå till &lt;span style=&quot;text-decoration: underline;&quot;&gt;Hjälpcenter&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Så laddar du ned</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Hur laddar jag ned?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Jag förstår!</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Sök med nyckelord eller klistra in URL:er. Klicka sedan på knappen Sök.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Tips 1. Klicka på ”MP3” eller ”MP4” för att ladda ned direkt enligt dina inställningar.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Tips 2. Klicka på ”Ladda ned” för att välja format och kvalitet och ladda ned.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, jag förstår.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Klicka på ”%3&lt;span style=&quot;font-size:12pt;&quot;&gt;” för att ladda ned med ett enda klick. Ditt nuvarande format och din kvalitet är %1 och %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Så laddar du ned från webbplatser</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Hur laddar jag ned från webbplatser som stöds?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Jag förstår!</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Läser in</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Kom ihåg lösenordet</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Glömt lösenordet? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Ny här? Registrera dig  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Inloggad</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Inloggningen misslyckades.</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so the password cannot be remembered.</source>
        <translation>Ingen nyckelring finns på det här skrivbordet, så lösenordet kan inte sparas.</translation>
    </message>
</context>
<context>
    <name>MainMidWidget</name>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkter</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Ta bort vattenstämpel</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laddar ned</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Nedladdat</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Gå till webbplatsen som intresserar dig.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Spela upp videon eller musiken du vill ladda ned.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Spela upp videon du vill ladda ned.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Spela upp musiken eller videon du vill ladda ned.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Klicka på Ladda ned och välj kvalitet.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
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
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Klistra in URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hjälpcenter</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Klistra in länk</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausa alla</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Starta alla</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filens plats</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hjälpcenter</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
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
        <translation>Knapp för snabb nedladdning</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Klicka här för att ladda ned musik och video</translation>
    </message>
    <message>
        <source>MultiCefBrowser</source>
        <translation>MultiCefBrowser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Så laddar du ned</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Inget att analysera. Spela upp en video eller ljudfil först.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Auktorisera TikTok för att kunna ladda ned favoriter, gillade videor och privata videor.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Auktorisera YouTube för att kunna ladda ned åldersbegränsade videor, Titta senare, gillade videor och privat innehåll.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Logga in</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Hur laddar jag ned?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Sök med nyckelord eller klistra in URL här</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Populära webbplatser</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Visa alla&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Visa alla</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Visa snabbstartsguiden</translation>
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
        <translation>Hem</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Spela upp alla</translation>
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
        <translation>Nätverksfel</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Kontrollera din 
nätverksanslutning.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Försök igen</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>Protokollet stöds inte</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>Initieringen misslyckades</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>Felaktig URL</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>Funktionen är inte inbyggd</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>Det gick inte att slå upp proxyn</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>Det gick inte att slå upp värden</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>Det gick inte att ansluta</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>Oväntat svar från servern</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>Fjärråtkomst nekad</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP: det gick inte att ta emot anslutningen</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP: oväntat svar på lösenordet</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP: tidsgränsen för att ta emot anslutningen nåddes</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP: oväntat PASV-svar</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP: oväntat 227-format</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP: det gick inte att hämta värden</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP/2-problem</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP: det gick inte att ange typ</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>Ofullständig fil</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP: det gick inte att hämta filen</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>Fel i QUOTE-kommando</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP-servern returnerade ett fel</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>Skrivfel</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>Uppladdningen misslyckades</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>Läsfel</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>Slut på minne</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>Tidsgränsen nåddes</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP: PORT misslyckades</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP: REST kan inte användas</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>Intervallfel</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST-fel</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL-anslutningsfel</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>Det går inte att återuppta nedladdningen</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>Det går inte att läsa filen</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP: bindningen misslyckades</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP: sökningen misslyckades</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>Funktionen hittades inte</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>Avbrutet av programmet</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>Felaktigt funktionsargument</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>Nätverksgränssnittet misslyckades</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>För många omdirigeringar</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>Okänt alternativ</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>Felaktig syntax för Telnet-alternativ</translation>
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
        <translation>Inga data mottogs</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL-motorn hittades inte</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>Det gick inte att ange SSL-motorn</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>Sändningsfel</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>Mottagningsfel</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>Problem med SSL-certifikat</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL-krypteringsfel</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>Verifieringen av servern misslyckades</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>Felaktig innehållskodning</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>Ogiltig LDAP-URL</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>Största filstorleken överskreds</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>Det går inte att använda SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>Det gick inte att skicka data igen</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>Initieringen av SSL-motorn misslyckades</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>Inloggning nekad</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: hittades inte</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: behörighet saknas</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>Fjärrdisken är full</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: otillåten åtgärd</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: okänt överförings-ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>Fjärrfilen finns redan</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: användaren finns inte</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>Konverteringen misslyckades</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>Konvertering krävs</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>Felaktig SSL CA-certifikatfil</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>Fjärrfilen hittades inte</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH-fel</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>Det gick inte att stänga SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>Socketen är inte redo</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>Felaktig SSL-spärrlistefil</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL-utfärdarfel</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP: PRET misslyckades</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP: CSeq-fel</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP: sessionsfel</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP: felaktig fillista</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>Överföring i block misslyckades</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>Ingen anslutning tillgänglig</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL: den fästa publika nyckeln stämmer inte</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL: ogiltig certifikatstatus</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP/2-strömfel</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>Rekursivt API-anrop</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>Autentiseringsfel</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP/3-problem</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC-anslutningsfel</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>Det gick inte att öppna filen</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>Internt fel</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>Nedladdningsfel</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>Fel vid analys av URL</translation>
    </message>
    <message>
        <source>THIS ADDRESS ON YOUR COMPUTER CANNOT BE REACHED FROM A PAGE ON ANOTHER SITE</source>
        <translation>Den här adressen på din dator kan inte nås från en sida på en annan webbplats</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: ogiltig begäran</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: obehörig</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: åtkomst förbjuden</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: filen hittades inte</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: resursen är förbjuden</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: inte godtagbart</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: proxyautentisering krävs</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: inte längre tillgänglig</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: förhandsvillkoret uppfylldes inte</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: begärans URI är för lång</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: internt serverfel</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: servern stöder inte begäran</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: gatewayfel</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: tjänsten är inte tillgänglig</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>Okänt</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>Inga filer ännu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sök med nyckelord eller klistra in en URL på &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Hem&lt;/span&gt; för att ladda ned filer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Om du inte hittar den nedladdade filen kan du titta under &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Nedladdat&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PageMessageDispatcher</name>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Ändra filens plats</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse URL</source>
        <translation>Analysera URL</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Om den valda kvaliteten inte finns sparas filerna i den närmaste tillgängliga kvaliteten.</translation>
    </message>
    <message>
        <source>Parse Window</source>
        <translation>Analysfönster</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Klistra in URL:en som ska laddas ned</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Klistra in en URL per rad. Tryck på Retur för att lägga till fler.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Ladda ned som</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Undertexter/låttexter</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Lagringsplats</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Identifiera URL i urklipp automatiskt  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Välj lagringsplats</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Ingen giltig URL</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation>Ingen musik</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>M4A-ljud stöds inte på %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Slinga</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Blanda</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Upprepa</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Spellista</translation>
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
        <translation>Den här videon ingår i en spellista. Vill du visa hela spellistan eller bara klippet?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Ladda ned spellista</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Ladda ned klipp</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Vissa länkar är enskilda videor i en spellista. Vill du ladda ned hela spellistan eller bara klippet?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>Spelkö</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Töm listan</translation>
    </message>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>%1 låtar i spellistan</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Nätverksfel. Försök igen.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Rapportera ett problem</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Om nedladdningen misslyckas, rapportera gärna problemet till oss. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Rapporten skickas till supportteamet</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beskriv problemet i detalj (max 1 000 tecken)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Skriv din fråga (valfritt)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Lämna din e-postadress för kontakt</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Ange din e-post (obligatoriskt)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>E-postadressen får inte vara tom.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Ange en giltig e-postadress.</translation>
    </message>
    <message>
        <source>No support service is configured in this build, so the report is not sent.</source>
        <translation>Ingen supporttjänst är konfigurerad i den här versionen, så rapporten skickas inte.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Klart</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Det här innehållet är privat eller inte tillgängligt</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Auktorisera för att kunna ladda ned åldersbegränsade videor,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Titta senare, gillade videor och annat privat innehåll.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Sök igen efter inloggningen för att komma åt innehållet.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Ingen åtkomst till det här innehållet</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Be den som laddade upp innehållet att ge dig åtkomst,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>sedan kan du ladda ned det.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Auktorisera TikTok för att aktivera sökning i appen och kunna ladda ned</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>favoriter, gillade videor och privat innehåll.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Du kan bara ladda ned dina egna favoriter.</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Sök på användarnamn, hashtagg eller valfritt ord som rör ämnet du är intresserad av.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Kopiera en TikTok-URL och klicka på ”+ Klistra in” för att ladda ned.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Sök efter valfri video som du vill ladda ned.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopiera en video- eller musiklänk och klicka på ”+ Klistra in URL” för att ladda ned.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopiera en videolänk och klicka på ”+ Klistra in URL” för att ladda ned.</translation>
    </message>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Sök på låt, artist, album och låttext.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Sök efter valfritt innehåll som du vill ladda ned.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopiera en musik- eller videolänk och klicka på ”+ Klistra in URL” för att ladda ned.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Ändra </translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Byt lagringsmapp</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Nedladdningen misslyckades, försök igen</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Fotot har lagts till i den lokala mappen: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Kontrollera din nätverksanslutning</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Det gick inte att lägga till.</translation>
    </message>
</context>
<context>
    <name>SearchListItemAudioWd</name>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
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
        <translation>Videon finns i flera språkversioner (ljudspår). Välj den du föredrar.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Det gick inte att lägga till.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Byt lagringsmapp</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
</context>
<context>
    <name>SearchListNextWd</name>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History</source>
        <translation>Sökhistorik</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation>Inga resultat hittades</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prova andra nyckelord eller &lt;span style=&quot;color: %1;&quot;&gt;kontakta oss &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>Den här kanalen har inga videor.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Den här användaren har inte publicerat några videor.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Användarens gillade videor är privata eller saknas.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Användarens favoriter är tomma.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Inga resultat hittades</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Du har angett en ogiltig URL eller så stöds inte webbplatsen. &lt;br/&gt;Ange några ord och försök igen eller &lt;span style=&quot;color: %1;&quot;&gt;kontakta oss &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchOptionBuilder</name>
    <message>
        <source>Original Audio</source>
        <translation>Originalljud</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Markerade</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Vissa videor kunde inte läsas in.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Visa alla &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Inga fler resultat</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Markera för att ladda ned.</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Filerna är redan nedladdade.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Ladda ned hashtagg</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Ladda ned spellista</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Nedladdningen kräver inloggning på källwebbplatsen.</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Logga in på ditt TikTok-konto för att söka</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Det här innehållet är privat eller inte tillgängligt</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Auktorisera TikTok för att aktivera sökning i appen och kunna ladda ned</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>favoriter, gillade videor och privata videor.</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visningar</translation>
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
        <translation>Massnedladdning</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>Massnedladdning</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Ladda ned spellista</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Ladda ned kanal</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Ladda ned konto</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  videor</translation>
    </message>
</context>
<context>
    <name>SetPasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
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
        <translation>E-post</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Byt lagringsmapp</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrera dig</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Registrera dig gratis</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Genom att registrera dig godkänner du våra användarvillkor.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Har du redan ett konto? Logga in &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Registreringen är klar.</translation>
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
        <translation>%1 körs redan men svarar inte. Stäng det, eller avsluta det i systemövervakaren, och starta %1 igen.</translation>
    </message>
    <message>
        <source>%1 cannot use its library database, so it will quit without changing anything.

%2

Make sure the file and its folder can be read and written, then start %1 again.</source>
        <translation>%1 kan inte använda sin biblioteksdatabas och avslutas därför utan att ändra något.

%2

Kontrollera att filen och dess mapp går att läsa och skriva och starta sedan %1 igen.</translation>
    </message>
    <message>
        <source>The library database was damaged and could not be read. It has been moved aside and kept as:

%1

%2 has started a new, empty library. Downloaded files stay where they are.</source>
        <translation>Biblioteksdatabasen var skadad och kunde inte läsas. Den har flyttats undan och sparats som:

%1

%2 har skapat ett nytt, tomt bibliotek. Nedladdade filer ligger kvar där de är.</translation>
    </message>
    <message>
        <source>%1 cannot use its data folder, so it will quit without changing anything.

%2</source>
        <translation>%1 kan inte använda sin datamapp och avslutas därför utan att ändra något.

%2</translation>
    </message>
    <message>
        <source>The library is held by the lock file

%1

which names %2. Once that run has ended (for example, its computer was switched off), this file may be deleted; then start %3 again.</source>
        <translation>Biblioteket hålls av låsfilen

%1

som anger %2. När den körningen har avslutats (till exempel om dess dator stängdes av) får filen tas bort; starta sedan %3 igen.</translation>
    </message>
    <message>
        <source>no process</source>
        <translation>ingen process</translation>
    </message>
    <message>
        <source>process %1 in session %2</source>
        <translation>process %1 i session %2</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>process %1</translation>
    </message>
    <message>
        <source>%1 is already running on this computer on the same library (%2), in another session or sandbox. Close it there, then start %1 again.</source>
        <translation>%1 körs redan på den här datorn med samma bibliotek (%2), i en annan session eller sandlåda. Stäng det där och starta sedan %1 igen.</translation>
    </message>
    <message>
        <source>%1 is already running on the same library on the computer %2 (%3). Close it there, then start %1 again.

If that computer was switched off without closing %1, the lock file

%4

may be deleted; then start %1 again.</source>
        <translation>%1 körs redan med samma bibliotek på datorn %2 (%3). Stäng det där och starta sedan %1 igen.

Om den datorn stängdes av utan att %1 avslutades får låsfilen

%4

tas bort; starta sedan %1 igen.</translation>
    </message>
    <message>
        <source>Another run of %1 (%2) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>En annan körning av %1 (%2) har tagit över det här biblioteket, så %1 har slutat använda det och stängs.</translation>
    </message>
    <message>
        <source>Another run of %1 on the computer %2 (%3) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>En annan körning av %1 på datorn %2 (%3) har tagit över det här biblioteket, så %1 har slutat använda det och stängs.</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation>Avsluta nedladdningen av livesändningen?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Påminn mig inte igen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>This desktop has no system tray, so closing the window closes the application.</source>
        <translation>Det här skrivbordet har inget systemfält, så när fönstret stängs avslutas programmet.</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>Open a new tab</source>
        <translation>Öppna en ny flik</translation>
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
        <translation>Stäng</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>Alla webbplatser</translation>
    </message>
</context>
<context>
    <name>TitleWd</name>
    <message>
        <source>Search or Paste URL</source>
        <translation>Sök eller klistra in URL</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Klistra in URL</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logga ut</translation>
    </message>
</context>
<context>
    <name>UnwrittenChangesBox</name>
    <message>
        <source>The disk is full, so changes could not be saved and are lost (%1 in all); free some room on the disk so that your changes are kept next time.</source>
        <translation>Disken är full, så ändringar kunde inte sparas och går förlorade (totalt %1); frigör utrymme på disken så att dina ändringar sparas nästa gång.</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Du har den senaste versionen %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>En ny version %1 finns. Vill du uppdatera nu?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Söker efter uppdateringar ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Det gick inte att söka efter uppdateringar</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Försök igen eller ladda ned uppdateringar manuellt från vår webbplats.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ned &gt;</translation>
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
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Uppdatering krävs</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Du använder en föråldrad version. Uppdatera nu för att fortsätta. Det tar bara en stund.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Om du avslutar stängs %1 och uppdateringen avbryts. 
Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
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
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Du har den senaste versionen!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Du har den senaste versionen %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Laddar ned uppdateringar</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Tillgängliga uppdateringar laddas ned och installeras automatiskt. Du kan också ladda ned dem manuellt från vår webbplats.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ned &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Kör i bakgrunden</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>Läser in ...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analysen misslyckades</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Försök igen senare.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Undertexter/låttexter</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visningar</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Byt lagringsmapp</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Söker efter uppdateringar ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Du har den senaste versionen!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>Du vill:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimera till systemfältet</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Stänga programmet</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Visa inte igen</translation>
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
        <translation>Visa inte igen</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Otillräckligt diskutrymme. Om du fortsätter kan programmet krascha eller nedladdningar misslyckas. Vill du ändra nedladdningssökvägen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Nedladdning med ett klick</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Vissa videor finns kanske inte i den kvalitet du väljer. Då laddas de ned i den kvalitet som ligger närmast din inställning.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Undertexter/låttexter</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Välj ett undertextspråk att ladda ned (om det finns).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Välj ett ljudspråk att ladda ned (om det finns).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Max antal nedladdningsuppgifter</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 uppgift</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 uppgifter</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 uppgifter</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 uppgifter</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 uppgifter</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 uppgifter</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Hög intensitet kan förbättra den totala nedladdningsprestandan men kan också leda till att YouTube tillfälligt blockerar IP-adressen.</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>YouTube-nedladdningar: hög intensitet kan öka hastigheten men kan leda till en tillfällig IP-blockering.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Hoppa över dubbletter i spellistor och sökresultat</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Hoppa över nedladdade filer vid massnedladdning</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Återuppta avbrutna nedladdningar när appen startar</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Målmapp</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Ladda ned låttext</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>Spara låttexter som lokala filer</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Spara låttexter i ID3-taggar (USLT-format)</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Bästa kvalitet</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Välj lagringsplats</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Uppladdningsdatum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Längd</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Nedladdningsplats</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Rensa cache</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Spara diskutrymme utan att ta bort nedladdade filer.</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Starta programmet vid systemstart</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Dölj vuxenwebbplatser i programmet</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB cache, rensa nu&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>cache</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>rensa nu&gt;</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Välj lagringsplats</translation>
    </message>
    <message>
        <source>Files can&apos;t be saved in this folder. Please choose another one.</source>
        <translation>Det går inte att spara filer i den här mappen. Välj en annan.</translation>
    </message>
    <message>
        <source>New downloads go here; older files are not moved.</source>
        <translation>Nya nedladdningar hamnar här; äldre filer flyttas inte.</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop the program from running on startup.</source>
        <translation>Det gick inte att stänga av att programmet startar vid systemstart.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the program run on startup.</source>
        <translation>Det gick inte att få programmet att starta vid systemstart.</translation>
    </message>
    <message>
        <source>Clear the browser&apos;s cached files and cookies? Sites you signed in to within the program will ask you to sign in again.</source>
        <translation>Rensa webbläsarens cachade filer och cookies? Webbplatser som du har loggat in på i programmet ber dig logga in igen.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB cache rensades.</translation>
    </message>
    <message>
        <source>clearing...</source>
        <translation>rensar...</translation>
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
        <translation>När panelen stängs</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Visa en avisering när nedladdningen är klar</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimera till systemfältet när programmet stängs</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Visa allt vuxeninnehåll</translation>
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
        <translation>YouTube-nedladdningar håller på att åtgärdas</translation>
    </message>
    <message>
        <source>We are working on it.</source>
        <translation>Vi arbetar på det.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Jag förstår</translation>
    </message>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Beskriv problemet och bifoga en skärmbild så att vi kan hjälpa dig att lösa det.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Undertexter/låttexter</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Läser in ...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analysen misslyckades</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Försök igen senare.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Logga in på ditt YouTube-konto och försök igen.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Ändra </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Aviseringar</translation>
    </message>
</context>
</TS>
