<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 è disponibile per Windows e macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Scopri di più &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 è disponibile per Windows, macOS e Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Scopri di più &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aggiornato: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Cerca aggiornamenti &gt;</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation>Attiva il tuo account</translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation>Per attivare l&apos;account, imposta una password per l&apos;email con cui ti sei registrato.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>La password deve contenere da 6 a 18 caratteri</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation>Impostata correttamente.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Link di condivisione copiato.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Fai clic qui per selezionare più elementi da scaricare.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Scarica qui audio Hi-Res o video HD.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Scopri come scaricare direttamente con il browser web.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Link di condivisione copiato.</translation>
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
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Salta già scaricati</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambia cartella</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Hai effettuato l&apos;accesso con la password predefinita.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Cambiala per proteggere il tuo account.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Conferma nuova password</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>La password deve contenere da 6 a 18 caratteri</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Modificata correttamente.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Change email address</source>
        <translation>Cambia indirizzo email</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Puoi cambiare l&apos;indirizzo email solo una volta al 
mese. Per la verifica è richiesta la password.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Email attuale</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nuova email</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Il tuo indirizzo email è stato cambiato.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Conferma nuova password</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Inserisci la password attuale</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Usa almeno 6 caratteri</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>La tua password è stata cambiata.</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Download in corso.&lt;br/&gt;Vuoi davvero uscire? Il download di alcuni file o il recupero dei loro dati potrebbe non riuscire.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Conferma uscita</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Download completato</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Il file è stato scaricato.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Fai clic per vedere &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>Download da YouTube: scaricare troppi video in poco tempo può causare un blocco temporaneo dell&apos;IP da parte di YouTube. Ti consigliamo di limitare il numero totale di download (ad es. meno di 500 al giorno) e di ridurre il numero massimo di attività di download (ad es. 3 o meno).</translation>
    </message>
</context>
<context>
    <name>DownloadedListWd</name>
    <message>
        <source>Find local files</source>
        <translation>Trova file locali</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Questo brano è già nella tua playlist.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vuoi davvero eliminare l&apos;elenco?</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Nessun risultato per </translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagini</translation>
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
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Aggiungi alla playlist</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Apri link nel browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Correggi tag MP3 automaticamente↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Trova testo del brano↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Il file non esiste</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Termina download</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Apri link nel browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Termina download</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Conversione musica</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Unione video</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Il download richiede l&apos;accesso al sito di origine.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Nessun accesso a questo contenuto.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Questo è un video privato.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Segnala</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Conversione musica...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Unione video...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Waiting in queue</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Conversione musica...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Unione video...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>In download(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Attività di download max:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Avvia tutto</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Metti tutto in pausa</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Accelera</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Download da YouTube: un&apos;intensità alta può aumentare la velocità, ma può causare un blocco temporaneo dell&apos;IP</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vuoi davvero eliminare l&apos;elenco?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 attività</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 attività</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Il percorso di download attuale è</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Puoi cambiarlo nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Cambia percorso file</translation>
    </message>
    <message>
        <source>This folder cannot be written to.</source>
        <translation>Impossibile scrivere in questa cartella.</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Modificata correttamente.</translation>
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
        <translation>Durata</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data di caricamento</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Meno di 4 minuti</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4-20 minuti</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Più di 20 minuti</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Quest&apos;anno</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Password dimenticata</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Nessun problema. Ti invieremo un&apos;email per reimpostare la password.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Inserisci l&apos;email con cui ti sei registrato</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Invia email</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Torna all&apos;accesso</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Controlla la posta in arrivo o lo spam per reimpostare la password.</translation>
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
        <translation>Impossibile aprire</translation>
    </message>
    <message>
        <source>The desktop has no program that opens this. Copy it to open it yourself:</source>
        <translation>Il desktop non ha alcun programma che apra questo elemento. Copialo per aprirlo tu stesso:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hai domande? Vai al &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centro assistenza&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Come scaricare</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Come si scarica?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Ho capito!</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Cerca per parole chiave o incolla gli URL, quindi fai clic sul pulsante Cerca.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Suggerimento 1. Fai clic su &quot;MP3&quot; o &quot;MP4&quot; per scaricare direttamente secondo le tue Impostazioni.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Suggerimento 2. Fai clic su &quot;Scarica&quot; per scegliere formato e qualità, e scaricare.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, capito.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Fai clic su &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; per scaricare con un solo clic. Formato e qualità attuali: %1 e %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Come scaricare dai siti</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Come scaricare dai siti supportati?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Ho capito!</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Ricorda password</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Password dimenticata? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Sei nuovo? Registrati  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Accesso non riuscito.</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so the password cannot be remembered.</source>
        <translation>Su questo desktop non è disponibile alcun portachiavi, quindi la password non può essere memorizzata.</translation>
    </message>
</context>
<context>
    <name>MainMidWidget</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Naviga</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Rimuovi filigrana</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>In download</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Scaricati</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Vai al sito web che ti interessa.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Riproduci il video o la musica che vuoi scaricare.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Riproduci il video che vuoi scaricare.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Riproduci la musica o il video che vuoi scaricare.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Fai clic su Scarica e scegli la qualità.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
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
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Incolla URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro assistenza</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Incolla link</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Metti tutto in pausa</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Avvia tutto</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro assistenza</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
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
        <translation>Pulsante di download rapido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Fai clic qui per scaricare musica e video</translation>
    </message>
    <message>
        <source>MultiCefBrowser</source>
        <translation>MultiCefBrowser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Come scaricare</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Niente da analizzare. Riproduci prima un video o un file audio.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autorizza TikTok per sbloccare il download di preferiti, video piaciuti e video privati.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autorizza YouTube per sbloccare il download di video con limiti di età, Guarda più tardi, video piaciuti e contenuti privati.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Come si scarica?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Cerca per parole chiave o incolla qui l&apos;URL</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Siti popolari</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Mostra tutto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Guida rapida</translation>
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
        <translation>Titolo</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Riproduci tutto</translation>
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
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Controlla la connessione 
di rete.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Riprova</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>Protocollo non supportato</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>Inizializzazione non riuscita</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL non valido</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>Funzione non inclusa</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>Impossibile risolvere il proxy</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>Impossibile risolvere l&apos;host</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>Impossibile connettersi</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>Risposta del server inattesa</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>Accesso remoto negato</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP: accettazione non riuscita</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP: risposta inattesa alla password</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP: timeout di accettazione</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP: risposta PASV inattesa</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP: formato 227 inatteso</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP: impossibile ottenere l&apos;host</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>Problema HTTP/2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP: impossibile impostare il tipo</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>File incompleto</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP: impossibile recuperare il file</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>Errore del comando QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>Il server HTTP ha restituito un errore</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>Errore di scrittura</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>Errore di lettura</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>Tempo scaduto</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP: PORT non riuscito</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP: impossibile usare REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>Errore di intervallo</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>Errore HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>Errore di connessione SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>Impossibile riprendere il download</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP: bind non riuscito</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP: ricerca non riuscita</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>Funzione non trovata</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>Interrotto dal programma</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>Argomento di funzione non valido</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>Errore dell&apos;interfaccia di rete</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>Troppi reindirizzamenti</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>Opzione sconosciuta</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>Sintassi dell&apos;opzione Telnet non valida</translation>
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
        <translation>Nessun dato ricevuto</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>Motore SSL non trovato</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>Impossibile impostare il motore SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>Errore di invio</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>Errore di ricezione</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>Problema con il certificato SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>Errore di cifratura SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>Verifica del server non riuscita</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>Codifica del contenuto non valida</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>URL LDAP non valido</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>Dimensione massima del file superata</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>Impossibile usare SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>Reinvio dei dati non riuscito</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>Inizializzazione del motore SSL non riuscita</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: non trovato</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: permesso negato</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>Disco remoto pieno</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: operazione non consentita</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: ID di trasferimento sconosciuto</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>Il file remoto esiste già</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: utente inesistente</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>Conversione non riuscita</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>Conversione necessaria</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>File dei certificati CA SSL non valido</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>File remoto non trovato</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>Errore SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>Chiusura SSL non riuscita</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>Socket non pronto</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>File di revoca SSL non valido</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>Errore dell&apos;emittente SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP: PRET non riuscito</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP: errore CSeq</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP: errore di sessione</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP: elenco file non valido</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>Trasferimento a blocchi non riuscito</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>Nessuna connessione disponibile</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL: la chiave pubblica fissata non corrisponde</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL: stato del certificato non valido</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>Errore di flusso HTTP/2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>Chiamata API ricorsiva</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>Errore di autenticazione</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>Problema HTTP/3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>Errore di connessione QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>Errore di apertura del file</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>Errore interno</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>Errore di download</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>Errore di analisi dell&apos;URL</translation>
    </message>
    <message>
        <source>THIS ADDRESS ON YOUR COMPUTER CANNOT BE REACHED FROM A PAGE ON ANOTHER SITE</source>
        <translation>Questo indirizzo del tuo computer non è raggiungibile da una pagina di un altro sito</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: richiesta non valida</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: non autorizzato</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: accesso vietato</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: file non trovato</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: risorsa vietata</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: non accettabile</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: autenticazione proxy richiesta</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: non più disponibile</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: precondizione non soddisfatta</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: URI della richiesta troppo lungo</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: errore interno del server</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: il server non supporta la richiesta</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: errore del gateway</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: servizio non disponibile</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>Ancora nessun file</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cerca parole chiave o incolla un URL dalla &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; per scaricare i file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Se non trovi il file scaricato, puoi cercarlo in &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Scaricati&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PageMessageDispatcher</name>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Cambia percorso file</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse URL</source>
        <translation>Analizza URL</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Se la qualità selezionata non è disponibile, i file verranno salvati nella qualità disponibile più simile.</translation>
    </message>
    <message>
        <source>Parse Window</source>
        <translation>Finestra di analisi</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Incolla l&apos;URL da scaricare</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Incolla un URL per riga. Premi Invio per aggiungere altri URL.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Scarica come</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sottotitoli/Testi</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Percorso file</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Rileva automaticamente gli URL negli appunti  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Seleziona percorso di salvataggio</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Nessun URL valido</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation>Nessuna musica</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>L&apos;audio M4A non è supportato su %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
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
        <translation>Questo video fa parte di una playlist. Vuoi mostrare l&apos;intera playlist o solo il clip?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Scarica playlist</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Scarica clip</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Alcuni link sono singoli video di una playlist. Vuoi scaricare l&apos;intera playlist o solo il clip?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>Coda di riproduzione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>%1 brani nella playlist</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Errore di rete. Riprova.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Se il download non riesce, segnalaci il problema. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>La segnalazione verrà inviata al team di assistenza</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Descrivi il problema in dettaglio (max 1.000 caratteri)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Scrivi la tua domanda (facoltativo)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Lascia il tuo indirizzo email di contatto</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Inserisci la tua email (obbligatoria)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>L&apos;email non può essere vuota.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Inserisci un indirizzo email valido.</translation>
    </message>
    <message>
        <source>No support service is configured in this build, so the report is not sent.</source>
        <translation>In questa versione non è configurato alcun servizio di assistenza, quindi la segnalazione non viene inviata.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Questo contenuto è privato o non disponibile</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Autorizza per sbloccare il download di video con limiti di età,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Guarda più tardi, video piaciuti e altri contenuti privati.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Dopo l&apos;accesso, ripeti la ricerca per accedere al contenuto.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Nessun accesso a questo contenuto</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Chiedi a chi ha caricato il contenuto di concederti l&apos;accesso,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>poi potrai scaricarlo.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Autorizza TikTok per attivare la ricerca nell&apos;app e sbloccare il download</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>di preferiti, video piaciuti e contenuti privati.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Puoi scaricare solo i tuoi preferiti.</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Cerca per nome utente, hashtag o qualsiasi termine legato all&apos;argomento che ti interessa.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Copia un URL di TikTok e fai clic su &quot;+ Incolla&quot; per scaricare.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Cerca qualsiasi video da scaricare.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copia un link video o musicale e fai clic su &quot;+ Incolla URL&quot; per scaricare.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copia un link video e fai clic su &quot;+ Incolla URL&quot; per scaricare.</translation>
    </message>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Cerca per brano, artista, album e testo.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Cerca qualsiasi contenuto da scaricare.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copia un link musicale o video e fai clic su &quot;+ Incolla URL&quot; per scaricare.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Cambia </translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Download non riuscito, riprova</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Foto aggiunta alla cartella locale: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Controlla la connessione di rete</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Aggiunta non riuscita.</translation>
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
        <translation>Il video è disponibile in più lingue (tracce audio). Scegli quella che preferisci.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Aggiunta non riuscita.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
</context>
<context>
    <name>SearchListNextWd</name>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History</source>
        <translation>Cronologia ricerche</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prova con altre parole chiave o &lt;span style=&quot;color: %1;&quot;&gt;contattaci &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>Questo canale non ha video.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Questo utente non ha pubblicato video.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>I video piaciuti di questo utente sono privati o assenti.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>I preferiti di questo utente sono vuoti.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;L&apos;URL inserito non è valido o il sito non è supportato. &lt;br/&gt;Inserisci alcune parole per riprovare o &lt;span style=&quot;color: %1;&quot;&gt;contattaci &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchOptionBuilder</name>
    <message>
        <source>Original Audio</source>
        <translation>Audio originale</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Selezionati</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Alcuni video non sono stati caricati.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Mostra tutto &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Nessun altro risultato</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Seleziona per scaricare.</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>I file sono già stati scaricati.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Scarica hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Scarica playlist</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Il download richiede l&apos;accesso al sito di origine.</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Accedi al tuo account TikTok per cercare</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Questo contenuto è privato o non disponibile</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autorizza TikTok per attivare la ricerca nell&apos;app e sbloccare il download</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>di preferiti, video piaciuti e video privati.</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visualizzazioni</translation>
    </message>
</context>
<context>
    <name>SearchTitleWd</name>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Download multiplo</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>Download multiplo</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Scarica playlist</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Scarica canale</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Scarica account</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  video</translation>
    </message>
</context>
<context>
    <name>SetPasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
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
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambia cartella</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Registrati gratis</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Registrandoti accetti le nostre Condizioni d&apos;uso.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Hai già un account? Accedi &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Registrazione completata.</translation>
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
        <translation>%1 è già in esecuzione ma non risponde. Chiudilo, o terminalo dal monitor di sistema, e avvia di nuovo %1.</translation>
    </message>
    <message>
        <source>%1 cannot use its library database, so it will quit without changing anything.

%2

Make sure the file and its folder can be read and written, then start %1 again.</source>
        <translation>%1 non può usare il database della libreria, quindi verrà chiuso senza modificare nulla.

%2

Verifica che il file e la sua cartella siano leggibili e scrivibili, poi avvia di nuovo %1.</translation>
    </message>
    <message>
        <source>The library database was damaged and could not be read. It has been moved aside and kept as:

%1

%2 has started a new, empty library. Downloaded files stay where they are.</source>
        <translation>Il database della libreria era danneggiato e non è stato possibile leggerlo. È stato spostato e conservato come:

%1

%2 ha creato una nuova libreria vuota. I file scaricati restano dove sono.</translation>
    </message>
    <message>
        <source>%1 cannot use its data folder, so it will quit without changing anything.

%2</source>
        <translation>%1 non può usare la sua cartella dei dati, quindi verrà chiuso senza modificare nulla.

%2</translation>
    </message>
    <message>
        <source>The library is held by the lock file

%1

which names %2. Once that run has ended (for example, its computer was switched off), this file may be deleted; then start %3 again.</source>
        <translation>La libreria è trattenuta dal file di blocco

%1

che indica %2. Quando quell&apos;esecuzione è terminata (ad esempio, se il suo computer è stato spento), questo file può essere eliminato; poi avvia di nuovo %3.</translation>
    </message>
    <message>
        <source>no process</source>
        <translation>nessun processo</translation>
    </message>
    <message>
        <source>process %1 in session %2</source>
        <translation>processo %1 nella sessione %2</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processo %1</translation>
    </message>
    <message>
        <source>%1 is already running on this computer on the same library (%2), in another session or sandbox. Close it there, then start %1 again.</source>
        <translation>%1 è già in esecuzione su questo computer con la stessa libreria (%2), in un&apos;altra sessione o sandbox. Chiudilo lì, poi avvia di nuovo %1.</translation>
    </message>
    <message>
        <source>%1 is already running on the same library on the computer %2 (%3). Close it there, then start %1 again.

If that computer was switched off without closing %1, the lock file

%4

may be deleted; then start %1 again.</source>
        <translation>%1 è già in esecuzione con la stessa libreria sul computer %2 (%3). Chiudilo lì, poi avvia di nuovo %1.

Se quel computer è stato spento senza chiudere %1, il file di blocco

%4

può essere eliminato; poi avvia di nuovo %1.</translation>
    </message>
    <message>
        <source>Another run of %1 (%2) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>Un&apos;altra istanza di %1 (%2) ha preso il controllo di questa libreria, quindi %1 ha smesso di usarla e si sta chiudendo.</translation>
    </message>
    <message>
        <source>Another run of %1 on the computer %2 (%3) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>Un&apos;altra istanza di %1 sul computer %2 (%3) ha preso il controllo di questa libreria, quindi %1 ha smesso di usarla e si sta chiudendo.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation>Terminare il download della diretta?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Non ricordarmelo più.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>This desktop has no system tray, so closing the window closes the application.</source>
        <translation>Questo desktop non ha un&apos;area di notifica, quindi chiudere la finestra chiude l&apos;applicazione.</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>Open a new tab</source>
        <translation>Apri una nuova scheda</translation>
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
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>Tutti i siti</translation>
    </message>
</context>
<context>
    <name>TitleWd</name>
    <message>
        <source>Search or Paste URL</source>
        <translation>Cerca o incolla URL</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Incolla URL</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>UnwrittenChangesBox</name>
    <message>
        <source>The disk is full, so changes could not be saved and are lost (%1 in all); free some room on the disk so that your changes are kept next time.</source>
        <translation>Il disco è pieno, quindi alcune modifiche non sono state salvate e andranno perse (%1 in tutto); libera spazio sul disco perché le tue modifiche siano conservate la prossima volta.</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Stai usando l&apos;ultima versione %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>È disponibile la nuova versione %1. Vuoi aggiornare ora?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Ricerca aggiornamenti...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Verifica aggiornamenti non riuscita</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Riprova oppure scarica manualmente gli aggiornamenti dal nostro sito web.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Fai clic qui per scaricare &gt;</translation>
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
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Aggiornamento necessario</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Stai usando una versione obsoleta. Aggiorna ora per continuare. Ci vorrà solo un momento.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Uscendo, %1 verrà chiuso e l&apos;aggiornamento interrotto. 
Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Aggiornamento completato</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Il programma è aggiornato!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Stai usando l&apos;ultima versione %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Download degli aggiornamenti</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Gli aggiornamenti disponibili verranno scaricati e installati automaticamente; puoi anche scaricarli manualmente dal nostro sito web.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Fai clic qui per scaricare &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Esegui in background</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analisi non riuscita</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Riprova più tardi.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sottotitoli/Testi</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visualizzazioni</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambia cartella</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Ricerca aggiornamenti...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Il programma è aggiornato!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>Vuoi:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Ridurre nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Chiudere l&apos;applicazione</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Non mostrare più</translation>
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
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Spazio su disco insufficiente. Continuare può causare un arresto anomalo o download non riusciti. Vuoi cambiare il percorso di download?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Download con un clic</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Alcuni video potrebbero non avere la qualità scelta. In tal caso verranno scaricati nella qualità più vicina a quella impostata.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sottotitoli/Testi</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Scegli una lingua dei sottotitoli da scaricare (se disponibile).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Scegli una lingua audio da scaricare (se disponibile).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Attività di download max</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 attività</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 attività</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 attività</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 attività</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 attività</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 attività</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Un&apos;intensità alta può migliorare le prestazioni complessive dei download, ma può anche causare un blocco temporaneo dell&apos;indirizzo IP da parte di YouTube.</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Download da YouTube: un&apos;intensità alta può aumentare la velocità, ma può causare un blocco temporaneo dell&apos;IP.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Salta i duplicati in playlist e risultati di ricerca</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Salta i file già scaricati nel download multiplo</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Riprendi i download interrotti all&apos;avvio dell&apos;app</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Scarica testo</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>Salva i testi come file locali</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Salva i testi nei tag ID3 (formato USLT)</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Qualità migliore</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Seleziona percorso di salvataggio</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>Funzionalità</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data di caricamento</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Percorso di download</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Svuota cache</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Libera spazio su disco senza eliminare i file scaricati.</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Avvia il programma all&apos;avvio del sistema</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Nascondi i siti per adulti nel programma</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB di cache, svuota ora&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>di cache</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>svuota ora&gt;</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Seleziona percorso di salvataggio</translation>
    </message>
    <message>
        <source>Files can&apos;t be saved in this folder. Please choose another one.</source>
        <translation>Impossibile salvare file in questa cartella. Scegline un&apos;altra.</translation>
    </message>
    <message>
        <source>New downloads go here; older files are not moved.</source>
        <translation>I nuovi download vengono salvati qui; i file precedenti non vengono spostati.</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop the program from running on startup.</source>
        <translation>Impossibile disattivare l&apos;avvio del programma all&apos;avvio del sistema.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the program run on startup.</source>
        <translation>Impossibile attivare l&apos;avvio del programma all&apos;avvio del sistema.</translation>
    </message>
    <message>
        <source>Clear the browser&apos;s cached files and cookies? Sites you signed in to within the program will ask you to sign in again.</source>
        <translation>Cancellare i file in cache e i cookie del browser? I siti a cui hai eseguito l&apos;accesso nel programma ti chiederanno di accedere di nuovo.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB di cache liberati.</translation>
    </message>
    <message>
        <source>clearing...</source>
        <translation>pulizia in corso...</translation>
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
        <translation>Alla chiusura del pannello</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Mostra una notifica al termine del download</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Riduci nell&apos;area di notifica alla chiusura dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Mostra tutti i contenuti per adulti</translation>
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
        <translation>Stiamo correggendo i download da YouTube</translation>
    </message>
    <message>
        <source>We are working on it.</source>
        <translation>Ci stiamo lavorando.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Descrivi il problema e allega uno screenshot, così potremo aiutarti a risolverlo.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Sottotitoli/Testi</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analisi non riuscita</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Riprova più tardi.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Accedi al tuo account YouTube e riprova.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Cambia </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifiche</translation>
    </message>
</context>
</TS>
