<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 已支援 Windows、macOS。&lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;瞭解更多 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 已支援 Windows、macOS 和 Android。&lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;瞭解更多 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新日期： </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>檢查更新 &gt;</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation>啟用帳號</translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation>若要啟用帳號，請為您註冊的電子郵件設定密碼。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>密碼須為 6-18 個字元</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation>設定成功。</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>已複製分享連結。</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>按一下這裡，選取多個要下載的項目。</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>在這裡下載高解析音訊或高畫質影片。</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>瞭解如何直接使用網頁瀏覽器下載。</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>已複製分享連結。</translation>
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
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>儲存位置：</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>略過已下載</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>變更儲存資料夾</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>您目前使用預設密碼登入。</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>請變更密碼以保護帳號安全。</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>確認新密碼</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>密碼須為 6-18 個字元</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>變更成功。</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Change email address</source>
        <translation>變更電子郵件地址</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>電子郵件地址每月只能變更一次。
需要輸入密碼進行驗證。</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>目前的電子郵件</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>新的電子郵件</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>目前的密碼</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>您的電子郵件已變更。</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>目前的密碼</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>確認新密碼</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>輸入目前的密碼</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>至少使用 6 個字元</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>您的密碼已變更。</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;正在下載。&lt;br/&gt;確定要結束嗎？部分檔案可能會下載失敗或無法取得資料。&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>結束提醒</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>下載完成</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>檔案下載完成。</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>按一下查看 &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>YouTube 下載提示：短時間內下載過多影片，可能導致 IP 遭 YouTube 暫時封鎖。建議限制下載總數（例如每天 500 個以內），並減少最大下載任務數（例如 3 個或更少）。</translation>
    </message>
</context>
<context>
    <name>DownloadedListWd</name>
    <message>
        <source>Find local files</source>
        <translation>尋找本機檔案</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>這首歌已在您的播放清單中。</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>確定要刪除這個清單嗎？</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>找不到符合的結果： </translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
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
        <translation>播放</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>加入播放清單</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>在瀏覽器中開啟連結</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>複製連結</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>自動修正 MP3 標籤↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>尋找歌詞↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>檔案不存在</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>結束下載</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>在瀏覽器中開啟連結</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>複製連結</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>結束下載</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>排隊等候中</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>正在轉換音樂</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>正在合併影片</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>下載需要登入來源網站。</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>無權存取此內容。</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>這是私人影片。</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>回報</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁碟已滿。</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>正在轉換音樂...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>正在合併影片...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>錯誤: %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Waiting in queue</source>
        <translation>排隊等候中</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>正在轉換音樂...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>正在合併影片...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>下載中(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>最大下載任務數：</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>全部開始</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暫停</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>YouTube 下載提示：高強度可提升速度，但可能導致 IP 遭暫時封鎖</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>確定要刪除這個清單嗎？</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 個任務</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 個任務</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>您目前的下載位置是</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>您可以在設定中變更。</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>變更檔案位置</translation>
    </message>
    <message>
        <source>This folder cannot be written to.</source>
        <translation>無法寫入此資料夾。</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>變更成功。</translation>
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
        <translation>長度</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>上傳日期</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>4 分鐘以內</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 - 20 分鐘</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>20 分鐘以上</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本週</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>今年</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>忘記密碼</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>別擔心，我們會寄送電子郵件協助您重設密碼。</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> 請輸入您註冊的電子郵件</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>寄送電子郵件</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> 返回登入</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>請查看收件匣或垃圾郵件以重設密碼。</translation>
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
        <translation>無法開啟</translation>
    </message>
    <message>
        <source>The desktop has no program that opens this. Copy it to open it yourself:</source>
        <translation>桌面沒有可以開啟此項的程式。請複製後自行開啟：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;有疑問嗎？前往&lt;span style=&quot;text-decoration: underline;&quot;&gt;說明中心&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>如何下載</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>如何下載？</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>知道了！</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>輸入關鍵字搜尋或貼上網址，然後按一下搜尋按鈕。</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>提示 1：按一下「MP3」或「MP4」按鈕，依您的設定直接下載。</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>提示 2：按一下「下載」按鈕，選擇格式和品質後下載。</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>好，我知道了。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;按一下「%3&lt;span style=&quot;font-size:12pt;&quot;&gt;」即可一鍵下載。您目前的格式和品質為 %1 和 %2。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>如何從網站下載</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>如何從支援的網站下載？</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>知道了！</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>記住密碼</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>忘記密碼 &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>新使用者？立即註冊  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>登入成功</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>登入失敗。</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so the password cannot be remembered.</source>
        <translation>此桌面沒有可用的鑰匙圈，因此無法記住密碼。</translation>
    </message>
</context>
<context>
    <name>MainMidWidget</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>產品</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>移除浮水印</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下載中</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下載</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>前往您感興趣的網站。</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>播放您要下載的影片或音樂。</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>播放您要下載的影片。</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>播放您要下載的音樂或影片。</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>按一下「下載」並選擇品質。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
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
        <translation>登入</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>貼上網址</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>關於 %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>貼上連結</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暫停</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>全部開始</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Fast Download button</source>
        <translation>快速下載按鈕</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>按一下這裡下載音樂和影片</translation>
    </message>
    <message>
        <source>MultiCefBrowser</source>
        <translation>MultiCefBrowser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>如何下載</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>沒有可解析的內容。請先播放影片或音訊檔案。</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>授權 TikTok，即可下載收藏、按讚的影片和私人影片。</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>授權 YouTube，即可下載年齡限制影片、稍後觀看、按讚的影片和私人內容。</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登入</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>如何下載？</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>在此輸入關鍵字搜尋或貼上網址</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>熱門網站</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;查看全部&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>查看全部</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>查看快速入門指南</translation>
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
        <translation>標題</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>全部播放</translation>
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
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>請檢查您的
網路連線。</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> 重試</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>不支援的通訊協定</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>初始化失敗</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>網址格式錯誤</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>功能未內建</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>無法解析 Proxy</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>無法解析主機</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>無法連線</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>伺服器回應異常</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>遠端存取遭拒</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP 接受連線失敗</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP 密碼回應異常</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP 接受連線逾時</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP PASV 回應異常</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP 227 格式異常</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP 無法取得主機</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP/2 錯誤</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP 無法設定傳輸類型</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>檔案不完整</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP 無法取得檔案</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE 指令錯誤</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP 傳回錯誤</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>寫入錯誤</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>上傳失敗</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>讀取錯誤</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>作業逾時</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP PORT 失敗</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP 無法使用 REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>範圍錯誤</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST 錯誤</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL 連線錯誤</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>無法續傳下載</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP 無法繫結</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP 搜尋失敗</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>找不到函式</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>遭回呼中止</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>函式引數錯誤</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>網路介面失敗</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>重新導向次數過多</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>未知的選項</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>Telnet 選項語法錯誤</translation>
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
        <translation>未收到任何資料</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>找不到 SSL 引擎</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>無法設定 SSL 引擎</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>傳送錯誤</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>接收錯誤</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL 憑證問題</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL 加密演算法錯誤</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>對端驗證失敗</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>內容編碼錯誤</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>LDAP 網址無效</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>超過檔案大小上限</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>無法使用 SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>重新傳送資料失敗</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL 引擎初始化失敗</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>登入遭拒</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP 找不到</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP 權限不足</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>遠端磁碟已滿</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP 不合法的作業</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP 未知的傳輸 ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>遠端檔案已存在</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP 使用者不存在</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>轉換失敗</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>需要轉換</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>SSL CA 憑證檔案錯誤</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>找不到遠端檔案</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH 錯誤</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL 關閉失敗</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>通訊端尚未就緒</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>SSL 撤銷清單檔案錯誤</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL 簽發者錯誤</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP PRET 失敗</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP CSeq 錯誤</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP 工作階段錯誤</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP 檔案清單錯誤</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>區塊傳輸失敗</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>沒有可用的連線</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL 固定公開金鑰不符</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL 憑證狀態無效</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP/2 串流錯誤</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>遞迴 API 呼叫</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>驗證錯誤</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP/3 錯誤</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC 連線錯誤</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>開啟檔案錯誤</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>內部錯誤</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>下載錯誤</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>網址解析錯誤</translation>
    </message>
    <message>
        <source>THIS ADDRESS ON YOUR COMPUTER CANNOT BE REACHED FROM A PAGE ON ANOTHER SITE</source>
        <translation>無法從其他網站的頁面存取您電腦上的這個位址</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP 要求無效</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP 未經授權</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP 禁止存取</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP 找不到檔案</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP 資源遭禁止</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP 無法接受</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP 需要 Proxy 驗證</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP 資源已永久無法使用</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP 先決條件失敗</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP 要求 URI 過長</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP 伺服器內部錯誤</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP 伺服器不支援此要求</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP 閘道錯誤</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP 無法取得服務</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>尚無檔案</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;請在&lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;首頁&lt;/span&gt;搜尋關鍵字或貼上網址來下載檔案。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;如果找不到已下載的檔案，可以在&lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;已下載&lt;/span&gt;中查看。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PageMessageDispatcher</name>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>變更檔案位置</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse URL</source>
        <translation>解析網址</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>如果所選品質無法使用，檔案將以最接近的可用品質儲存。</translation>
    </message>
    <message>
        <source>Parse Window</source>
        <translation>解析視窗</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>貼上要下載的網址</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>每行貼上一個網址。按 Enter 鍵可新增更多網址。</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>下載為</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音軌</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>儲存位置</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>自動偵測剪貼簿中的網址  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>選擇儲存位置</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>沒有有效的網址</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation>沒有音樂</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>%1 不支援 M4A 音訊</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循環</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>隨機播放</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放清單</translation>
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
        <translation>此影片屬於某個播放清單。要顯示整個播放清單還是只顯示此片段？</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>下載播放清單</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>下載片段</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>部分連結是播放清單中的單一影片。要下載整個播放清單還是只下載此片段？</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>播放佇列</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>清空清單</translation>
    </message>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>播放清單中有 %1 首歌曲</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Network error. Please try again.</source>
        <translation>網路錯誤，請重試。</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>回報問題</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>如果下載失敗，請向我們回報問題。 </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>回報將傳送給支援團隊</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>請詳細描述問題（最多 1,000 個字元）</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>寫下您的問題（選填）</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>請留下您的聯絡電子郵件</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>輸入您的電子郵件（必填）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>電子郵件不能空白。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>請輸入有效的電子郵件地址。</translation>
    </message>
    <message>
        <source>No support service is configured in this build, so the report is not sent.</source>
        <translation>此版本未設定支援服務，因此不會傳送回報。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>此內容為私人內容或無法使用</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>請授權以下載年齡限制影片、</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>稍後觀看、按讚的影片及其他私人內容。</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>登入後，請重新搜尋以存取該內容。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>無權存取此內容</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>請聯絡上傳者授予您存取權限，</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>然後即可下載。</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>授權 TikTok 以啟用應用程式內搜尋，並可下載</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>收藏、按讚的影片和私人內容。</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>您只能下載自己的收藏。</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>依使用者名稱、主題標籤或與您感興趣主題相關的任何字詞搜尋。</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>複製 TikTok 網址，然後按一下「+ 貼上」即可下載。</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>搜尋任何您想下載的影片。</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>複製影片或音樂連結，然後按一下「+ 貼上網址」即可下載。</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>複製影片連結，然後按一下「+ 貼上網址」即可下載。</translation>
    </message>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>依歌曲、歌手、專輯和歌詞搜尋。</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>搜尋任何您想下載的內容。</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>複製音樂或影片連結，然後按一下「+ 貼上網址」即可下載。</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>變更 </translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>變更儲存資料夾</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>下載失敗，請重試</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>相片已加入本機資料夾： </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>請檢查您的網路連線</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>加入失敗。</translation>
    </message>
</context>
<context>
    <name>SearchListItemAudioWd</name>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
</context>
<context>
    <name>SearchListItemVideoWd</name>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
</context>
<context>
    <name>SearchListItemWd</name>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>此影片有多種語言版本（音軌），請選擇您偏好的一種。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>加入失敗。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>變更儲存資料夾</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
</context>
<context>
    <name>SearchListNextWd</name>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History</source>
        <translation>搜尋紀錄</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation>找不到結果</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;請嘗試其他關鍵字或&lt;span style=&quot;color: %1;&quot;&gt;聯絡我們 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>此頻道沒有影片。</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>此使用者尚未發布任何影片。</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>此使用者按讚的影片為私人或空白。</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>此使用者的收藏是空的。</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>找不到結果</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您輸入的網址無效或不支援該網站。&lt;br/&gt;請輸入關鍵字重試或&lt;span style=&quot;color: %1;&quot;&gt;聯絡我們 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchOptionBuilder</name>
    <message>
        <source>Original Audio</source>
        <translation>原始音訊</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>部分影片載入失敗。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>顯示全部 &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>沒有更多結果</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>選取要下載的項目。</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>檔案已下載。</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>下載主題標籤</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>下載播放清單</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>下載需要登入來源網站。</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>登入您的 TikTok 帳號以搜尋</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>此內容為私人內容或無法使用</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>授權 TikTok 以啟用應用程式內搜尋，並可下載</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>收藏、按讚的影片和私人影片。</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 次觀看</translation>
    </message>
</context>
<context>
    <name>SearchTitleWd</name>
    <message>
        <source>Filters</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>批次下載</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>批次下載</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>下載播放清單</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>下載頻道</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>下載帳號</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  部影片</translation>
    </message>
</context>
<context>
    <name>SetPasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>變更儲存資料夾</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>免費註冊</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>註冊即表示您同意我們的使用條款。</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>已有帳號？登入 &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>註冊成功。</translation>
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
        <translation>%1 已在執行但沒有回應。請關閉它，或在系統監視器中結束它，然後重新啟動 %1。</translation>
    </message>
    <message>
        <source>%1 cannot use its library database, so it will quit without changing anything.

%2

Make sure the file and its folder can be read and written, then start %1 again.</source>
        <translation>%1 無法使用其媒體庫資料庫，因此將結束且不做任何變更。

%2

請確認該檔案及其所在資料夾可讀寫，然後重新啟動 %1。</translation>
    </message>
    <message>
        <source>The library database was damaged and could not be read. It has been moved aside and kept as:

%1

%2 has started a new, empty library. Downloaded files stay where they are.</source>
        <translation>媒體庫資料庫已損毀，無法讀取。它已被移到一旁並保存為：

%1

%2 已建立新的空白媒體庫。已下載的檔案仍保留在原處。</translation>
    </message>
    <message>
        <source>%1 cannot use its data folder, so it will quit without changing anything.

%2</source>
        <translation>%1 無法使用其資料資料夾，因此將結束且不做任何變更。

%2</translation>
    </message>
    <message>
        <source>The library is held by the lock file

%1

which names %2. Once that run has ended (for example, its computer was switched off), this file may be deleted; then start %3 again.</source>
        <translation>媒體庫被鎖定檔案

%1

佔用，該檔案指向 %2。該執行結束後（例如其所在的電腦已關機），可以刪除此檔案，然後重新啟動 %3。</translation>
    </message>
    <message>
        <source>no process</source>
        <translation>無程序</translation>
    </message>
    <message>
        <source>process %1 in session %2</source>
        <translation>工作階段 %2 中的程序 %1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>程序 %1</translation>
    </message>
    <message>
        <source>%1 is already running on this computer on the same library (%2), in another session or sandbox. Close it there, then start %1 again.</source>
        <translation>%1 已在這台電腦的另一個工作階段或沙箱中使用同一媒體庫執行（%2）。請在那裡關閉它，然後重新啟動 %1。</translation>
    </message>
    <message>
        <source>%1 is already running on the same library on the computer %2 (%3). Close it there, then start %1 again.

If that computer was switched off without closing %1, the lock file

%4

may be deleted; then start %1 again.</source>
        <translation>%1 已在電腦 %2 上使用同一媒體庫執行（%3）。請在那裡關閉它，然後重新啟動 %1。

如果那台電腦在未關閉 %1 的情況下被關機，可以刪除鎖定檔案

%4

然後重新啟動 %1。</translation>
    </message>
    <message>
        <source>Another run of %1 (%2) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>%1 的另一個執行實例（%2）已接管此媒體庫，因此 %1 已停止使用它並正在關閉。</translation>
    </message>
    <message>
        <source>Another run of %1 on the computer %2 (%3) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>電腦 %2 上的 %1 的另一個執行實例（%3）已接管此媒體庫，因此 %1 已停止使用它並正在關閉。</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation>要結束直播下載嗎？</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>不再提醒。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>This desktop has no system tray, so closing the window closes the application.</source>
        <translation>此桌面沒有系統匣，因此關閉視窗將會關閉應用程式。</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>Open a new tab</source>
        <translation>開啟新分頁</translation>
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
        <translation>關閉</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>所有網站</translation>
    </message>
</context>
<context>
    <name>TitleWd</name>
    <message>
        <source>Search or Paste URL</source>
        <translation>搜尋或貼上網址</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>貼上網址</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
</context>
<context>
    <name>UnwrittenChangesBox</name>
    <message>
        <source>The disk is full, so changes could not be saved and are lost (%1 in all); free some room on the disk so that your changes are kept next time.</source>
        <translation>磁碟已滿，有變更無法儲存並將遺失（共 %1 項）；請釋放磁碟空間，以便下次保留您的變更。</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>您使用的已是最新版本 %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>暫不更新</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>新版本 %1 已推出。要立即更新嗎？</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Checking for updates...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>檢查更新失敗</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;請重試，或從我們的網站手動下載更新。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>按一下這裡下載 &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>更新對話方塊</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;您使用的版本已過舊。請立即更新以繼續使用，只需片刻。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>結束將關閉 %1 並停止更新。
確定要結束嗎？</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>更新完成</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>您使用的已是最新版本 %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;可用的更新將自動下載並安裝，您也可以從我們的網站手動下載更新。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>按一下這裡下載 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>在背景執行</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安裝</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>更新對話方塊</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安裝</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>解析失敗</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>請稍後再試。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音軌</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 次觀看</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>變更儲存資料夾</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>Checking for Updates ...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>您想要：</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>最小化至系統匣</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>關閉應用程式</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>diskFullDialog</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>磁碟空間不足。繼續可能導致程式當機或下載失敗。是否要變更下載路徑？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>一鍵下載</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>部分影片可能沒有您選擇的品質，此時將以最接近設定品質的版本下載。</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>選擇要下載的字幕語言（如有）。</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音軌</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>選擇要下載的音訊語言（如有）。</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>最大下載任務數</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 個任務</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 個任務</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 個任務</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 個任務</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 個任務</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 個任務</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>高強度可能提升整體下載效能，但也可能導致 IP 位址遭 YouTube 暫時封鎖。</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>YouTube 下載提示：高強度可提升速度，但可能導致 IP 遭暫時封鎖。</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>略過播放清單和搜尋結果中的重複項目</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>批次下載時略過已下載的檔案</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>應用程式啟動時繼續中斷的下載</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>輸出資料夾</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>下載歌詞</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>將歌詞儲存為本機檔案</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>將歌詞儲存至 ID3 標籤（USLT 格式）</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>最佳品質</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>選擇儲存位置</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>特色</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>上傳日期</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長度</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>下載位置</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>清除快取</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>在不刪除已下載檔案的情況下節省磁碟空間。</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>開機時啟動程式</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>在程式中隱藏成人網站</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB 快取，立即清除&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>快取</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>立即清除&gt;</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>選擇儲存位置</translation>
    </message>
    <message>
        <source>Files can&apos;t be saved in this folder. Please choose another one.</source>
        <translation>無法在此資料夾中儲存檔案，請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>New downloads go here; older files are not moved.</source>
        <translation>新的下載會儲存在這裡；現有檔案不會被移動。</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop the program from running on startup.</source>
        <translation>無法取消程式開機啟動。</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the program run on startup.</source>
        <translation>無法設定程式開機啟動。</translation>
    </message>
    <message>
        <source>Clear the browser&apos;s cached files and cookies? Sites you signed in to within the program will ask you to sign in again.</source>
        <translation>要清除瀏覽器的快取檔案和 Cookie 嗎？您在程式中登入過的網站將要求您重新登入。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>已清除 %1 MB 快取。</translation>
    </message>
    <message>
        <source>clearing...</source>
        <translation>正在清除...</translation>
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
        <translation>關閉面板時</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>下載完成時顯示通知</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>關閉應用程式時最小化至系統匣</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>顯示所有成人內容</translation>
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
        <translation>正在修復 YouTube 下載問題</translation>
    </message>
    <message>
        <source>We are working on it.</source>
        <translation>我們正在處理。</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>請描述您遇到的問題並附上螢幕截圖，以便我們協助您解決。</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音軌</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>解析失敗</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>請稍後再試。</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>請登入您的 YouTube 帳號後重試。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>變更 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
</context>
</TS>
