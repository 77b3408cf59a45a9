<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Updated: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Check for Updates &gt;</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation>Activate Your Account</translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation>To activate your account, please set a password for your registered email.</translation>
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
        <translation>Password must be 6-18 characters</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation>Set successfully.</translation>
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
        <translation>Share link copied.</translation>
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
        <translation>Click here to select multiple items you want to download.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Download Hi-Res audio or HD video here.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Learn how to download directly with the web browser.</translation>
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
        <translation>Share link copied.</translation>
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
        <translation>Quality</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>File Location:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Skip downloaded</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Change saved Folder</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>You are currently logged in with the default password.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Please change it to keep your account safe.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirm New Password</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Password must be 6-18 characters</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Changed successfully.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Change email address</source>
        <translation>Change email address</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>You can only change your email address once a 
month. Password is required for verification.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Current email</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>New email</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Your email has been changed.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirm new password</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Enter your current password</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Use 6 or more characters</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Your password has been changed.</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Exit Reminder</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Download complete</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>File download completed.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Click to check &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</translation>
    </message>
</context>
<context>
    <name>DownloadedListWd</name>
    <message>
        <source>Find local files</source>
        <translation>Find local files</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Open File Location</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>This song is already in your playlist.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Do you really want to delete the list?</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>We couldn&apos;t find a match for </translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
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
        <translation>Play</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Add to Playlist</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Open File Location</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Open Link in Browse</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copy Link</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Auto-Fix MP3 Tags↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Find Song Lyrics↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>Open File Location</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>File does not exist</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>End Download</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Open Link in Browse</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copy Link</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>End Download</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Waiting in queue</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Converting music</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Mergeing video</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Download requires login to the source site.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>No access to this content.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>This is a private video.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Converting music ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Merging video ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Waiting in queue</source>
        <translation>Waiting in queue</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Converting music ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Merging video ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>Downloading(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Max download tasks:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Start All</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pause All</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Boost Speed</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Open File Location</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Do you really want to delete the list?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 Task</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 Tasks</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Your current download location is</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>You can change it in the Settings.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Change file location</translation>
    </message>
    <message>
        <source>This folder cannot be written to.</source>
        <translation>This folder cannot be written to.</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Changed successfully.</translation>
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
        <translation>Duration</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Upload Date</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Under 4 minutes</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 - 20 minutes</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Over 20 minutes</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>This year</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Forget Password</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Don&apos;t worry. We will send an email to help you reset your password.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Please enter your registered Email</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Return to Login</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Please check your inbox/spam to reset password.</translation>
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
        <translation>Could not open</translation>
    </message>
    <message>
        <source>The desktop has no program that opens this. Copy it to open it yourself:</source>
        <translation>The desktop has no program that opens this. Copy it to open it yourself:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>How to download</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>How to Download?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Got it!</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Search by keywords or paste URLs. Then, click on the Search button.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, I see.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>How to download from sites</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>How to Download from Supported Sites?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Got it!</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Best</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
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
        <translation>Remember password</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Forgot password &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>New here? Sign up  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Logged in successfully</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Failed to login.</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so the password cannot be remembered.</source>
        <translation>No keychain is available on this desktop, so the password cannot be remembered.</translation>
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
        <translation>Search</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Erase Watermark</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Downloaded</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Go to the website that interests you.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Play the video or music you want to download.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Play the video you want to download.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Play the music or video you want to download.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Click Download and select the quality.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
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
        <translation>Login</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Paste URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Help Center</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Paste Link</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pause All</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Start All</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Open File Location</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Check For Updates</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Help Center</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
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
        <translation>Fast Download button</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Click here to download music &amp; video</translation>
    </message>
    <message>
        <source>MultiCefBrowser</source>
        <translation>MultiCefBrowser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>How to download</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Nothing to parse. Please play videos or audio files first.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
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
        <translation>How to Download?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Search by keywords or paste URL here</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Popular Sites</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>View All</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Get a quick start guide</translation>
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
        <translation>Title</translation>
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
        <translation>Play All</translation>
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
        <translation>Network Error</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Please check your network 
connection.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Retry</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>UNSUPPORTED PROTOCOL</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>FAILED INIT</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL MALFORMAT</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NOT BUILT IN</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>COULDNT RESOLVE PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>COULDNT RESOLVE HOST</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>COULDNT CONNECT</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>WEIRD SERVER REPLY</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>REMOTE ACCESS DENIED</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP ACCEPT FAILED</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP WEIRD PASS REPLY</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP ACCEPT TIMEOUT</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP WEIRD PASV REPLY</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP WEIRD 227 FORMAT</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP CANT GET HOST</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2 PROBLEM</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP COULDNT SET TYPE</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>PARTIAL FILE</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP COULDNT RETR FILE</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE ERROR</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP RETURNED ERROR</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>WRITE ERROR</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>UPLOAD FAILED</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>READ ERROR</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>OUT OF MEMORY</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>OPERATION TIMEDOUT</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP PORT FAILED</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP COULDNT USE REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>RANGE ERROR</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST ERROR</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL CONNECT ERROR</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>BAD DOWNLOAD RESUME</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>FILE COULDNT READ FILE</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP CANNOT BIND</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP SEARCH FAILED</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNCTION NOT FOUND</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>ABORTED BY CALLBACK</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>BAD FUNCTION ARGUMENT</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>INTERFACE FAILED</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>TOO MANY REDIRECTS</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>UNKNOWN OPTION</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>TELNET OPTION SYNTAX</translation>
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
        <translation>GOT NOTHING</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL ENGINE NOTFOUND</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL ENGINE SETFAILED</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>SEND ERROR</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>RECV ERROR</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL CERTPROBLEM</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL CIPHER</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>PEER FAILED VERIFICATION</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>BAD CONTENT ENCODING</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>LDAP INVALID URL</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>FILESIZE EXCEEDED</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>USE SSL FAILED</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>SEND FAIL REWIND</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL ENGINE INITFAILED</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>LOGIN DENIED</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP NOTFOUND</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP PERM</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>REMOTE DISK FULL</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP ILLEGAL</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP UNKNOWNID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>REMOTE FILE EXISTS</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP NOSUCHUSER</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>CONV FAILED</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONV REQD</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>SSL CACERT BADFILE</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>REMOTE FILE NOT FOUND</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH ERROR</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL SHUTDOWN FAILED</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NOT READY</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>SSL CRL BADFILE</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL ISSUER ERROR</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP PRET FAILED</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP CSEQ ERROR</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP SESSION ERROR</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP BAD FILE LIST</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>CHUNK FAILED</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>NO CONNECTION AVAILABLE</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL PINNED PUBKEY NOT MATCH</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL INVALIDCERTSTATUS</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2 STREAM ERROY</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>RECURSIVE API CALL</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>AUTH ERROR</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3 PROBLEM</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC CONNECT ERROR</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>OPEN FILE ERROR</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>INTENEL ERROR</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>DOWNLOAD ERROR</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>PARSE URL ERROR</translation>
    </message>
    <message>
        <source>THIS ADDRESS ON YOUR COMPUTER CANNOT BE REACHED FROM A PAGE ON ANOTHER SITE</source>
        <translation>THIS ADDRESS ON YOUR COMPUTER CANNOT BE REACHED FROM A PAGE ON ANOTHER SITE</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP INVALID REQUEST</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP UNAUTHORIZED</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP ACCESS FORBIDDEN</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP FILE NOT FOUND</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP RESOURCE FORBIDDEN</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP UNACCEPTABLE</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP PROXY AUTHENTICATION REQUIRED</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP NEVER AVAILABLE</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP PREREQUISITE FAILURE</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP REQUEST URI TOO LONG</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP INTERNAL SERVER ERROR</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP SERVER DOES NOT SUPPORT THE REQUEST</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP GATEWAY ERROR</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP CANNOT GET SERVICE</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNKNOWN</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>No files yet</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PageMessageDispatcher</name>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Change file location</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse URL</source>
        <translation>Parse URL</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>If the selected quality is unavailable, files will be saved in the most similar quality present.</translation>
    </message>
    <message>
        <source>Parse Window</source>
        <translation>Parse Window</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Paste the URL to Download</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Paste URLs one per line. And press Enter to add more URLs.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Download as</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Subtitles/Lyrics</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audio Track</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>File Location</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Auto-detect URL on clipboard  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Select Save Location</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>No valid URL</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation>No music</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>M4A audio is not supported on %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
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
        <translation>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Download Playlist</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Download Clip</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>Play Queue</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Empty the List</translation>
    </message>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>%1 songs in the playlist</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Network error. Please try again.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Report an issue</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>If the download fails, please report the issue to us. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>The report will be sent to the support team</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Describe the issue in detail (max. 1,000 characters)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Write down your question (Not required)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Please leave your contact email address</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Enter your Email (Required)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>Email can&apos;t be empty.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Please enter a valid email address.</translation>
    </message>
    <message>
        <source>No support service is configured in this build, so the report is not sent.</source>
        <translation>No support service is configured in this build, so the report is not sent.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>This content is private or unavailable</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Please authorize to unlock downloads of age-restricted</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>videos, Watch Later, Liked videos, and other private content.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>After logging in, please search again to access the content.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>No access to this content</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Please kindly ask the uploader to grant you access, and</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>then you can download it.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Authorize TikTok to enable in-app search and unlock downloads</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>of favorites, liked videos, and private content.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>You can only download your own Favorites.</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Search by username, hashtag, or any term related to the topic you are interested in.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Search for any video you want to download.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copy a video link, and click &quot;+ Paste URL&quot; to download.</translation>
    </message>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Search by song, artist, album, and lyrics.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Search for any content you want to download.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Change </translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Change saved Folder</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Download failed, please try again</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Photo Added to local folder: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Please check your network connection</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Failed to add.</translation>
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
        <translation>The video has multiple language versions (audio tracks). Just choose your preferred one.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Failed to add.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Change saved Folder</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Best</translation>
    </message>
</context>
<context>
    <name>SearchListNextWd</name>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History</source>
        <translation>Search History</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation>No results found</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>This channel has no videos.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>This user has not published any videos.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>This user&apos;s liked videos are private or empty.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>This user&apos;s favorites are empty.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>No results found</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchOptionBuilder</name>
    <message>
        <source>Original Audio</source>
        <translation>Original Audio</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Some videos fail to load.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Show all &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>No more results</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Select to download.</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Files are already downloaded.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Download Hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Download Playlist</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Download requires login to the source site.</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Log into your TikTok Account to Search</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>This content is private or unavailable</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Authorize TikTok to enable in-app search and unlock</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>of Favorites, Liked, and private videos.</translation>
    </message>
    <message>
        <source> views</source>
        <translation> views</translation>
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
        <translation>Batch Download</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>Bulk Download</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Download Playlist</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Download Channel</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Download Account</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  videos</translation>
    </message>
</context>
<context>
    <name>SetPasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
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
        <translation>Change saved Folder</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Sign Up</translation>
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
        <translation>User Name</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Sign up for Free</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>By signing up, you agree to our Term of Use.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Already have an account? Log in &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Sign up successfully.</translation>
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
        <translation>%1 is already running but does not answer. Close it, or end it in the system monitor, and start %1 again.</translation>
    </message>
    <message>
        <source>%1 cannot use its library database, so it will quit without changing anything.

%2

Make sure the file and its folder can be read and written, then start %1 again.</source>
        <translation>%1 cannot use its library database, so it will quit without changing anything.

%2

Make sure the file and its folder can be read and written, then start %1 again.</translation>
    </message>
    <message>
        <source>The library database was damaged and could not be read. It has been moved aside and kept as:

%1

%2 has started a new, empty library. Downloaded files stay where they are.</source>
        <translation>The library database was damaged and could not be read. It has been moved aside and kept as:

%1

%2 has started a new, empty library. Downloaded files stay where they are.</translation>
    </message>
    <message>
        <source>%1 cannot use its data folder, so it will quit without changing anything.

%2</source>
        <translation>%1 cannot use its data folder, so it will quit without changing anything.

%2</translation>
    </message>
    <message>
        <source>The library is held by the lock file

%1

which names %2. Once that run has ended (for example, its computer was switched off), this file may be deleted; then start %3 again.</source>
        <translation>The library is held by the lock file

%1

which names %2. Once that run has ended (for example, its computer was switched off), this file may be deleted; then start %3 again.</translation>
    </message>
    <message>
        <source>no process</source>
        <translation>no process</translation>
    </message>
    <message>
        <source>process %1 in session %2</source>
        <translation>process %1 in session %2</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>process %1</translation>
    </message>
    <message>
        <source>%1 is already running on this computer on the same library (%2), in another session or sandbox. Close it there, then start %1 again.</source>
        <translation>%1 is already running on this computer on the same library (%2), in another session or sandbox. Close it there, then start %1 again.</translation>
    </message>
    <message>
        <source>%1 is already running on the same library on the computer %2 (%3). Close it there, then start %1 again.

If that computer was switched off without closing %1, the lock file

%4

may be deleted; then start %1 again.</source>
        <translation>%1 is already running on the same library on the computer %2 (%3). Close it there, then start %1 again.

If that computer was switched off without closing %1, the lock file

%4

may be deleted; then start %1 again.</translation>
    </message>
    <message>
        <source>Another run of %1 (%2) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>Another run of %1 (%2) has taken over this library, so %1 has stopped using it and is closing.</translation>
    </message>
    <message>
        <source>Another run of %1 on the computer %2 (%3) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>Another run of %1 on the computer %2 (%3) has taken over this library, so %1 has stopped using it and is closing.</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation>End the live stream download?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Don&apos;t remind me again.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>This desktop has no system tray, so closing the window closes the application.</source>
        <translation>This desktop has no system tray, so closing the window closes the application.</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>Open a new tab</source>
        <translation>Open a new tab</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>All Sites</translation>
    </message>
</context>
<context>
    <name>TitleWd</name>
    <message>
        <source>Search or Paste URL</source>
        <translation>Search or Paste URL</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Paste URL</translation>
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
        <translation>Login</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
</context>
<context>
    <name>UnwrittenChangesBox</name>
    <message>
        <source>The disk is full, so changes could not be saved and are lost (%1 in all); free some room on the disk so that your changes are kept next time.</source>
        <translation>The disk is full, so changes could not be saved and are lost (%1 in all); free some room on the disk so that your changes are kept next time.</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>You&apos;re on the latest version %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update Available</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Not Now</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>A new version %1 is available. Would you like to update now?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Checking for updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Update check failed</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Click here to download &gt;</translation>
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
        <translation>Upgrade Dialog</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update Required</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Exit will close %1 and stop update. 
Are you sure you want to exit?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>YES</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Update Completed</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>You&apos;re up to date!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>You&apos;re on the latest version %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Downloading Updates</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Click here to download &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Run in Background</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Upgrade Dialog</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Parsing failed</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Please try again later.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Subtitles/Lyrics</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audio Track</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source> views</source>
        <translation> views</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Change saved Folder</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Checking for Updates ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>You&apos;re up to date!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>You want to:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimize to system tray</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Close application</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Don&apos;t show this again</translation>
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
        <translation>Don&apos;t show this again</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</translation>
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
        <translation>One-Click Download</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Subtitles/Lyrics</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Choose a subtitle language to download (if available).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audio Track</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Choose an audio language to download (if available).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Max download tasks</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 Task</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 Tasks</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 Tasks</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 Tasks</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 Tasks</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 Tasks</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Skip duplicates in playlists and search results</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Skip downloaded files during bulk download</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Resume interrupted downloads when the app starts</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Output Folder</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Download Lyric</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>Save lyrics as local files</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Save Lyrics to ID3 Tags (USLT formats)</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Best Quality</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Select Save Location</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>Features</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Upload Date</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Download Location</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Clear Cache</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Save disk space without deleting the downloaded files.</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Program runs on startup</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Hide adult websites within the program</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB of cache, clear now&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>of cache</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>clear now&gt;</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Select Save Location</translation>
    </message>
    <message>
        <source>Files can&apos;t be saved in this folder. Please choose another one.</source>
        <translation>Files can&apos;t be saved in this folder. Please choose another one.</translation>
    </message>
    <message>
        <source>New downloads go here; older files are not moved.</source>
        <translation>New downloads go here; older files are not moved.</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop the program from running on startup.</source>
        <translation>Couldn&apos;t stop the program from running on startup.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the program run on startup.</source>
        <translation>Couldn&apos;t make the program run on startup.</translation>
    </message>
    <message>
        <source>Clear the browser&apos;s cached files and cookies? Sites you signed in to within the program will ask you to sign in again.</source>
        <translation>Clear the browser&apos;s cached files and cookies? Sites you signed in to within the program will ask you to sign in again.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB of cache cleaned.</translation>
    </message>
    <message>
        <source>clearing...</source>
        <translation>clearing...</translation>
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
        <translation>When close the panel</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Show notification when download is finished</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimize to system tray when application is closed</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Display all adult content</translation>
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
        <translation>YouTube downloads are being fixed</translation>
    </message>
    <message>
        <source>We are working on it.</source>
        <translation>We are working on it.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Got It</translation>
    </message>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Please describe your problem and attach the screenshot, so we can help you solve the problem.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>subtitles/lyrics</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audio Track</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Parsing failed</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Please try again later.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Please log in to your YouTube account and try again.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Change </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
</context>
</TS>
