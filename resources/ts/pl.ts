<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 jest dostępny dla systemów Windows i macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Dowiedz się więcej &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 jest dostępny dla systemów Windows, macOS i Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Dowiedz się więcej &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Zaktualizowano: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sprawdź aktualizacje &gt;</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation>Aktywuj konto</translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation>Aby aktywować konto, ustaw hasło dla zarejestrowanego adresu e-mail.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Hasło musi mieć od 6 do 18 znaków</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation>Ustawiono.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Skopiowano link do udostępniania.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Kliknij tutaj, aby zaznaczyć wiele elementów do pobrania.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Tutaj pobierzesz dźwięk Hi-Res lub wideo HD.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Dowiedz się, jak pobierać bezpośrednio w przeglądarce.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Skopiowano link do udostępniania.</translation>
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
        <translation>Jakość</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Pomiń pobrane</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Jesteś zalogowany przy użyciu hasła domyślnego.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Zmień je, aby chronić swoje konto.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Hasło musi mieć od 6 do 18 znaków</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Zmieniono.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Change email address</source>
        <translation>Zmień adres e-mail</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Adres e-mail możesz zmienić tylko raz w 
miesiącu. Do weryfikacji wymagane jest hasło.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Obecny e-mail</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nowy e-mail</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Twój adres e-mail został zmieniony.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Wpisz obecne hasło</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Użyj co najmniej 6 znaków</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Twoje hasło zostało zmienione.</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Trwa pobieranie.&lt;br/&gt;Czy na pewno chcesz zakończyć? Pobieranie niektórych plików lub ich danych może się nie powieść.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Potwierdzenie zamknięcia</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Pobieranie zakończone</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Plik został pobrany.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Kliknij, aby zobaczyć &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>Pobieranie z YouTube: pobranie zbyt wielu filmów w krótkim czasie może spowodować tymczasową blokadę adresu IP przez YouTube. Zalecamy ograniczenie łącznej liczby pobrań (np. poniżej 500 dziennie) i zmniejszenie maksymalnej liczby zadań pobierania (np. do 3 lub mniej).</translation>
    </message>
</context>
<context>
    <name>DownloadedListWd</name>
    <message>
        <source>Find local files</source>
        <translation>Znajdź pliki lokalne</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Ten utwór jest już na Twojej playliście.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno chcesz usunąć listę?</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Brak wyników dla </translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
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
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Dodaj do playlisty</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Automatycznie popraw tagi MP3↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Znajdź tekst utworu↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Plik nie istnieje</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Konwertowanie muzyki</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Scalanie wideo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Pobranie wymaga zalogowania w serwisie źródłowym.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Brak dostępu do tej zawartości.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>To jest film prywatny.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Zgłoś</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Konwertowanie muzyki...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Scalanie wideo...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Waiting in queue</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Konwertowanie muzyki...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Scalanie wideo...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>Pobieranie(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Maks. liczba zadań pobierania:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Uruchom wszystkie</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Wstrzymaj wszystkie</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Przyspiesz</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Pobieranie z YouTube: wysoka intensywność może zwiększyć szybkość, ale grozi tymczasową blokadą IP</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno chcesz usunąć listę?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 zadanie</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>Zadania: %1</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Obecna lokalizacja pobierania to</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Możesz ją zmienić w Ustawieniach.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Zmień lokalizację pliku</translation>
    </message>
    <message>
        <source>This folder cannot be written to.</source>
        <translation>Nie można zapisywać w tym folderze.</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Zmieniono.</translation>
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
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data przesłania</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Poniżej 4 minut</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4–20 minut</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Powyżej 20 minut</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>W tym tygodniu</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>W tym miesiącu</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>W tym roku</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Nie pamiętam hasła</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Bez obaw. Wyślemy Ci e-mail, który pomoże zresetować hasło.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Wpisz zarejestrowany adres e-mail</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Wyślij e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Wróć do logowania</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Sprawdź skrzynkę odbiorczą lub folder spamu, aby zresetować hasło.</translation>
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
        <translation>Nie można otworzyć</translation>
    </message>
    <message>
        <source>The desktop has no program that opens this. Copy it to open it yourself:</source>
        <translation>Pulpit nie ma programu, który to otworzy. Skopiuj to, aby otworzyć samodzielnie:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Masz pytania? Przejdź do &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centrum pomocy&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Jak pobierać</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Jak pobierać?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Rozumiem!</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Wyszukaj słowa kluczowe lub wklej adresy URL. Następnie kliknij przycisk Szukaj.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Wskazówka 1. Kliknij przycisk „MP3” lub „MP4”, aby pobrać bezpośrednio zgodnie z Ustawieniami.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Wskazówka 2. Kliknij przycisk „Pobierz”, aby wybrać format i jakość, a następnie pobrać.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, rozumiem.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Kliknij „%3&lt;span style=&quot;font-size:12pt;&quot;&gt;”, aby pobrać jednym kliknięciem. Obecny format to %1, a jakość to %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Jak pobierać z serwisów</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Jak pobierać z obsługiwanych serwisów?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Rozumiem!</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Zapamiętaj hasło</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Nie pamiętasz hasła? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Nowy użytkownik? Zarejestruj się  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Zalogowano</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Nie udało się zalogować.</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so the password cannot be remembered.</source>
        <translation>Na tym pulpicie nie ma dostępnego pęku kluczy, więc hasło nie może zostać zapamiętane.</translation>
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
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkty</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Usuń znak wodny</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Przejdź do serwisu, który Cię interesuje.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Odtwórz wideo lub muzykę, które chcesz pobrać.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Odtwórz wideo, które chcesz pobrać.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Odtwórz muzykę lub wideo, które chcesz pobrać.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Kliknij Pobierz i wybierz jakość.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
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
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Wklej URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centrum pomocy</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 – informacje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Wklej link</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Wstrzymaj wszystkie</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Uruchom wszystkie</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centrum pomocy</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Ponów</translation>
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
        <translation>Przycisk szybkiego pobierania</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Kliknij tutaj, aby pobrać muzykę i wideo</translation>
    </message>
    <message>
        <source>MultiCefBrowser</source>
        <translation>MultiCefBrowser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Jak pobierać</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Nie ma czego analizować. Najpierw odtwórz wideo lub plik audio.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autoryzuj TikTok, aby odblokować pobieranie ulubionych, polubionych i prywatnych filmów.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autoryzuj YouTube, aby odblokować pobieranie filmów z ograniczeniem wiekowym, „Do obejrzenia”, polubionych filmów i treści prywatnych.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Zaloguj się</translation>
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
        <translation>Jak pobierać?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Wyszukaj słowa kluczowe lub wklej tutaj URL</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Popularne serwisy</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Pokaż wszystko&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Zobacz krótki przewodnik</translation>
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
        <translation>Tytuł</translation>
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
        <translation>Odtwórz wszystko</translation>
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
        <translation>Błąd sieci</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Sprawdź połączenie 
sieciowe.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Ponów</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>Nieobsługiwany protokół</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>Błąd inicjalizacji</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>Nieprawidłowy URL</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>Funkcja niewbudowana</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>Nie można rozpoznać serwera proxy</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>Nie można rozpoznać hosta</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>Nie można nawiązać połączenia</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>Nieoczekiwana odpowiedź serwera</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>Odmowa dostępu zdalnego</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP: błąd akceptacji połączenia</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP: nieoczekiwana odpowiedź na hasło</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP: przekroczono czas akceptacji</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP: nieoczekiwana odpowiedź PASV</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP: nieoczekiwany format 227</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP: nie można ustalić hosta</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>Problem z HTTP/2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP: nie można ustawić typu</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>Niekompletny plik</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP: nie można pobrać pliku</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>Błąd polecenia QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>Serwer HTTP zwrócił błąd</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>Błąd wysyłania</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>Błąd odczytu</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>Przekroczono limit czasu</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP: błąd PORT</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP: nie można użyć REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>Błąd zakresu</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>Błąd HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>Błąd połączenia SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>Nie można wznowić pobierania</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>Nie można odczytać pliku</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP: błąd powiązania</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP: błąd wyszukiwania</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>Nie znaleziono funkcji</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>Przerwane przez program</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>Nieprawidłowy argument funkcji</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>Błąd interfejsu sieciowego</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>Zbyt wiele przekierowań</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>Nieznana opcja</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>Nieprawidłowa składnia opcji Telnet</translation>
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
        <translation>Nie otrzymano danych</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>Nie znaleziono silnika SSL</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>Nie można ustawić silnika SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>Błąd wysyłania danych</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>Błąd odbierania danych</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>Problem z certyfikatem SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>Błąd szyfrowania SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>Weryfikacja serwera nie powiodła się</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>Nieprawidłowe kodowanie treści</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>Nieprawidłowy URL LDAP</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>Przekroczono maksymalny rozmiar pliku</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>Nie można użyć SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>Nie można ponownie wysłać danych</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>Błąd inicjalizacji silnika SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>Odmowa logowania</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: nie znaleziono</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: brak uprawnień</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>Dysk zdalny jest pełny</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: niedozwolona operacja</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: nieznany identyfikator transferu</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>Plik zdalny już istnieje</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: użytkownik nie istnieje</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>Błąd konwersji</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>Wymagana konwersja</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>Nieprawidłowy plik certyfikatów CA SSL</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>Nie znaleziono pliku zdalnego</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>Błąd SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>Błąd zamykania SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>Gniazdo nie jest gotowe</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>Nieprawidłowy plik listy odwołań SSL</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>Błąd wystawcy SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP: błąd PRET</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP: błąd CSeq</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP: błąd sesji</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP: nieprawidłowa lista plików</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>Błąd przesyłania fragmentami</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>Brak dostępnego połączenia</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL: przypięty klucz publiczny nie pasuje</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL: nieprawidłowy stan certyfikatu</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>Błąd strumienia HTTP/2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>Rekurencyjne wywołanie API</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>Błąd uwierzytelniania</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>Problem z HTTP/3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>Błąd połączenia QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>Błąd otwierania pliku</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>Błąd wewnętrzny</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>Błąd pobierania</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>Błąd analizy URL</translation>
    </message>
    <message>
        <source>THIS ADDRESS ON YOUR COMPUTER CANNOT BE REACHED FROM A PAGE ON ANOTHER SITE</source>
        <translation>Tego adresu na Twoim komputerze nie można otworzyć ze strony innej witryny</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: nieprawidłowe żądanie</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: brak autoryzacji</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: dostęp zabroniony</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: nie znaleziono pliku</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: zasób zabroniony</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: nieakceptowalne</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: wymagane uwierzytelnienie proxy</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: zasób trwale niedostępny</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: niespełniony warunek wstępny</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: za długi URI żądania</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: wewnętrzny błąd serwera</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: serwer nie obsługuje żądania</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: błąd bramy</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: usługa niedostępna</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>Brak plików</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wyszukaj słowa kluczowe lub wklej URL na stronie &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Start&lt;/span&gt;, aby pobrać pliki.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Jeśli nie możesz znaleźć pobranego pliku, sprawdź w sekcji &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Pobrane&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PageMessageDispatcher</name>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Zmień lokalizację pliku</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse URL</source>
        <translation>Analizuj URL</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Jeśli wybrana jakość jest niedostępna, pliki zostaną zapisane w najbardziej zbliżonej dostępnej jakości.</translation>
    </message>
    <message>
        <source>Parse Window</source>
        <translation>Okno analizy</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Wklej URL do pobrania</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Wklejaj jeden URL w wierszu. Naciśnij Enter, aby dodać kolejne.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Pobierz jako</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Napisy/teksty</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Lokalizacja pliku</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Automatycznie wykrywaj URL w schowku  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz lokalizację zapisu</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Brak prawidłowego URL</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation>Brak muzyki</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>Dźwięk M4A nie jest obsługiwany w systemie %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Zapętl</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzaj</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlista</translation>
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
        <translation>Ten film jest częścią playlisty. Czy chcesz wyświetlić całą playlistę, czy tylko ten klip?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Pobierz playlistę</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Pobierz klip</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Niektóre linki to pojedyncze filmy z playlisty. Czy chcesz pobrać całą playlistę, czy tylko klip?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>Kolejka odtwarzania</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>Utwory na playliście: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Błąd sieci. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Jeśli pobieranie się nie powiedzie, zgłoś nam problem. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Zgłoszenie zostanie wysłane do zespołu wsparcia</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Opisz szczegółowo problem (maks. 1000 znaków)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Wpisz swoje pytanie (opcjonalnie)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Podaj adres e-mail do kontaktu</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Wpisz swój e-mail (wymagane)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>Adres e-mail nie może być pusty.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Wpisz prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>No support service is configured in this build, so the report is not sent.</source>
        <translation>W tej wersji nie skonfigurowano usługi wsparcia, więc zgłoszenie nie zostanie wysłane.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Ta zawartość jest prywatna lub niedostępna</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Autoryzuj dostęp, aby odblokować pobieranie filmów z ograniczeniem wiekowym,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>„Do obejrzenia”, polubionych filmów i innych treści prywatnych.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Po zalogowaniu wyszukaj ponownie, aby uzyskać dostęp do zawartości.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Brak dostępu do tej zawartości</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Poproś autora o przyznanie Ci dostępu,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>a następnie będzie można ją pobrać.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Autoryzuj TikTok, aby włączyć wyszukiwanie w aplikacji i odblokować pobieranie</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>ulubionych, polubionych filmów i treści prywatnych.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Możesz pobrać tylko własne ulubione.</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Szukaj według nazwy użytkownika, hashtagu lub dowolnego hasła związanego z interesującym Cię tematem.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Skopiuj URL z TikToka i kliknij „+ Wklej”, aby pobrać.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Wyszukaj dowolny film, który chcesz pobrać.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Skopiuj link do wideo lub muzyki i kliknij „+ Wklej URL”, aby pobrać.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Skopiuj link do wideo i kliknij „+ Wklej URL”, aby pobrać.</translation>
    </message>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Szukaj według utworu, wykonawcy, albumu i tekstu.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Wyszukaj dowolną zawartość, którą chcesz pobrać.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Skopiuj link do muzyki lub wideo i kliknij „+ Wklej URL”, aby pobrać.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Zmień </translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Pobieranie nie powiodło się, spróbuj ponownie</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Zdjęcie dodano do folderu lokalnego: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Sprawdź połączenie sieciowe</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Nie udało się dodać.</translation>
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
        <translation>Wideo</translation>
    </message>
</context>
<context>
    <name>SearchListItemWd</name>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Ten film ma kilka wersji językowych (ścieżek dźwiękowych). Wybierz preferowaną.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Nie udało się dodać.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
</context>
<context>
    <name>SearchListNextWd</name>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History</source>
        <translation>Historia wyszukiwania</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Spróbuj innych słów kluczowych lub &lt;span style=&quot;color: %1;&quot;&gt;skontaktuj się z nami &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>Ten kanał nie ma filmów.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Ten użytkownik nie opublikował żadnych filmów.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Polubione filmy tego użytkownika są prywatne lub ich brak.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Ulubione tego użytkownika są puste.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wpisano nieprawidłowy URL lub serwis nie jest obsługiwany. &lt;br/&gt;Wpisz słowa kluczowe, aby spróbować ponownie, lub &lt;span style=&quot;color: %1;&quot;&gt;skontaktuj się z nami &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchOptionBuilder</name>
    <message>
        <source>Original Audio</source>
        <translation>Oryginalny dźwięk</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Zaznaczone</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Nie udało się wczytać niektórych filmów.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Pokaż wszystko &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Brak dalszych wyników</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Zaznacz, aby pobrać.</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Pliki zostały już pobrane.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Pobierz hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Pobierz playlistę</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Pobranie wymaga zalogowania w serwisie źródłowym.</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Zaloguj się na konto TikTok, aby wyszukiwać</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Ta zawartość jest prywatna lub niedostępna</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autoryzuj TikTok, aby włączyć wyszukiwanie w aplikacji i odblokować pobieranie</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>ulubionych, polubionych i prywatnych filmów.</translation>
    </message>
    <message>
        <source> views</source>
        <translation> wyśw.</translation>
    </message>
</context>
<context>
    <name>SearchTitleWd</name>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Pobieranie zbiorcze</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>Pobieranie zbiorcze</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Pobierz playlistę</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Pobierz kanał</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Pobierz konto</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  wideo</translation>
    </message>
</context>
<context>
    <name>SetPasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Zarejestruj się</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Zarejestruj się za darmo</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Rejestrując się, akceptujesz nasze Warunki korzystania.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Masz już konto? Zaloguj się &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Zarejestrowano.</translation>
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
        <translation>%1 już działa, ale nie odpowiada. Zamknij go lub zakończ w monitorze systemu i uruchom %1 ponownie.</translation>
    </message>
    <message>
        <source>%1 cannot use its library database, so it will quit without changing anything.

%2

Make sure the file and its folder can be read and written, then start %1 again.</source>
        <translation>%1 nie może użyć bazy danych biblioteki, więc zakończy działanie bez wprowadzania zmian.

%2

Upewnij się, że plik i jego folder można odczytywać i zapisywać, a następnie uruchom %1 ponownie.</translation>
    </message>
    <message>
        <source>The library database was damaged and could not be read. It has been moved aside and kept as:

%1

%2 has started a new, empty library. Downloaded files stay where they are.</source>
        <translation>Baza danych biblioteki była uszkodzona i nie dało się jej odczytać. Została odłożona i zachowana jako:

%1

%2 utworzył nową, pustą bibliotekę. Pobrane pliki pozostają na swoim miejscu.</translation>
    </message>
    <message>
        <source>%1 cannot use its data folder, so it will quit without changing anything.

%2</source>
        <translation>%1 nie może użyć swojego folderu danych, więc zakończy działanie bez wprowadzania zmian.

%2</translation>
    </message>
    <message>
        <source>The library is held by the lock file

%1

which names %2. Once that run has ended (for example, its computer was switched off), this file may be deleted; then start %3 again.</source>
        <translation>Biblioteka jest zajęta przez plik blokady

%1

wskazujący na %2. Gdy tamto uruchomienie się zakończy (na przykład gdy jego komputer zostanie wyłączony), ten plik można usunąć; następnie uruchom %3 ponownie.</translation>
    </message>
    <message>
        <source>no process</source>
        <translation>brak procesu</translation>
    </message>
    <message>
        <source>process %1 in session %2</source>
        <translation>proces %1 w sesji %2</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>%1 is already running on this computer on the same library (%2), in another session or sandbox. Close it there, then start %1 again.</source>
        <translation>%1 jest już uruchomiony na tym komputerze z tą samą biblioteką (%2), w innej sesji lub piaskownicy. Zamknij go tam, a następnie uruchom %1 ponownie.</translation>
    </message>
    <message>
        <source>%1 is already running on the same library on the computer %2 (%3). Close it there, then start %1 again.

If that computer was switched off without closing %1, the lock file

%4

may be deleted; then start %1 again.</source>
        <translation>%1 jest już uruchomiony z tą samą biblioteką na komputerze %2 (%3). Zamknij go tam, a następnie uruchom %1 ponownie.

Jeśli tamten komputer został wyłączony bez zamknięcia %1, plik blokady

%4

można usunąć; następnie uruchom %1 ponownie.</translation>
    </message>
    <message>
        <source>Another run of %1 (%2) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>Inne uruchomienie %1 (%2) przejęło tę bibliotekę, więc %1 przestał z niej korzystać i zostaje zamknięty.</translation>
    </message>
    <message>
        <source>Another run of %1 on the computer %2 (%3) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>Inne uruchomienie %1 na komputerze %2 (%3) przejęło tę bibliotekę, więc %1 przestał z niej korzystać i zostaje zamknięty.</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation>Zakończyć pobieranie transmisji na żywo?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Nie przypominaj ponownie.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>This desktop has no system tray, so closing the window closes the application.</source>
        <translation>Ten pulpit nie ma zasobnika systemowego, więc zamknięcie okna zamyka aplikację.</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>Open a new tab</source>
        <translation>Otwórz nową kartę</translation>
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
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>Wszystkie serwisy</translation>
    </message>
</context>
<context>
    <name>TitleWd</name>
    <message>
        <source>Search or Paste URL</source>
        <translation>Szukaj lub wklej URL</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Wklej URL</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj się</translation>
    </message>
</context>
<context>
    <name>UnwrittenChangesBox</name>
    <message>
        <source>The disk is full, so changes could not be saved and are lost (%1 in all); free some room on the disk so that your changes are kept next time.</source>
        <translation>Dysk jest pełny, więc nie udało się zapisać zmian i zostaną utracone (łącznie %1); zwolnij miejsce na dysku, aby Twoje zmiany zostały zachowane następnym razem.</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Używasz najnowszej wersji %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Dostępna jest nowa wersja %1. Czy chcesz zaktualizować teraz?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Nie udało się sprawdzić aktualizacji</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Spróbuj ponownie lub pobierz aktualizacje ręcznie z naszej strony internetowej.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Kliknij tutaj, aby pobrać &gt;</translation>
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
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Używasz nieaktualnej wersji. Zaktualizuj teraz, aby kontynuować. To zajmie tylko chwilę.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Zamknięcie wyłączy %1 i przerwie aktualizację. 
Czy na pewno chcesz zakończyć?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Masz najnowszą wersję!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Używasz najnowszej wersji %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Dostępne aktualizacje zostaną automatycznie pobrane i zainstalowane. Możesz też pobrać je ręcznie z naszej strony internetowej.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Kliknij tutaj, aby pobrać &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Uruchom w tle</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analiza nie powiodła się</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Napisy/teksty</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source> views</source>
        <translation> wyśw.</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Masz najnowszą wersję!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>Chcesz:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Zminimalizować do zasobnika systemowego</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Zamknąć aplikację</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nie pokazuj ponownie</translation>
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
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Za mało miejsca na dysku. Kontynuowanie może spowodować awarię lub nieudane pobieranie. Czy chcesz zmienić ścieżkę pobierania?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Pobieranie jednym kliknięciem</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Niektóre filmy mogą nie mieć wybranej jakości. Wtedy zostaną pobrane w jakości najbliższej ustawionej.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Napisy/teksty</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Wybierz język napisów do pobrania (jeśli są dostępne).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Wybierz język ścieżki dźwiękowej do pobrania (jeśli jest dostępna).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Maks. liczba zadań pobierania</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 zadanie</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 zadania</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 zadania</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 zadania</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 zadań</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 zadań</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Wysoka intensywność może poprawić ogólną wydajność pobierania, ale może też spowodować tymczasową blokadę adresu IP przez YouTube.</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Pobieranie z YouTube: wysoka intensywność może zwiększyć szybkość, ale grozi tymczasową blokadą IP.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Pomijaj duplikaty na playlistach i w wynikach wyszukiwania</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Pomijaj pobrane pliki podczas pobierania zbiorczego</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Wznawiaj przerwane pobieranie po uruchomieniu aplikacji</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Folder docelowy</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Pobierz tekst utworu</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>Zapisuj teksty jako pliki lokalne</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Zapisuj teksty w tagach ID3 (format USLT)</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Najlepsza jakość</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz lokalizację zapisu</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data przesłania</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Lokalizacja pobierania</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Wyczyść pamięć podręczną</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Oszczędzaj miejsce na dysku bez usuwania pobranych plików.</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Uruchamiaj program przy starcie systemu</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Ukrywaj w programie strony dla dorosłych</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB w pamięci podręcznej, wyczyść teraz&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>w pamięci podręcznej</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>wyczyść teraz&gt;</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz lokalizację zapisu</translation>
    </message>
    <message>
        <source>Files can&apos;t be saved in this folder. Please choose another one.</source>
        <translation>Nie można zapisywać plików w tym folderze. Wybierz inny.</translation>
    </message>
    <message>
        <source>New downloads go here; older files are not moved.</source>
        <translation>Nowe pobrane pliki trafią tutaj; starsze pliki nie zostaną przeniesione.</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop the program from running on startup.</source>
        <translation>Nie udało się wyłączyć uruchamiania programu przy starcie systemu.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the program run on startup.</source>
        <translation>Nie udało się włączyć uruchamiania programu przy starcie systemu.</translation>
    </message>
    <message>
        <source>Clear the browser&apos;s cached files and cookies? Sites you signed in to within the program will ask you to sign in again.</source>
        <translation>Wyczyścić pliki pamięci podręcznej i ciasteczka przeglądarki? Serwisy, w których zalogowano się w programie, poproszą o ponowne zalogowanie.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>Wyczyszczono %1 MB pamięci podręcznej.</translation>
    </message>
    <message>
        <source>clearing...</source>
        <translation>czyszczenie...</translation>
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
        <translation>Przy zamykaniu panelu</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Pokazuj powiadomienie po zakończeniu pobierania</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimalizuj do zasobnika systemowego po zamknięciu aplikacji</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Wyświetlaj wszystkie treści dla dorosłych</translation>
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
        <translation>Trwa naprawa pobierania z YouTube</translation>
    </message>
    <message>
        <source>We are working on it.</source>
        <translation>Pracujemy nad tym.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Opisz problem i dołącz zrzut ekranu, abyśmy mogli pomóc go rozwiązać.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Napisy/teksty</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analiza nie powiodła się</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Zaloguj się na konto YouTube i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Zmień </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienia</translation>
    </message>
</context>
</TS>
