<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BallWd</name>
    <message>
        <source>BallWd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchTitleWd</name>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>DeleteMessageBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadedListWd</name>
    <message>
        <source>Find local files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>downloaded_widget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Waiting in queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder cannot be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EraseWatermarkWd</name>
    <message>
        <source>EraseWatermarkWd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterList</name>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FullFrameWebview</name>
    <message>
        <source>FullFrameWebview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMidWidget</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MainMidWidget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>MenuButton</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Fast Download button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MultiCefBrowser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicHomeSite</name>
    <message>
        <source>HomeSite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>NetworkError</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Retry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageMessageDispatcher</name>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistBox</name>
    <message>
        <source>PlaylistBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Play Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 songs in the playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Network error. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No support service is configured in this build, so the report is not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchListItemAudioWd</name>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchListItemVideoWd</name>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchListItemWd</name>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchListNextWd</name>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> views</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchTitleWd</name>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  videos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetPasswordWindow</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceList</name>
    <message>
        <source>YouTube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YouTubeMusic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jamendo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4Shared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SoundCloud</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>Open a new tab</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Checking for updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files can&apos;t be saved in this folder. Please choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New downloads go here; older files are not moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t stop the program from running on startup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t make the program run on startup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the browser&apos;s cached files and cookies? Sites you signed in to within the program will ask you to sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>image_buttonClass</name>
    <message>
        <source>image_button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>123</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>repair_dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YouTube downloads are being fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We are working on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
